#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// Writes a file whole or not at all: the new bytes go to "NAME.unfinished"
// beside it, reach the disk, and then replace the old file in one rename, so
// the old file stays byte for byte until the new one is complete. A write
// that fails (a full disk) is never taken for a complete one, and a process
// killed on the way leaves at most a file whose name says what it is; the
// program removes its own at the next start (leftovers). A path that holds
// anything but a regular file (a pipe, a device) is refused. Every failure
// throws an AppError naming the file.
//     regkey1.ini  <-  regkey1.ini.unfinished, renamed once whole
class WholeFile final {
public:
    static constexpr char unfinishedSuffix[] = ".unfinished";

    explicit WholeFile(const QString& path);
    ~WholeFile();
    Q_DISABLE_COPY_MOVE(WholeFile)

    void write(const QByteArray& bytes);
    // Flushes, checks that nothing failed on the way, syncs, then puts the file in place.
    void commit();

    // Writes all of `bytes` to the unbuffered `file`; false with the
    // file's error set when the system refuses part of them.
    static bool writeAll(QFile& file, QByteArrayView bytes);

    // What killed writers of the files `names` leave, as file name patterns.
    static QStringList leftovers(const QStringList& names);

private:
    [[noreturn]] void fail(const QString& reason);

    QString m_path;
    QFile m_file;
    bool m_isCommitted = false;
};
