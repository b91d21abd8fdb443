#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of its own, `bytes` large (a tmpfs), mounted on a temporary
// folder while it lives: a disk that SQLite's journal fills as a real one,
// which a file size limit does not do. Mounting needs root; where it is
// refused, `whyNot()` says why and the test skips.
class SmallDisk final {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    bool isMounted() const { return m_whyNot.isEmpty(); }
    const QString& whyNot() const { return m_whyNot; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Fills the disk with one file, then frees `room` bytes of it again.
    bool fill(qint64 room = 0);

private:
    QTemporaryDir m_dir;
    QString m_whyNot;
};

// Skips the test where no small disk can be mounted.
#define SMALL_DISK_OR_SKIP(disk)             \
    if (!(disk).isMounted())                 \
        QSKIP(qPrintable((disk).whyNot()))
