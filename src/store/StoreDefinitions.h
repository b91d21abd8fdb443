#pragma once

#include "StoreVersion.h"

#include <QMap>
#include <QString>

struct sqlite3;

// The definitions of every table, view, index and trigger a store of this
// program holds, and the comparison of another database with them. A file
// that stands in for the store must hold exactly these: a view redefined
// with the same columns, a trigger or an index more would run inside every
// later action of the program.
namespace StoreDefinitions {

struct Definition {
    QString type;  // "table", "view", "index" or "trigger"
    QString name;
    QString sql;  // normalized(); empty for the indexes SQLite makes itself
};
// Keyed by type and lower-case name, as SQLite's names ignore case.
using Definitions = QMap<QString, Definition>;

// What data/schema.sql defines, brought by `steps` from its own layout to the
// layout they lead to.
Definitions shipped(const StoreVersion::Upgrades& steps = StoreVersion::upgrades());

// Everything in the schema of `db`, SQLite's own tables included.
Definitions of(sqlite3* db);

// The difference of a file that holds none of the program's tables.
inline const QString notAStore = QStringLiteral("it is not a BrawnQuest database");

// The first way `found` differs from `expected`, as a few words for the user
// ("it has an extra trigger NOtes_wipe"); empty when both are the same.
QString difference(const Definitions& expected, const Definitions& found);

// `sql` without what SQLite does not read: comments, line breaks and runs of
// blanks; quoted names and texts are kept as they are.
//   "CREATE INDEX A ON T (x)  -- why"  ->  "CREATE INDEX A ON T(x)"
QString normalized(const QString& sql);

}
