#pragma once

#include "StoreVersion.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Tdm1;

// Copies of the store file: a backup taken while the program runs, the check
// that a file is a store of this program, and the restore that puts such a
// file in place of the store in use. They know no window; failures throw
// AppError with a text for the user.
namespace StoreFiles {

// What a backup is written to first, beside the chosen file, and what the
// file to be restored is copied to, beside the store.
inline const QString unfinishedBackupSuffix = QStringLiteral(".unfinished-backup");
inline const QString restoringSuffix = QStringLiteral(".restoring");

// Writes a consistent copy of the store to `target` with SQLite's online
// backup. The copy reads through a connection of its own, so it holds what
// is committed: an action still being written is not in it. The copy is
// written to TARGET.unfinished-backup and renamed over `target` once it is
// complete, so an older backup there stays whole until then.
void backUp(const Tdm1& store, const QString& target);

// Why `copy` cannot stand in for the store, or an empty text when it can.
// It must be an SQLite file that keeps a rollback journal, passes PRAGMA
// integrity_check (opened read-only), is of a layout `steps` know, and holds,
// once brought to their layout, exactly the tables, views, indexes and
// triggers BrawnQuest defines (StoreDefinitions), each as BrawnQuest defines
// it. The upgrade and the comparison run in a transaction that is rolled
// back, with triggers off: nothing the file defines runs, and the file ends
// as it was, but SQLite writes its journal beside it meanwhile, so `copy`
// is a file of the program's own, never the user's. Its memory is flat in
// the file's size.
QString storeProblem(const QString& copy, const StoreVersion::Upgrades& steps = StoreVersion::upgrades());

// A backup writes the name of its target to this file in the program folder
// while it runs, so that the next start finds what a kill left beside it.
inline const QString backupUnderWayFile = QStringLiteral("backup-under-way");

// Removes what a backup killed on the way left beside its target, which
// `backupUnderWayFile` in `programFolder` names, and that file. Run only at
// start, once no other run can be writing there.
void removeKilledBackup(const QString& programFolder);

// What a backup or a restore cut short by a kill leaves in the program
// folder, as file name patterns: the restore's copy with its journals,
// unfinished backups written there, and those of earlier versions
// (NAME.partial). Removed only at start, once no other run can be using them.
QStringList leftovers();

// Replaces the store's file by a copy of `candidate` after checking the copy,
// keeps the replaced file beside it as myworkouts-replaced-YYYYMMDD-HHMMSS.mdb
// (`now` names it) and opens the store on the restored file. Returns the path
// of the kept file. Refuses (throws, naming `candidate`) a file that fails
// the check, before the store in use is touched, or that the store's own
// opening refuses; the store in use is then left as it was.
QString restore(Tdm1& store, const QString& candidate, const QDateTime& now);

}
