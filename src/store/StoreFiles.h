#pragma once

#include <QDateTime>
#include <QString>

class Tdm1;

// Copies of the store file: a backup taken while the program runs, the check
// that a file is a store of this program, and the restore that puts such a
// file in place of the store in use. They know no window; failures throw
// AppError with a text for the user.
namespace StoreFiles {

// Writes a consistent copy of the store to `target` with SQLite's online
// backup. The copy reads through a connection of its own, so it holds what
// is committed: an action still being written is not in it. An existing
// `target` is replaced only once the copy is complete.
void backUp(const Tdm1& store, const QString& target);

// Why `candidate` cannot stand in for `store`'s file, or an empty text when it
// can: it must be an SQLite file that passes PRAGMA integrity_check and holds
// every table and view of the store in use, each with all of its columns.
QString storeProblem(const Tdm1& store, const QString& candidate);

// Replaces the store's file by a copy of `candidate` after checking the copy,
// keeps the replaced file beside it as myworkouts-replaced-YYYYMMDD-HHMMSS.mdb
// (`now` names it) and opens the store on the restored file. Returns the path
// of the kept file. Refuses (throws) a file that fails the check, or that the
// store's own opening refuses; the store in use is then left as it was.
QString restore(Tdm1& store, const QString& candidate, const QDateTime& now);

}
