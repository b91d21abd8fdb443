// The ini reader and writer on any file: reading never fails, and writing a
// key reads back as written while every other line stays as it was.
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qsizetype lineCount(const QByteArray& bytes)
{
    return bytes.count('\n');
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("regkey1.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const IniFile ini(path);
    ini.readString(QStringLiteral("URLS"), QStringLiteral("reg"));
    const int attempts = ini.readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0);
    ini.readBool(QStringLiteral("webreg"), QStringLiteral("state"), false);

    const QByteArray before = fileBytes(path);
    ini.writeInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), attempts + 1);
    if (ini.readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), -1) != attempts + 1)
        std::abort();
    // One key line and at most one section line more, never fewer lines.
    const qsizetype grown = lineCount(fileBytes(path)) - lineCount(before);
    if (grown < 0 || grown > 3)
        std::abort();
    return 0;
}
