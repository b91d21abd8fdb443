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
    qint64 id = 0;        // MyWorkOuts.ID; 0 for an imported session
    QDate date;
    QString goal;         // Description: "Body Building", ...; "Imported (Strong)"
    QString level;        // Type: the intensity's name, or "Custom"; an imported session's name
    bool isComplete = false;
    // An imported session's ImportedSets.Format and SessionStart; empty for a workout day.
    QString importedFormat{};
    QString sessionStart{};
    bool isImported() const { return !sessionStart.isEmpty(); }
};

struct Exercise {
    qint64 workoutId = 0; // MyWorkOuts.ID of its day; 0 in an imported session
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

// Every workout day, in creation order (by ID), and every imported session
// as an entry of its own among them by date: ahead of the workout days of its
// date, so that a date's last entry is its workout day, as the calendar counts.
QList<Day> readDays(const Tdm1& store);
// The exercises of every workout day dated `date`, through the date index,
// their weights shown in `unit`.
QList<Exercise> readExercises(const Tdm1& store, QDate date, WeightUnit unit = WeightUnit::pounds);
// The exercises of `day`: a workout day's date as readExercises, an imported
// session's own (ImportedSessions::exercisesOf).
QList<Exercise> exercisesOf(const Tdm1& store, const Day& day, WeightUnit unit);
Note readNote(const Tdm1& store, qint64 workoutId);
// Stores the text: edits the note's row, or starts the day's first one.
// Returns the note with its NoteID.
Note saveNote(Tdm1& store, qint64 workoutId, const Note& note);

}
