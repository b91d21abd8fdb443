#pragma once

#include <QString>

#include <sqlite3.h>

#include <memory>

// Store files read through SQLite directly, apart from the program's own
// connection: for copies of the store and the check of a file before it may
// stand in for the store. Failures throw AppError with SQLite's text.
namespace SqliteFile {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

QString errorText(sqlite3* db);
// `path` is a file name, or a URI when `flags` has SQLITE_OPEN_URI.
Database open(const QString& path, int flags);
// A database of its own in memory.
Database openInMemory();
Statement prepare(sqlite3* db, const QString& sql);
// Copies every page of `from` into `to` with SQLite's online backup.
void copy(sqlite3* from, sqlite3* to);
// Runs every statement of `sql`.
void execute(sqlite3* db, const QString& sql);
QString columnText(sqlite3_stmt* statement, int column);
// The first column of the first row of `sql` as a number (0 without a row).
int intValue(sqlite3* db, const QString& sql);

}
