/*
 * Keeps one folder path for the whole process, from which file() builds its result at each call,
 * so a path it returned earlier does not follow a later setPath(). The `folder` that removeFiles()
 * takes hides that shared path.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

#include <fnmatch.h>

namespace {
QString folder = QDir::currentPath();
}

QString ProgramFolder::path()
{
    return folder;
}

void ProgramFolder::setPath(const QString& newFolder)
{
    // Made absolute here, so a later change of the current folder does not move it.
    folder = QDir(newFolder).absolutePath();
}

QString ProgramFolder::file(const QString& name)
{
    return QDir(folder).filePath(name);
}

// Matched with fnmatch, ignoring case as QDir's name filters do: those
// compile a regular expression for each pattern, on every start.
void ProgramFolder::removeFiles(const QString& folder, const QStringList& patterns)
{
    QList<QByteArray> wildcards;
    for (const QString& pattern : patterns)
        wildcards << QFile::encodeName(pattern);
    // Subfolders are not entered; hidden files are listed so that names starting with a dot can
    // match.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const QByteArray name = QFile::encodeName(entries.fileName());
        const auto matches = [&name](const QByteArray& wildcard) {
            return fnmatch(wildcard.constData(), name.constData(), FNM_CASEFOLD) == 0;
        };
        if (std::any_of(wildcards.cbegin(), wildcards.cend(), matches))
            QFile::remove(entries.filePath());
    }
}
