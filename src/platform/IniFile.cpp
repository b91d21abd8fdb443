#include "IniFile.h"

#include "AppError.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Far past any settings file a person writes; a bigger one is refused rather
// than read as empty, so writing a key never replaces it.
constexpr qint64 largestFile = 16 * 1024 * 1024;

// One line of the file as offsets into its bytes, so that finding a key
// copies nothing and writing one puts every other byte back as it was.
struct Line {
    qsizetype start = 0;
    qsizetype textEnd = 0;  // before its "\r\n" or "\n"
    qsizetype next = 0;     // after its line end; textEnd for a last line without one
};

// The file's bytes (empty when it is missing or cannot be read); none when
// it is over the size limit.
std::optional<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    if (file.size() > largestFile)
        return std::nullopt;
    return file.readAll();
}

QString tooLargeMessage(const QString& path)
{
    return QCoreApplication::translate("IniFile", "The settings file %1 is %2 MB, far larger than a settings file can be. "
                                                  "BrawnQuest does not use it and leaves it as it is.")
        .arg(QDir::toNativeSeparators(path))
        .arg(double(QFileInfo(path).size()) / 1e6, 0, 'f', 1);
}

template <typename Visit>
void forEachLine(const QByteArray& bytes, Visit visit)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            visit(Line{start, bytes.size(), bytes.size()});
            return;
        }
        const bool crlf = newline > start && bytes.at(newline - 1) == '\r';
        visit(Line{start, crlf ? newline - 1 : newline, newline + 1});
        start = newline + 1;
    }
}

// The line end for new lines: the file's first, or "\n".
QByteArray lineEndOf(const QByteArray& bytes)
{
    const qsizetype newline = bytes.indexOf('\n');
    return newline > 0 && bytes.at(newline - 1) == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

std::optional<QString> sectionName(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']'))
        return QString::fromUtf8(trimmed.sliced(1, trimmed.size() - 2)).trimmed();
    return std::nullopt;
}

bool isKeyLine(QByteArrayView line, const QString& key)
{
    const qsizetype equals = line.indexOf('=');
    return equals > 0 && QString::fromUtf8(line.first(equals)).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

struct KeyPlace {
    std::optional<Line> key;
    // The section's last non-blank line, after which a new key goes; none
    // when the section is missing.
    std::optional<Line> sectionLast;
};

KeyPlace findKey(const QByteArray& bytes, const QString& section, const QString& key)
{
    KeyPlace place;
    bool inSection = false;
    forEachLine(bytes, [&](const Line& line) {
        if (place.key)
            return;
        const QByteArrayView text = QByteArrayView(bytes).sliced(line.start, line.textEnd - line.start);
        if (const auto name = sectionName(text)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                place.sectionLast = line;
        } else if (inSection && isKeyLine(text, key)) {
            place.key = line;
        } else if (inSection && !text.trimmed().isEmpty()) {
            place.sectionLast = line;
        }
    });
    return place;
}

// Puts `text` as a line of its own at `at`, the start of a line or the end
// of the file; a last line without a line end gets one first.
void insertLine(QByteArray& bytes, qsizetype at, const QByteArray& text)
{
    const QByteArray end = lineEndOf(bytes);
    const bool endsOpen = at == bytes.size() && !bytes.isEmpty() && !bytes.endsWith('\n');
    bytes.insert(at, (endsOpen ? end : QByteArray()) + text + end);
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
    const QByteArray bytes = readBytes(m_path).value_or(QByteArray());
    const KeyPlace place = findKey(bytes, section, key);
    if (!place.key)
        return defaultValue;
    const QByteArrayView line = QByteArrayView(bytes).sliced(place.key->start, place.key->textEnd - place.key->start);
    return QString::fromUtf8(line.sliced(line.indexOf('=') + 1)).trimmed();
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
    std::optional<QByteArray> read = readBytes(m_path);
    if (!read)
        throw AppError(tooLargeMessage(m_path));
    QByteArray& bytes = *read;
    const KeyPlace place = findKey(bytes, section, key);
    if (place.key) {
        const qsizetype valueStart = bytes.indexOf('=', place.key->start) + 1;
        bytes.replace(valueStart, place.key->textEnd - valueStart, value.toUtf8());
    } else if (place.sectionLast) {
        insertLine(bytes, place.sectionLast->next, key.toUtf8() + '=' + value.toUtf8());
    } else {
        insertLine(bytes, bytes.size(), '[' + section.toUtf8() + ']');
        insertLine(bytes, bytes.size(), key.toUtf8() + '=' + value.toUtf8());
    }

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
