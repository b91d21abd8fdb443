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

void ProgramFolder::initFromArguments(const QStringList& arguments, const QString& executableFolder)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--data-dir"));
    if (at >= 0 && at + 1 < arguments.size())
        setPath(arguments.at(at + 1));
    else
        setPath(executableFolder);
}
