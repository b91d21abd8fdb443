#include "IniFile.h"

#include "AppError.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace {

struct IniLines {
    QStringList lines;
    QString lineBreak = QStringLiteral("\n");
};

IniLines readLines(const QString& path)
{
    IniLines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QString text = QString::fromUtf8(file.readAll());
    if (text.contains(QLatin1String("\r\n")))
        result.lineBreak = QStringLiteral("\r\n");
    result.lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    if (!result.lines.isEmpty() && result.lines.last().isEmpty())
        result.lines.removeLast();
    return result;
}

std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

bool isKeyLine(const QString& line, const QString& key)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// Index of the key's line inside the section, or -1; `sectionEnd` receives the
// index after the section's last line (-1 when the section is missing).
qsizetype findKey(const QStringList& lines, const QString& section, const QString& key, qsizetype& sectionEnd)
{
    bool inSection = false;
    sectionEnd = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines.at(i))) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (isKeyLine(lines.at(i), key))
            return i;
        if (!lines.at(i).trimmed().isEmpty())
            sectionEnd = i + 1;
    }
    return -1;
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
    const IniLines ini = readLines(m_path);
    qsizetype sectionEnd = -1;
    const qsizetype at = findKey(ini.lines, section, key, sectionEnd);
    if (at < 0)
        return defaultValue;
    const QString& line = ini.lines.at(at);
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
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
    IniLines ini = readLines(m_path);
    qsizetype sectionEnd = -1;
    const qsizetype at = findKey(ini.lines, section, key, sectionEnd);
    const QString keyLine = key + QLatin1Char('=') + value;
    if (at >= 0) {
        const QString& old = ini.lines.at(at);
        ini.lines[at] = old.left(old.indexOf(QLatin1Char('='))) + QLatin1Char('=') + value;
    } else if (sectionEnd >= 0) {
        ini.lines.insert(sectionEnd, keyLine);
    } else {
        ini.lines << QLatin1Char('[') + section + QLatin1Char(']') << keyLine;
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("Cannot write %1: %2").arg(m_path, file.errorString()));
    file.write((ini.lines.join(ini.lineBreak) + ini.lineBreak).toUtf8());
    if (!file.commit())
        throw AppError(QStringLiteral("Cannot write %1: %2").arg(m_path, file.errorString()));
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) const
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) const
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
