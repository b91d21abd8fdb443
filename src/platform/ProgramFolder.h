#pragma once

#include <QString>
#include <QStringList>

// The folder that holds the store, the settings files, the BMI chart and the
// pass picture: the executable's folder, or the one named by --data-dir.
namespace ProgramFolder {

QString path();
void setPath(const QString& folder);
// Absolute path of `name` inside the program folder.
QString file(const QString& name);
// Removes the files of `folder` whose names match one of the wildcard `patterns`.
void removeFiles(const QString& folder, const QStringList& patterns);

}
