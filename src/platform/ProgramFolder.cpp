#include "ProgramFolder.h"

#include <QDir>

namespace {
QString folder = QDir::currentPath();
}

QString ProgramFolder::path()
{
    return folder;
}

void ProgramFolder::setPath(const QString& newFolder)
{
    folder = QDir(newFolder).absolutePath();
}

QString ProgramFolder::file(const QString& name)
{
    return QDir(folder).filePath(name);
}

void ProgramFolder::removeFiles(const QString& folder, const QStringList& patterns)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
}
