/*
 * Wraps SQLite's C calls so that failures become AppError and handles are owned by smart pointers.
 * A statement has to be destroyed before its connection, because sqlite3_close refuses to close
 * while one is open.
 */
#include "SqliteFile.h"

#include "AppError.h"

#include <QFile>

namespace SqliteFile {

QString errorText(sqlite3* db)
{
    // The handle is null when SQLite could not allocate the connection, so there is nothing to ask
    // for a message.
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
}

Database open(const QString& path, int flags)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    // Owned before the check: a failed open usually still yields a handle, which carries the
    // message and must be closed.
    Database db(handle, &sqlite3_close);
    if (result != SQLITE_OK)
        throw AppError(errorText(handle));
    sqlite3_busy_timeout(handle, 5000);
    return db;
}

Database openInMemory()
{
    return open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Statement prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw AppError(errorText(db));
    return Statement(statement, &sqlite3_finalize);
}

void copy(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        throw AppError(errorText(to));
    // -1 copies all remaining pages in one call, so success is SQLITE_DONE, not SQLITE_OK.
    const int result = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        throw AppError(QString::fromUtf8(sqlite3_errstr(result)));
}

void execute(sqlite3* db, const QString& sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(errorText(db));
}

QString columnText(sqlite3_stmt* statement, int column)
{
    // A NULL column gives a null pointer, which becomes an empty string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

int intValue(sqlite3* db, const QString& sql)
{
    const Statement query = prepare(db, sql);
    const int result = sqlite3_step(query.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw AppError(errorText(db));
    return result == SQLITE_ROW ? sqlite3_column_int(query.get(), 0) : 0;
}

}
