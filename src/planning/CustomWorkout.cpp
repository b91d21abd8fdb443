/*
 * Stores a hand-picked list of exercise names in the database as one day's workout. A save looks
 * for a row dated today, then keeps it, converts it or adds a new one, and attaches a history row
 * for each name found in the catalogue. The goal counts move together with the day, so the helpers
 * rely on the transaction the save has opened and commit nothing themselves.
 */
#include "CustomWorkout.h"

#include "data1.h"

#include <QSqlRecord>

namespace {

// WorkOutID holds a goal type here, not a day's ID. A type without a row changes nothing and
// raises no error.
const QString countDay = QStringLiteral("UPDATE Totals SET RunningTot = RunningTot + ?, ConsTot = ConsTot + ? WHERE WorkOutID = ?");

void addToTotals(Tdm1& store, int goalType, int step)
{
    store.execute(countDay, {step, step, goalType});
}

// Today's day turned custom; returns its ID.
qint64 replaceToday(Tdm1& store, const QSqlRecord& today)
{
    // Read by position: the caller's SELECT must keep ID first and Wtype second.
    const qint64 workoutId = today.value(0).toLongLong();
    const int oldType = today.value(1).toInt();
    // As a goal change does, a custom day's own count is never taken back.
    if (oldType != CustomWorkout::goalType)
        addToTotals(store, oldType, -1);
    // An old type 2 gives type 2 one less and type 4 one more; an old type 4 ends one higher.
    addToTotals(store, CustomWorkout::goalType, 1);
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Wtype = ?, Intensity = 1 WHERE ID = ?"),
                  {CustomWorkout::goalType, workoutId});
    // Has to precede addExercises, or the old exercises would stay mixed with the chosen ones.
    store.execute(QStringLiteral("DELETE FROM WorkoutHistory WHERE WorkoutID = ?"), {workoutId});
    return workoutId;
}

qint64 addDay(Tdm1& store, QDate today)
{
    addToTotals(store, CustomWorkout::goalType, 1);
    return store.insert(QStringLiteral("INSERT INTO MyWorkOuts (WorkOutDate, Wtype, Complete, Intensity, EID) VALUES (?, ?, 0, 1, 1)"),
                        {storeDate(today), CustomWorkout::goalType});
}

void addExercises(Tdm1& store, qint64 workoutId, const QStringList& names)
{
    // A name listed twice is looked up and inserted twice.
    for (const QString& name : names) {
        const auto exercise = store.selectFirst(
            QStringLiteral("SELECT ID, Weight FROM Workouts WHERE Description = ? ORDER BY ID LIMIT 1"), {name});
        if (!exercise)
            continue;
        // The SELECT gives ID before Weight, the INSERT takes them the other way round.
        store.execute(QStringLiteral("INSERT INTO WorkoutHistory (WorkoutID, Weight, ExerciseID) VALUES (?, ?, ?)"),
                      {workoutId, exercise->value(1), exercise->value(0)});
    }
}

}

namespace CustomWorkout {

QStringList exerciseNames(const Tdm1& store)
{
    QStringList names;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT DISTINCT Description FROM Workouts ORDER BY Description")))
        names << row.value(0).toString();
    return names;
}

SavedDay save(Tdm1& store, QDate today, const QStringList& names, ExistingDay existing)
{
    StoreTransaction transaction(store);
    const auto todays = store.selectFirst(
        QStringLiteral("SELECT ID, Wtype FROM MyWorkOuts WHERE WorkOutDate = ? ORDER BY ID LIMIT 1"), {storeDate(today)});
    SavedDay day;
    if (todays && existing == ExistingDay::keep) {
        // Nothing has been written; this just ends the transaction.
        transaction.commit();
        day.workoutId = todays->value(0).toLongLong();
        day.keptToday = true;
        day.reviewWanted = false;
        return day;
    }
    day.replacedToday = todays.has_value();
    day.workoutId = todays ? replaceToday(store, *todays) : addDay(store, today);
    addExercises(store, day.workoutId, names);
    // Runs after the day is stored, so it reads today's row unless one has a later date. NULL and
    // empty text both count as not reviewed.
    const QVariant updated = store.selectValue(
        QStringLiteral("SELECT Updated FROM MyWorkOuts ORDER BY WorkOutDate DESC, ID DESC LIMIT 1"));
    day.reviewWanted = updated.toString().isEmpty();
    transaction.commit();
    return day;
}

}
