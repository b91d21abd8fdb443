/*
 * Reads and updates two tables through the store: Workouts, the catalogue, and WorkoutHistory,
 * which keeps its own weight per workout and exercise. substituteExercise combines the helpers:
 * chooseSubstitute picks an ID, readExercise loads its row, and an update puts it in the replaced
 * one's place. Both writing functions commit as their last store call, so an error thrown earlier
 * leaves the transaction uncommitted.
 */
#include "ExerciseChanges.h"

#include "AppError.h"
#include "data1.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlRecord>

namespace ExerciseChanges {

namespace {

QSet<int> sheetExercises(const QStringList& rowExerciseIDs)
{
    QSet<int> ids;
    for (const QString& text : rowExerciseIDs) {
        bool isNumber = false;
        const int id = text.trimmed().toInt(&isNumber);
        // Texts that are not whole numbers, such as an empty row's, are skipped; " 12 " counts as
        // 12.
        if (isNumber)
            ids.insert(id);
    }
    return ids;
}

}

ShownExercise readExercise(const Tdm1& store, int id)
{
    const auto row = store.selectFirst(
        QStringLiteral("SELECT ID, Description, Reps, Weight, ABGroup, Option, MuscleGroup FROM Workouts WHERE ID = ?"), {id});
    if (!row)
        throw AppError(QCoreApplication::translate("ExerciseChanges", "Exercise %1 is not in the catalogue").arg(id));
    // The value positions follow the column order of the SELECT above, so the two must change
    // together.
    return ShownExercise{row->value(0).toInt(), row->value(1).toString(), row->value(2).toInt(), row->value(3).toInt(),
                         row->value(4).toString(), row->value(5).toString(), row->value(6).toInt()};
}

std::optional<int> chooseSubstitute(const Tdm1& store, const ShownExercise& replaced, const QStringList& rowExerciseIDs)
{
    // NULL sorts first in ascending order: never-done exercises lead.
    const auto candidates = store.select(
        QStringLiteral("SELECT ID FROM Workouts WHERE ID <> ? AND ABGroup = ? AND Option = ? AND MuscleGroup = ? "
                       "ORDER BY LastUsed, ID"),
        {replaced.id, replaced.abGroup, replaced.option, replaced.muscleGroup});
    const QSet<int> onSheet = sheetExercises(rowExerciseIDs);
    // The candidates come in order of preference, so the first one not on the sheet wins: from 7,
    // 3, 12 with 7 and 3 on the sheet, 12 is chosen.
    for (const QSqlRecord& candidate : candidates) {
        const int id = candidate.value(0).toInt();
        if (!onSheet.contains(id))
            return id;
    }
    return std::nullopt;
}

std::optional<ShownExercise> substituteExercise(Tdm1& store, const ShownExercise& replaced,
                                                const QStringList& rowExerciseIDs, int todayWorkoutID)
{
    // Chosen before the transaction opens, so that a search without result writes nothing.
    const auto substituteId = chooseSubstitute(store, replaced, rowExerciseIDs);
    if (!substituteId)
        return std::nullopt;
    StoreTransaction transaction(store);
    const ShownExercise substitute = readExercise(store, *substituteId);
    // The weight changes together with the exercise; otherwise the row would keep the load of the
    // replaced one.
    store.execute(QStringLiteral("UPDATE WorkoutHistory SET ExerciseID = ?, Weight = ? WHERE WorkoutID = ? AND ExerciseID = ?"),
                  {substitute.id, substitute.weight, todayWorkoutID, replaced.id});
    transaction.commit();
    return substitute;
}

void storeExercise(Tdm1& store, int exerciseId, int reps, int weight, int todayWorkoutID, QDate today)
{
    StoreTransaction transaction(store);
    store.execute(QStringLiteral("UPDATE Workouts SET Reps = ?, Weight = ?, LastChanged = ? WHERE ID = ?"),
                  {reps, weight, storeDate(today), exerciseId});
    // Tied to today's workout, so earlier workouts keep the weight recorded for them.
    store.execute(QStringLiteral("UPDATE WorkoutHistory SET Weight = ? WHERE WorkoutID = ? AND ExerciseID = ?"),
                  {weight, todayWorkoutID, exerciseId});
    transaction.commit();
}

}
