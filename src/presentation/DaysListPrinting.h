#pragma once

#include "WorkoutHistory.h"

#include <QDateTime>
#include <QFont>

class QPrinter;

// Prints the whole days list: every day, all four columns under their
// headings, as many portrait pages as it takes. Each page carries the title
// "Previous Workouts" centred at the top and `printedAt` at the top right
// ("dd/mm/yyyy hh:mm"); the grid is centred, framed by a solid border, in
// `font`, without banding or page numbers.
namespace DaysListPrinting {

void print(QPrinter& printer, const QList<WorkoutHistory::Day>& days, const QDateTime& printedAt, const QFont& font);

// The date as the history shows it.
QString shownDate(QDate date);

}
