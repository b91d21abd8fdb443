#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

#include "WeightUnits.h"

class Tdm1;

// The history of workout days and their notes, over the views vwWorkOuts and
// vwHistory and the table NOtes. They know no window.
namespace WorkoutHistory {

struct Day {
    qint64 id = 0;        // MyWorkOuts.ID
    QDate date;
    QString goal;         // Description: "Body Building", ...
    QString level;        // Type: the intensity's name, or "Custom"
    bool isComplete = false;
};

struct Exercise {
    qint64 workoutId = 0; // MyWorkOuts.ID of its day
    QDate date;
    QString description;
    QString type;
    QVariant reps;
    QVariant weight;      // in the unit asked for; below 1 (none, by time) as stored
};

// A day's note: the first NOtes row with its WID. No noteId: none stored yet.
struct Note {
    std::optional<qint64> noteId;
    QString text;
};

// Every workout day, in creation order (by ID).
QList<Day> readDays(const Tdm1& store);
// The exercises of every day dated `date`, through the date index, their
// weights shown in `unit`.
QList<Exercise> readExercises(const Tdm1& store, QDate date, WeightUnit unit = WeightUnit::pounds);
Note readNote(const Tdm1& store, qint64 workoutId);
// Stores the text: edits the note's row, or starts the day's first one.
// Returns the note with its NoteID.
Note saveNote(Tdm1& store, qint64 workoutId, const Note& note);

}
