#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The tables and views the program reads and writes. A file that opens as
// SQLite but lacks any of them (an empty file, another program's database)
// is not a BrawnQuest store, and saying so at start-up beats a "no such
// table" at the first click.
namespace StoreShape {

QStringList expectedTables();
QStringList expectedViews();

// The expected tables and views the open database `db` lacks, in the order above.
QStringList missingObjects(const QSqlDatabase& db);

// The plain message for a file that is no store:
//   "/home/a/myworkouts.mdb is not a BrawnQuest store: it has no MyWorkOuts, vwHistory."
QString notAStoreMessage(const QString& filePath, const QStringList& missing);

}
