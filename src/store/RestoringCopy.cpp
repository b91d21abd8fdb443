#include "RestoringCopy.h"

#include "AppError.h"
#include "ChosenFile.h"
#include "SqliteFile.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

// Small, like the exports' pieces: the copy adds nothing to a restore's peak memory.
constexpr qint64 copyChunk = 64 * 1024;

QString cannotCopyInto(const QFile& target)
{
    return QCoreApplication::translate("RestoringCopy", "it cannot be copied into the data folder \"%1\" (%2)")
        .arg(QDir::toNativeSeparators(QFileInfo(target.fileName()).absolutePath()), target.errorString());
}

// Copies the rest of `from` into a new file `to`; says which side failed and why.
QString copyFile(QFile& from, const QString& to, const QString& whatIsRead)
{
    QFile target(to);
    target.remove();
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return cannotCopyInto(target);
    QByteArray chunk;
    while (!from.atEnd()) {
        chunk = from.read(copyChunk);
        if (chunk.isEmpty() && from.error() != QFileDevice::NoError)
            return QCoreApplication::translate("RestoringCopy", "%1 cannot be read (%2)").arg(whatIsRead, from.errorString());
        if (!WholeFile::writeAll(target, chunk))
            return target.error() == QFileDevice::ResourceError ? RestoringCopy::noRoomFor(to) : cannotCopyInto(target);
    }
    return {};
}

// A journal ends with SQLite's journal mark when it names a super-journal,
// the record of a transaction over several databases. Rolling it back would
// make SQLite read, and then delete, the file it names, wherever that is;
// BrawnQuest never writes such a transaction.
bool namesSuperJournal(const QString& journal)
{
    static const QByteArray journalMark = QByteArray::fromHex("d9d505f920a163d7");
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly) || file.size() < journalMark.size())
        return false;
    file.seek(file.size() - journalMark.size());
    return file.read(journalMark.size()) == journalMark;
}

// Copies what lies beside `candidate` under `suffix` beside `copy`, if there is anything.
QString copySideFile(const QString& candidate, const QString& copy, const QString& suffix)
{
    const QString side = candidate + suffix;
    if (!QFileInfo::exists(side) && !QFileInfo(side).isSymLink())
        return {};
    const QString name = QDir::toNativeSeparators(side);
    QFile file;
    if (const QString problem = ChosenFile::openForReading(side, file); !problem.isEmpty())
        return QCoreApplication::translate("RestoringCopy", "the file \"%1\" beside it cannot be used: %2").arg(name, problem);
    if (const QString problem = copyFile(file, copy + suffix, QCoreApplication::translate("RestoringCopy", "the file \"%1\" beside it").arg(name)); !problem.isEmpty())
        return problem;
    if (suffix == QLatin1String("-journal") && namesSuperJournal(copy + suffix))
        return QCoreApplication::translate("RestoringCopy", "its journal \"%1\" belongs to a transaction over several databases, which BrawnQuest never writes").arg(name);
    return {};
}

// Rolls a hot journal back into the copy and checkpoints a write-ahead log
// into it, as SQLite does at the first reading, then leaves the copy in
// rollback-journal mode, with nothing beside it.
QString settle(const QString& copy)
{
    const SqliteFile::Database db = SqliteFile::open(copy, SQLITE_OPEN_READWRITE);
    try {
        SqliteFile::intValue(db.get(), QStringLiteral("SELECT COUNT(*) FROM sqlite_schema"));
        SqliteFile::execute(db.get(), QStringLiteral("PRAGMA journal_mode = DELETE"));
    } catch (const AppError& error) {
        return RestoringCopy::saysDiskIsFull(error.message())
            ? RestoringCopy::noRoomFor(copy)
            : QCoreApplication::translate("RestoringCopy", "it is damaged (%1)").arg(error.message());
    }
    return {};
}

}

namespace RestoringCopy {

QString make(const QString& candidatePath, QFile& candidate, const QString& copy)
{
    candidate.seek(0);
    if (const QString problem = copyFile(candidate, copy, QCoreApplication::translate("RestoringCopy", "it")); !problem.isEmpty())
        return problem;
    bool hasSideFile = false;
    // The shared-memory index is SQLite's own, rebuilt from the log.
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (const QString problem = copySideFile(candidatePath, copy, suffix); !problem.isEmpty())
            return problem;
        hasSideFile = hasSideFile || QFileInfo::exists(copy + suffix);
    }
    return hasSideFile ? settle(copy) : QString();
}

bool saysDiskIsFull(const QString& message)
{
    return message == QString::fromUtf8(sqlite3_errstr(SQLITE_FULL));
}

QString noRoomFor(const QString& copy)
{
    return QCoreApplication::translate("RestoringCopy", "the data folder \"%1\" is full (%2)")
        .arg(QDir::toNativeSeparators(QFileInfo(copy).absolutePath()), qt_error_string(ENOSPC));
}

}
