/*
 * Bytes gather in a sibling file, and commit moves it over the target by flushing, syncing and
 * renaming, in that order. A failing step goes through fail, which drops the partial file and
 * throws, so the target is untouched until the rename.
 */
#include "WholeFile.h"

#include "AppError.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

WholeFile::WholeFile(const QString& path) : m_path(path), m_file(path + QLatin1String(unfinishedSuffix))
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(m_file.errorString());
}

WholeFile::~WholeFile()
{
    if (!m_isCommitted)
        m_file.remove();
}

void WholeFile::write(const QByteArray& bytes)
{
    if (m_file.write(bytes) != bytes.size())
        fail(m_file.errorString());
}

void WholeFile::commit()
{
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        fail(m_file.errorString());
    // Before the rename: otherwise a power cut could leave the final name on data that never
    // reached the disk.
    if (::fsync(m_file.handle()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    m_file.close();
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    m_isCommitted = true;
}

QStringList WholeFile::leftovers(const QStringList& names)
{
    QStringList patterns;
    for (const QString& name : names)
        patterns << name + QLatin1String(unfinishedSuffix);
    return patterns;
}

void WholeFile::fail(const QString& reason)
{
    // When the constructor throws, the destructor does not run, so the removal has to happen here.
    m_file.close();
    m_file.remove();
    throw AppError(QStringLiteral("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(m_path), reason));
}
