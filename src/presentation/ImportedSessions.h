#pragma once

#include "WorkoutHistory.h"

// Workouts imported from other trackers' exports, as the history shows them:
// one entry per session (the sets of one format and start), read-only, each
// exercise with its best working set. Functions over ImportedSets; they know
// no window.
namespace ImportedSessions {

// "Strong", "Hevy", "FitNotes", "BrawnQuest" for a stored format; another
// text as it is stored.
QString shownFormatName(const QString& storedFormat);

// Every imported session by its start: goal "Imported (Strong)", level the
// session's name as the file gives it.
QList<WorkoutHistory::Day> read(const Tdm1& store);

// The exercises of an imported session in the order the file lists them,
// each under its catalogue name, or the file's name when unmapped. Weight:
// the heaviest working set (warm-ups, assisted and unweighted sets left out),
// as recorded when its unit is `unit`, else converted (to the whole pound, or
// the nearest 0.5 kg); none without such a set. Reps: the sets other than
// warm-ups as "3 x 8", "3 sets" when their reps differ or some have none
// (timed or distance sets), "Warm-up only" when there are none.
QList<WorkoutHistory::Exercise> exercisesOf(const Tdm1& store, const WorkoutHistory::Day& session, WeightUnit unit);

}
