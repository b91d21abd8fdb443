#include "WholeFile.h"

#include "AppError.h"

#include <QDir>

WholeFile::WholeFile(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        fail(m_file.errorString());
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
    if (!m_file.commit())
        fail(m_file.errorString());
}

void WholeFile::fail(const QString& reason)
{
    m_file.cancelWriting();
    throw AppError(QStringLiteral("\"%1\" could not be written: %2")
                       .arg(QDir::toNativeSeparators(m_file.fileName()), reason));
}
