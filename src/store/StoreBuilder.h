#pragma once

#include <QString>
#include <QStringList>

// Builds a store file from SQL scripts (the schema, the catalogue) and
// optionally the nutrient table, as the build does for the shipped
// myworkouts.mdb and tests do for a fresh one. An existing file is replaced.
// Throws AppError with SQLite's message.
namespace StoreBuilder {

void build(const QString& databasePath, const QStringList& sqlScriptPaths, const QString& nutrientCsvPath = {});

}
