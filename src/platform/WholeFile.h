#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// Writes a file whole or not at all: the new bytes go to "NAME.unfinished"
// beside it, reach the disk, and then replace the old file in one rename, so
// the old file stays byte for byte until the new one is complete. A write
// that fails (a full disk) is never taken for a complete one, and a process
// killed on the way leaves at most a file whose name says what it is; the
// program removes its own at the next start (removeLeftovers).
//     regkey1.ini  <-  regkey1.ini.unfinished, renamed once whole Every failure
// throws an AppError naming the file.
class WholeFile final {
public:
    static constexpr char unfinishedSuffix[] = ".unfinished";

    explicit WholeFile(const QString& path);
    ~WholeFile();
    Q_DISABLE_COPY_MOVE(WholeFile)

    void write(const QByteArray& bytes);
    // Flushes, checks that nothing failed on the way, syncs, then puts the file in place.
    void commit();

    // Removes what killed writers of the files `names` left in `folder`.
    static void removeLeftovers(const QString& folder, const QStringList& names);

private:
    [[noreturn]] void fail(const QString& reason);

    QString m_path;
    QFile m_file;
    bool m_isCommitted = false;
};
