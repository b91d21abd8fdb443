#pragma once

#include <QString>

// The folder that holds the store, the settings files, the BMI chart and the
// pass picture: the executable's folder, or the one named by --data-dir.
namespace ProgramFolder {

QString path();
void setPath(const QString& folder);
// Absolute path of `name` inside the program folder.
QString file(const QString& name);

}
