#pragma once

#include <QString>
#include <QStringList>

// The names the store keeps in English (exercises, goals, muscle groups,
// intensity levels) as the user reads them: translated, keyed by the stored
// name. Rows and pictures are still found by the stored name, and exports
// write it; only what is shown or printed goes through here.
namespace ShownNames {

QString exercise(const QString& stored);
QString goal(const QString& stored);
QString muscleGroup(const QString& stored);
QString intensity(const QString& stored);

// The stored names the translation table holds.
QStringList exerciseNames();
QStringList goalNames();
QStringList muscleGroupNames();
QStringList intensityNames();

}
