#pragma once

#include <QFile>
#include <QString>

// The restore's own copy of a file chosen to stand in for the store. SQLite
// reads a database together with what lies beside it: a rollback journal
// left by a writer killed in its commit undoes that commit, and a
// write-ahead log adds its pages, even beside a file that keeps a rollback
// journal. The copy takes them along and is settled by SQLite into one file
// that keeps a rollback journal, so what is checked and restored is what
// SQLite reads from the chosen file. The chosen file and those beside it
// are only read.
//     saved.mdb + saved.mdb-journal  ->  myworkouts.mdb.restoring (rolled back)
namespace RestoringCopy {

// What SQLite may keep beside a database file, and so beside the copy.
inline const QStringList sideFileSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// Copies the file at `candidatePath`, open as `candidate` and read from its
// start, with its journal or log into `copy` and settles it there. Returns why it cannot, as the end of a
// sentence about the candidate ("its journal ... is a named pipe, not a
// regular file", "the data folder ... is full"); empty once `copy` is
// ready to be checked. The copy's own files are left for the caller to remove.
QString make(const QString& candidatePath, QFile& candidate, const QString& copy);

// Whether SQLite's `message` says that the disk is full.
bool saysDiskIsFull(const QString& message);

// The end of a sentence saying that the folder of `copy` has no room.
QString noRoomFor(const QString& copy);

}
