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
