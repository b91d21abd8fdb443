#include "IniFile.h"

#include "AppError.h"
#include "WholeFile.h"

#include <QByteArrayList>
#include <QFile>

#include <optional>

namespace {

// One line of the file as it is on disk: its bytes and its own line end, so
// that writing a key puts every other line back byte for byte.
struct RawLine {
    QByteArray text;
    QByteArray end;  // "\r\n", "\n" or empty for a last line without one
};

// Far more than any settings file holds; reading a bigger one would freeze
// the start screen for seconds over what can only be junk.
constexpr qint64 largestFile = 1024 * 1024;

QList<RawLine> readLines(const QString& path)
{
    QList<RawLine> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile)
        return lines;
    const QByteArray bytes = file.readAll();
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            lines << RawLine{bytes.mid(start), {}};
            break;
        }
        const bool crlf = newline > start && bytes.at(newline - 1) == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        lines << RawLine{bytes.mid(start, textEnd - start), crlf ? QByteArray("\r\n") : QByteArray("\n")};
        start = newline + 1;
    }
    return lines;
}

// The line end for new lines: the file's first, or "\n".
QByteArray lineEndOf(const QList<RawLine>& lines)
{
    for (const RawLine& line : lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return QByteArrayLiteral("\n");
}

std::optional<QString> sectionName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']'))
        return QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2)).trimmed();
    return std::nullopt;
}

bool isKeyLine(const QByteArray& line, const QString& key)
{
    const qsizetype equals = line.indexOf('=');
    return equals > 0 && QString::fromUtf8(line.left(equals)).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// Index of the key's line inside the section, or -1; `sectionEnd` receives the
// index after the section's last non-blank line (-1 when the section is missing).
qsizetype findKey(const QList<RawLine>& lines, const QString& section, const QString& key, qsizetype& sectionEnd)
{
    bool inSection = false;
    sectionEnd = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& text = lines.at(i).text;
        if (const auto name = sectionName(text)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (isKeyLine(text, key))
            return i;
        if (!text.trimmed().isEmpty())
            sectionEnd = i + 1;
    }
    return -1;
}

// Inserts a line before `at`; a line before it without a line end gets one.
void insertLine(QList<RawLine>& lines, qsizetype at, const QByteArray& text)
{
    const QByteArray end = lineEndOf(lines);
    if (at > 0 && lines[at - 1].end.isEmpty())
        lines[at - 1].end = end;
    lines.insert(at, RawLine{text, end});
}

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}

bool IniFile::exists() const
{
    return QFile::exists(m_path);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QList<RawLine> lines = readLines(m_path);
    qsizetype sectionEnd = -1;
    const qsizetype at = findKey(lines, section, key, sectionEnd);
    if (at < 0)
        return defaultValue;
    const QByteArray& line = lines.at(at).text;
    return QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    return wholeNumber(readString(section, key)).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    const auto number = wholeNumber(readString(section, key));
    return number ? *number != 0 : defaultValue;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) const
{
    QList<RawLine> lines = readLines(m_path);
    qsizetype sectionEnd = -1;
    const qsizetype at = findKey(lines, section, key, sectionEnd);
    if (at >= 0) {
        QByteArray& text = lines[at].text;
        text = text.left(text.indexOf('=') + 1) + value.toUtf8();
    } else {
        if (sectionEnd < 0) {
            insertLine(lines, lines.size(), '[' + section.toUtf8() + ']');
            sectionEnd = lines.size();
        }
        insertLine(lines, sectionEnd, key.toUtf8() + '=' + value.toUtf8());
    }

    QByteArray bytes;
    for (const RawLine& line : lines)
        bytes += line.text + line.end;
    WholeFile file(m_path);
    file.write(bytes);
    file.commit();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) const
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) const
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
