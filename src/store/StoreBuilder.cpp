/*
 * Creates a database file from scratch: the scripts run in the order given, then the CSV rows go
 * into NFDB, then the file is compacted. The scripts must have created NFDB with the CSV's
 * columns, or preparing the insert fails. Every step shares one connection, which is closed on
 * return and also when a step throws.
 */
#include "StoreBuilder.h"

#include "AppError.h"
#include "CsvReader.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

[[noreturn]] void fail(sqlite3* db, const QString& what)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a path is not
    // replaced.
    throw AppError(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))));
}

void runScript(sqlite3* db, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    if (sqlite3_exec(db, file.readAll().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, path);
}

QString quotedName(const QString& column)
{
    // The name a"b becomes "a""b". The copy is needed because replace() changes the string it is
    // called on.
    return QLatin1Char('"') + QString(column).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The CSV's header names the columns; an empty field is an unknown value.
void importNutrients(sqlite3* db, const QString& csvPath)
{
    const QList<QStringList> records = Csv::readFile(csvPath);
    if (records.isEmpty())
        throw AppError(QStringLiteral("%1 is empty").arg(csvPath));
    const QStringList& header = records.first();
    QStringList columns, marks;
    for (const QString& column : header) {
        columns << quotedName(column);
        marks << QStringLiteral("?");
    }
    // A header of a and b gives INSERT INTO NFDB ("a","b") VALUES (?,?).
    const QByteArray sql = QStringLiteral("INSERT INTO NFDB (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))).toUtf8();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &raw, nullptr) != SQLITE_OK)
        fail(db, csvPath);
    Statement insert(raw, &sqlite3_finalize);
    // One transaction spares a commit per row. When a row throws, closing the connection rolls
    // back the rows before it.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QStringList& fields = records.at(r);
        for (qsizetype c = 0; c < header.size(); ++c) {
            // A record shorter than the header gets NULL for its missing fields; fields beyond the
            // header are ignored.
            const QByteArray value = c < fields.size() ? fields.at(c).toUtf8() : QByteArray();
            const int index = static_cast<int>(c) + 1;
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since value is gone before the
            // statement is stepped.
            if (value.isEmpty())
                sqlite3_bind_null(insert.get(), index);
            else
                sqlite3_bind_text(insert.get(), index, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            fail(db, QStringLiteral("%1 line %2").arg(csvPath).arg(r + 1));
        // A statement must be reset before it can be bound again. Old values do not carry over, as
        // each parameter is bound anew.
        sqlite3_reset(insert.get());
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, csvPath);
}

}

void StoreBuilder::build(const QString& databasePath, const QStringList& sqlScriptPaths, const QString& nutrientCsvPath)
{
    QFile::remove(databasePath);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(databasePath.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw, &sqlite3_close);
    if (opened != SQLITE_OK)
        fail(db.get(), databasePath);
    for (const QString& script : sqlScriptPaths)
        runScript(db.get(), script);
    if (!nutrientCsvPath.isEmpty())
        importNutrients(db.get(), nutrientCsvPath);
    // VACUUM cannot run inside a transaction, so it comes after the import's COMMIT.
    if (sqlite3_exec(db.get(), "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db.get(), databasePath);
}
