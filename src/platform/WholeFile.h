#pragma once

#include <QSaveFile>
#include <QString>

// Writes a file whole or not at all: the old file at the path stays byte for
// byte until every byte of the new one has reached the disk. QSaveFile alone
// is not enough: it buffers small writes, and its commit() reports success
// although the last flush failed (a full disk), replacing the old file with
// an empty one. Every failure throws an AppError naming the file.
class WholeFile final {
public:
    explicit WholeFile(const QString& path);

    void write(const QByteArray& bytes);
    // Flushes, checks that nothing failed on the way, then puts the file in place.
    void commit();

private:
    [[noreturn]] void fail(const QString& reason);

    QSaveFile m_file;
};
