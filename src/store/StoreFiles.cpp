#include "StoreFiles.h"

#include "AppError.h"
#include "ChosenFile.h"
#include "RestoringCopy.h"
#include "SqliteFile.h"
#include "StoreDefinitions.h"
#include "WholeFile.h"
#include "data1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

using SqliteFile::Database;

bool samePath(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.absoluteFilePath() == second.absoluteFilePath()
        || (first.exists() && first.canonicalFilePath() == second.canonicalFilePath());
}

// What the first bytes of a file say about it: a BrawnQuest store is an SQLite
// file that keeps a rollback journal (format bytes 1), never a write-ahead log (2).
QString headerProblem(QFile& file)
{
    const QByteArray header = file.isOpen() || file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    if (header.size() < 20 || !header.startsWith(QByteArray("SQLite format 3", 16)))
        return StoreDefinitions::notAStore;
    if (header.at(18) != 1 || header.at(19) != 1)
        return QCoreApplication::translate("StoreFiles", "it keeps a write-ahead log (WAL journal mode), which a BrawnQuest database never does");
    return {};
}

// SQLite's own default, the cache the sqlite3 shell checks a file with.
constexpr int checkCacheKib = 2000;

// A connection of the check's own: it runs nothing the file defines (triggers
// off, its schema untrusted), and its page cache is capped whatever size the
// file's header asks for, so the check's memory stays flat in the file's size.
Database openForCheck(const QString& path, int flags)
{
    Database db = SqliteFile::open(path, flags);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    SqliteFile::execute(db.get(), QStringLiteral("PRAGMA cache_size = -%1").arg(checkCacheKib));
    return db;
}

// The first row of the integrity check: "ok" for a sound file.
QString integrityVerdict(sqlite3* db)
{
    const SqliteFile::Statement check = SqliteFile::prepare(db, QStringLiteral("PRAGMA integrity_check(1)"));
    if (sqlite3_step(check.get()) != SQLITE_ROW)
        throw AppError(SqliteFile::errorText(db));
    return SqliteFile::columnText(check.get(), 0);
}

// Why the sound database `db` is not a store of this program, once an older
// layout has been brought to the one `steps` lead to (with its triggers off).
QString layoutProblem(sqlite3* db, const StoreVersion::Upgrades& steps)
{
    const int layout = SqliteFile::intValue(db, QStringLiteral("PRAGMA user_version"));
    if (layout > steps.size())
        return QCoreApplication::translate("StoreFiles", "it was written by a newer version of BrawnQuest (store layout %1; this version knows layouts up to %2)")
            .arg(layout)
            .arg(steps.size());
    const StoreDefinitions::Definitions shipped = StoreDefinitions::shipped(steps);
    try {
        for (const QString& statement : StoreVersion::upgradeStatements(layout, steps))
            SqliteFile::execute(db, statement);
    } catch (const AppError& error) {
        // Another program's file fails here too: say what it lacks where that is plainer.
        const QString difference = StoreDefinitions::difference(shipped, StoreDefinitions::of(db));
        return difference == StoreDefinitions::notAStore
            ? difference
            : QCoreApplication::translate("StoreFiles", "it cannot be brought from store layout %1 to %2 (%3)").arg(layout).arg(steps.size()).arg(error.message());
    }
    return StoreDefinitions::difference(shipped, StoreDefinitions::of(db));
}

// The layout's problem found inside a transaction that is rolled back, so
// the file is left as it was. Closing the connection rolls back too, when a
// failure throws before the end.
QString layoutProblemOfFile(const QString& path, const StoreVersion::Upgrades& steps)
{
    const Database db = openForCheck(path, SQLITE_OPEN_READWRITE);
    SqliteFile::execute(db.get(), QStringLiteral("BEGIN IMMEDIATE"));
    const QString problem = layoutProblem(db.get(), steps);
    // A failed write may have ended the transaction already.
    if (!sqlite3_get_autocommit(db.get()))
        SqliteFile::execute(db.get(), QStringLiteral("ROLLBACK"));
    return problem;
}

AppError refusal(const QString& candidate, QString problem)
{
    while (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    return AppError(QCoreApplication::translate("StoreFiles", "\"%1\" cannot be restored: %2.\nThe current database was not changed.")
                        .arg(QDir::toNativeSeparators(candidate), problem));
}

// `kept` becomes a second name of `current` (a copy where links are refused),
// so the store keeps its own name throughout.
bool keepAside(const QString& current, const QString& kept)
{
    return ::link(QFile::encodeName(current).constData(), QFile::encodeName(kept).constData()) == 0 || QFile::copy(current, kept);
}

// Puts `from` in place of `to` in one step: at every moment `to` is the old
// file or the new one, so a crash never leaves the folder without a store.
bool replaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString keptFileName(const QString& folder, const QDateTime& now)
{
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QDir(folder).filePath(QStringLiteral("myworkouts-replaced-%1.mdb").arg(stamp));
    for (int n = 2; QFile::exists(name); ++n)
        name = QDir(folder).filePath(QStringLiteral("myworkouts-replaced-%1-%2.mdb").arg(stamp).arg(n));
    return name;
}

// A database file with the journal and log SQLite keeps beside it: one left
// from an earlier file of that name would be read into a new one at its opening.
void removeWithSideFiles(const QString& path)
{
    QFile::remove(path);
    for (const QString& suffix : RestoringCopy::sideFileSuffixes)
        QFile::remove(path + suffix);
}

// Removes a file left half done unless it was handed on.
class TemporaryFile final {
public:
    explicit TemporaryFile(QString path) : m_path(std::move(path)) { removeWithSideFiles(m_path); }
    ~TemporaryFile() { removeWithSideFiles(m_path); }
    Q_DISABLE_COPY_MOVE(TemporaryFile)
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// The record, in the program folder, of a backup under way: written whole
// before the backup writes anything, removed once it is over either way. A
// folder that cannot take it (read-only, full) does not stop a backup written
// elsewhere; only the next start's tidying up is lost.
class BackupUnderWay final {
public:
    BackupUnderWay(const QString& programFolder, const QString& target)
        : m_path(QDir(programFolder).filePath(StoreFiles::backupUnderWayFile))
    {
        try {
            WholeFile record(m_path);
            record.write(QFile::encodeName(QFileInfo(target).absoluteFilePath()));
            record.commit();
        } catch (const AppError&) {
        }
    }
    ~BackupUnderWay() { QFile::remove(m_path); }
    Q_DISABLE_COPY_MOVE(BackupUnderWay)

private:
    QString m_path;
};

void copyWithOnlineBackup(const QString& source, const QString& target)
{
    const Database from = SqliteFile::open(source, SQLITE_OPEN_READONLY);
    const Database to = SqliteFile::open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    SqliteFile::copy(from.get(), to.get());
}

AppError backupFailure(const QString& target, const QString& why)
{
    return AppError(QCoreApplication::translate("StoreFiles", "The backup \"%1\" could not be written: %2")
                        .arg(QDir::toNativeSeparators(target), why));
}

}

namespace StoreFiles {

void backUp(const Tdm1& store, const QString& target)
{
    if (samePath(store.filePath(), target))
        throw AppError(QCoreApplication::translate("StoreFiles", "A backup cannot be written over the database in use."));
    if (const QString problem = ChosenFile::kindProblem(target); !problem.isEmpty())
        throw backupFailure(target, problem);
    const BackupUnderWay record(QFileInfo(store.filePath()).absolutePath(), target);
    const TemporaryFile unfinished(target + unfinishedBackupSuffix);
    try {
        copyWithOnlineBackup(store.filePath(), unfinished.path());
    } catch (const AppError& error) {
        throw backupFailure(target, error.message());
    }
    // One rename over an older backup: it stays until the new one is whole in its place.
    if (!replaceFile(unfinished.path(), target))
        throw backupFailure(target, QString::fromLocal8Bit(std::strerror(errno)));
}

QString storeProblem(const QString& copy, const StoreVersion::Upgrades& steps)
{
    QFile file(copy);
    if (const QString problem = headerProblem(file); !problem.isEmpty())
        return problem;
    try {
        const QString verdict = integrityVerdict(openForCheck(copy, SQLITE_OPEN_READONLY).get());
        if (verdict != QLatin1String("ok"))
            return QCoreApplication::translate("StoreFiles", "it is damaged (%1)").arg(verdict);
        return layoutProblemOfFile(copy, steps);
    } catch (const AppError& error) {
        return RestoringCopy::saysDiskIsFull(error.message()) ? RestoringCopy::noRoomFor(copy)
                                                              : QCoreApplication::translate("StoreFiles", "it is damaged (%1)").arg(error.message());
    }
}

void removeKilledBackup(const QString& programFolder)
{
    const QString record = QDir(programFolder).filePath(backupUnderWayFile);
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return;
    removeWithSideFiles(QFile::decodeName(file.readAll()) + unfinishedBackupSuffix);
    file.close();
    QFile::remove(record);
}

QStringList leftovers()
{
    return {Tdm1::fileName + restoringSuffix + QLatin1Char('*'), QLatin1Char('*') + unfinishedBackupSuffix + QLatin1Char('*'),
            QStringLiteral("*.partial")};
}

QString restore(Tdm1& store, const QString& candidate, const QDateTime& now)
{
    const QString current = QFileInfo(store.filePath()).absoluteFilePath();
    if (samePath(candidate, current))
        throw refusal(candidate, QCoreApplication::translate("StoreFiles", "it is the database in use"));
    QFile source;
    if (const QString problem = ChosenFile::openForReading(candidate, source); !problem.isEmpty())
        throw refusal(candidate, problem);
    // A file of any other kind is refused before it is copied, however large it is.
    if (const QString problem = headerProblem(source); !problem.isEmpty())
        throw refusal(candidate, problem);
    // The check runs on the copy that will be put in place, in the store's own folder.
    const TemporaryFile incoming(current + restoringSuffix);
    if (const QString problem = RestoringCopy::make(candidate, source, incoming.path()); !problem.isEmpty())
        throw refusal(candidate, problem);
    // The check writes in the copy, whoever may write the candidate or the store.
    QFile::setPermissions(incoming.path(), QFile::ReadOwner | QFile::WriteOwner);
    if (const QString problem = storeProblem(incoming.path()); !problem.isEmpty())
        throw refusal(candidate, problem);
    QFile::setPermissions(incoming.path(), QFile::permissions(current));

    const QString kept = keptFileName(QFileInfo(current).absolutePath(), now);
    store.close();
    if (!keepAside(current, kept)) {
        store.reopen();
        throw refusal(candidate, QCoreApplication::translate("StoreFiles", "the current database cannot be moved aside"));
    }
    if (!replaceFile(incoming.path(), current)) {
        QFile::remove(kept);
        store.reopen();
        throw refusal(candidate, QCoreApplication::translate("StoreFiles", "it cannot be put in place"));
    }
    try {
        store.reopen();
    } catch (const AppError& error) {
        store.close();
        replaceFile(kept, current);
        store.reopen();
        throw refusal(candidate, error.message());
    }
    return kept;
}

}
