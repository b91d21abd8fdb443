#pragma once

#include <QFile>
#include <QString>

// Paths the user picks in a file chooser, which may name anything: only a
// regular file (a symbolic link is followed) is read or replaced. Opening a
// named pipe waits for a writer forever, a device never ends, and renaming a
// finished file over a device node would replace the node.
namespace ChosenFile {

// Where a file chooser opens: the user's documents, or home without them.
QString documentsFolder();

// Why `path` is no regular file, as the end of a sentence ("it is a named
// pipe, not a regular file"); empty for a regular file and for a path where
// there is nothing yet.
QString kindProblem(const QString& path);

// Opens the regular file `path` for reading without ever waiting on it: the
// open does not block, and the opened file is checked again, so a file
// swapped for a pipe meanwhile is refused too. Returns why it cannot
// (the kind, or the system's text), empty once `file` is open.
QString openForReading(const QString& path, QFile& file);

}
