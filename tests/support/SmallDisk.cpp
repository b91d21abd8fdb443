/*
 * Mounts a size-limited tmpfs over a temporary folder and detaches it on destruction, before
 * `m_dir` goes; a refused mount leaves only its reason.
 */
#include "SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <sys/mount.h>

SmallDisk::SmallDisk(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        m_whyNot = QStringLiteral("No small disk can be mounted here (%1)").arg(qt_error_string(errno));
}

SmallDisk::~SmallDisk()
{
    if (isMounted())
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallDisk::fill(qint64 room)
{
    QFile filler(file(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, '\0');
    // Stops at the first write that stores nothing; the shrink then frees `room` bytes, at most
    // the whole file.
    while (filler.write(block) > 0) {
    }
    return filler.resize(qMax<qint64>(0, filler.size() - room));
}
