#include "WholeFile.h"

#include "AppError.h"
#include "ChosenFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

WholeFile::WholeFile(const QString& path) : m_path(path), m_file(path + QLatin1String(unfinishedSuffix))
{
    // The rename at the end would put the file in place of whatever is there.
    if (const QString problem = ChosenFile::kindProblem(m_path); !problem.isEmpty())
        fail(problem);
    // Made anew: an earlier file of that name may be a pipe, whose opening would wait.
    m_file.remove();
    // Unbuffered: a write the disk cuts short is retried at once, and the retry fails with the system's reason.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        fail(m_file.errorString());
}

WholeFile::~WholeFile()
{
    if (!m_isCommitted)
        m_file.remove();
}

void WholeFile::write(const QByteArray& bytes)
{
    if (!writeAll(m_file, bytes))
        fail(m_file.errorString());
}

bool WholeFile::writeAll(QFile& file, QByteArrayView bytes)
{
    // A write cut short sets no error; the next one says why (a full disk).
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.data() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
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
    m_file.close();
    m_file.remove();
    throw AppError(QCoreApplication::translate("WholeFile", "\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(m_path), reason));
}
