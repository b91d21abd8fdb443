#include "StoreFiles.h"

#include "AppError.h"
#include "data1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>

#include <memory>

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

QString errorText(sqlite3* db)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
}

// Throws the store's own text when the file cannot be opened.
Database openFile(const QString& path, int flags)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    Database db(handle, &sqlite3_close);
    if (result != SQLITE_OK)
        throw AppError(errorText(handle));
    sqlite3_busy_timeout(handle, 5000);
    return db;
}

Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw AppError(errorText(db));
    return Statement(statement, &sqlite3_finalize);
}

QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

bool samePath(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.absoluteFilePath() == second.absoluteFilePath()
        || (first.exists() && first.canonicalFilePath() == second.canonicalFilePath());
}

bool hasSqliteHeader(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// The first row of the integrity check: "ok" for a sound file.
QString integrityVerdict(sqlite3* db)
{
    const Statement check = prepare(db, "PRAGMA integrity_check(1)");
    if (sqlite3_step(check.get()) != SQLITE_ROW)
        throw AppError(errorText(db));
    return columnText(check.get(), 0);
}

struct StoreObject {
    QString type;  // "table" or "view"
    QString name;
    QStringList columns;
};

QList<StoreObject> objectsOf(sqlite3* db)
{
    QList<StoreObject> objects;
    const Statement list = prepare(db, "SELECT type, name FROM sqlite_master "
                                       "WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name");
    const Statement columns = prepare(db, "SELECT name FROM pragma_table_info(?)");
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
        StoreObject object{columnText(list.get(), 0), columnText(list.get(), 1), {}};
        const QByteArray name = object.name.toUtf8();
        sqlite3_reset(columns.get());
        sqlite3_bind_text(columns.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(columns.get()) == SQLITE_ROW)
            object.columns << columnText(columns.get(), 0);
        objects << object;
    }
    return objects;
}

const StoreObject* findObject(const QList<StoreObject>& objects, const QString& name)
{
    for (const StoreObject& object : objects) {
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    }
    return nullptr;
}

int layoutOf(sqlite3* db)
{
    const Statement version = prepare(db, "PRAGMA user_version");
    return sqlite3_step(version.get()) == SQLITE_ROW ? sqlite3_column_int(version.get(), 0) : 0;
}

QString missingPart(const QList<StoreObject>& expected, const QList<StoreObject>& found)
{
    for (const StoreObject& object : expected) {
        const StoreObject* match = findObject(found, object.name);
        if (!match || match->type != object.type)
            return QStringLiteral("the %1 %2 is missing").arg(object.type, object.name);
        for (const QString& column : object.columns) {
            if (!match->columns.contains(column, Qt::CaseInsensitive))
                return QStringLiteral("the %1 %2 has no column %3").arg(object.type, object.name, column);
        }
    }
    return {};
}

AppError refusal(const QString& candidate, const QString& problem)
{
    return AppError(QStringLiteral("\"%1\" cannot be restored: %2.\nThe current database was not changed.")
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

// Removes a file left half done unless it was handed on.
class TemporaryFile final {
public:
    explicit TemporaryFile(QString path) : m_path(std::move(path)) { QFile::remove(m_path); }
    ~TemporaryFile() { QFile::remove(m_path); }
    Q_DISABLE_COPY_MOVE(TemporaryFile)
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

void copyWithOnlineBackup(const QString& source, const QString& target)
{
    const Database from = openFile(source, SQLITE_OPEN_READONLY);
    const Database to = openFile(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        throw AppError(errorText(to.get()));
    const int result = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        throw AppError(QString::fromUtf8(sqlite3_errstr(result)));
}

}

namespace StoreFiles {

void backUp(const Tdm1& store, const QString& target)
{
    if (samePath(store.filePath(), target))
        throw AppError(QStringLiteral("A backup cannot be written over the database in use."));
    const TemporaryFile partial(target + QStringLiteral(".partial"));
    try {
        copyWithOnlineBackup(store.filePath(), partial.path());
    } catch (const AppError& error) {
        throw AppError(QStringLiteral("The backup \"%1\" could not be written: %2")
                           .arg(QDir::toNativeSeparators(target), error.message()));
    }
    QFile::remove(target);
    if (!QFile::rename(partial.path(), target))
        throw AppError(QStringLiteral("The backup \"%1\" could not be written.").arg(QDir::toNativeSeparators(target)));
}

QString storeProblem(const Tdm1& store, const QString& candidate)
{
    if (!hasSqliteHeader(candidate))
        return QStringLiteral("it is not a BrawnQuest database");
    try {
        const Database db = openFile(candidate, SQLITE_OPEN_READONLY);
        const QString verdict = integrityVerdict(db.get());
        if (verdict != QLatin1String("ok"))
            return QStringLiteral("it is damaged (%1)").arg(verdict);
        // A store of an older layout is upgraded when it is opened; its
        // tables are compared once that is done.
        const Database inUse = openFile(store.filePath(), SQLITE_OPEN_READONLY);
        if (layoutOf(db.get()) < layoutOf(inUse.get()))
            return {};
        return missingPart(objectsOf(inUse.get()), objectsOf(db.get()));
    } catch (const AppError& error) {
        return QStringLiteral("it is damaged (%1)").arg(error.message());
    }
}

QString restore(Tdm1& store, const QString& candidate, const QDateTime& now)
{
    const QString current = QFileInfo(store.filePath()).absoluteFilePath();
    if (samePath(candidate, current))
        throw refusal(candidate, QStringLiteral("it is the database in use"));
    // A file of any other kind is refused before it is copied, however large it is.
    if (!hasSqliteHeader(candidate))
        throw refusal(candidate, QStringLiteral("it is not a BrawnQuest database"));
    // The check runs on the copy that will be put in place, in the store's own folder.
    const TemporaryFile incoming(current + QStringLiteral(".restoring"));
    if (!QFile::copy(candidate, incoming.path()))
        throw refusal(candidate, QStringLiteral("it cannot be read or copied"));
    QFile::setPermissions(incoming.path(), QFile::permissions(current));
    const QString problem = storeProblem(store, incoming.path());
    if (!problem.isEmpty())
        throw refusal(candidate, problem);

    const QString kept = keptFileName(QFileInfo(current).absolutePath(), now);
    store.close();
    if (!keepAside(current, kept)) {
        store.reopen();
        throw refusal(candidate, QStringLiteral("the current database cannot be moved aside"));
    }
    if (!replaceFile(incoming.path(), current)) {
        QFile::remove(kept);
        store.reopen();
        throw refusal(candidate, QStringLiteral("it cannot be put in place"));
    }
    try {
        store.reopen();
        const QString problem = missingPart(objectsOf(openFile(kept, SQLITE_OPEN_READONLY).get()),
                                            objectsOf(openFile(current, SQLITE_OPEN_READONLY).get()));
        if (!problem.isEmpty())
            throw AppError(problem);
    } catch (const AppError& error) {
        store.close();
        replaceFile(kept, current);
        store.reopen();
        throw refusal(candidate, error.message());
    }
    return kept;
}

}
