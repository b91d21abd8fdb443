#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Tdm1;

// What the exercise view changes: a catalogue exercise's reps and weight, and
// the swap of one of today's exercises for another of the same kind.
// Functions over the store; they know no window. Store errors are thrown as
// AppError.
namespace ExerciseChanges {

// The catalogue row the view shows; its ABGroup, Option and MuscleGroup are
// the kind a substitute must share.
struct ShownExercise {
    int id = 0;
    QString description;
    int reps = 0;
    int weight = 0;  // 0: done without load; -1: done by time
    QString abGroup;
    QString option;
    int muscleGroup = 0;
};

// The Workouts row `id`; throws AppError when the catalogue has none.
ShownExercise readExercise(const Tdm1& store, int id);

// The exercise of the same kind, other than `replaced`, done longest ago
// (never done first, ties by ascending ID) that today's sheet does not hold
// yet (`rowExerciseIDs`, decimal texts); nullopt when there is none.
std::optional<int> chooseSubstitute(const Tdm1& store, const ShownExercise& replaced, const QStringList& rowExerciseIDs);

// Swaps `replaced` in today's WorkoutHistory row for the chosen substitute,
// with the substitute's catalogue weight, and returns the substitute. Without
// a candidate nothing changes and nullopt is returned. The substitute's own
// counters and LastUsed are not touched. One transaction.
std::optional<ShownExercise> substituteExercise(Tdm1& store, const ShownExercise& replaced,
                                                const QStringList& rowExerciseIDs, int todayWorkoutID);

// "Ok": stores reps, weight and LastChanged = `today` in the catalogue and the
// weight in today's WorkoutHistory row of the exercise. One transaction.
void storeExercise(Tdm1& store, int exerciseId, int reps, int weight, int todayWorkoutID, QDate today);

}
