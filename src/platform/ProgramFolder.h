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
// Applies "--data-dir DIR" from the command line, if present; otherwise the
// executable's folder.
void initFromArguments(const QStringList& arguments, const QString& executableFolder);

}
