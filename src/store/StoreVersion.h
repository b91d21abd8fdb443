#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The store's layout number, kept in PRAGMA user_version. data/schema.sql
// writes the program's layout into every store it builds; a change to the
// schema raises that number and adds the step that brings a user's store
// from the old layout to the new one, since users keep their own copy of the
// store for years (an installed program copies it once per user).
namespace StoreVersion {

// upgrades()[i] holds the statements that bring a store from layout i to
// layout i + 1; the program's layout is their count.
using Upgrades = QList<QStringList>;
const Upgrades& upgrades();
int programLayout();

// The statements that bring a store of `layout` to the layout `steps` lead
// to, the one that writes the new layout number last. Each step writes an
// object as data/schema.sql does, since a restored file is compared with that
// text (see StoreDefinitions).
QStringList upgradeStatements(int layout, const Upgrades& steps = upgrades());

// Brings the open store `db`, the file at `filePath`, to the layout
// `steps` lead to. A store at that layout is left alone. An older one is
// upgraded in one transaction, after a copy of the file has been kept beside
// it (see copyPath); a store of a newer layout is refused. On any failure the
// file is as it was. Throws AppError with the user's text, naming the file.
void bringUpToDate(QSqlDatabase db, const QString& filePath, const Upgrades& steps = upgrades());

// Where the copy of a store of `layout` is kept: FILE.layoutN.bak beside it,
// or FILE.layoutN-2.bak and so on, so that no earlier copy is overwritten.
QString copyPath(const QString& filePath, int layout);

}
