/*
 * Starts today's workout day or swaps its goal, writing the Totals counters and the MyWorkOuts row
 * in one transaction so that they stay in step. startNewDay works out the new row from what is
 * already stored, inserts it, and only then passes its ID to Generation to be filled with
 * exercises. The muscle group follows the most recent stored day, so skipped calendar days do not
 * advance the rotation.
 */
#include "GoalChoice.h"

#include "Generation.h"
#include "data1.h"

namespace {

// The day listed last by date; ties (several rows on one date) by the later row.
const QString mostRecentDay =
    QStringLiteral("SELECT ID, EID, Updated, WorkOutDate FROM MyWorkOuts ORDER BY WorkOutDate DESC, ID DESC LIMIT 1");

}

namespace GoalChoice {

QVariant todaysDay(const Tdm1& store, QDate today)
{
    return store.selectValue(QStringLiteral("SELECT ID FROM MyWorkOuts WHERE WorkOutDate = ? ORDER BY ID LIMIT 1"), {storeDate(today)});
}

std::optional<QDate> lastStoredDay(const Tdm1& store)
{
    const auto latest = store.selectFirst(mostRecentDay);
    if (!latest)
        return std::nullopt;
    return QDate::fromString(latest->value(3).toString(), Qt::ISODate);
}

int currentIntensity(const Tdm1& store, int goalType)
{
    const QVariant intensity = store.selectValue(QStringLiteral("SELECT CurrentIntensity FROM Totals WHERE WorkOutID = ?"), {goalType});
    // A missing row and a NULL both give 1, but a stored 0, which SetIntensityLevel writes when no
    // level matches, comes back as 0.
    return intensity.isNull() ? 1 : intensity.toInt();
}

NewDay startNewDay(Tdm1& store, QDate today, int goalType, RaiseRule rule)
{
    StoreTransaction transaction(store);
    if (const QVariant existing = todaysDay(store, today); existing.isValid()) {
        transaction.commit();
        return NewDay{existing.toLongLong(), false, true};
    }
    const Generation::DrawCounts counts = Generation::drawCounts(store, goalType);
    // Read before the insert; afterwards today's own row could be the latest and supply the muscle
    // group. A previous EID of 2 gives 3, 4 gives 1, and a store without days starts at 1.
    const auto previous = store.selectFirst(mostRecentDay);
    const int muscleGroup = previous ? Generation::nextMuscleGroup(previous->value(1).toInt()) : 1;
    const int intensity = currentIntensity(store, goalType);
    store.execute(QStringLiteral("UPDATE Totals SET RunningTot = RunningTot + 1, ConsTot = ConsTot + 1 WHERE WorkOutID = ?"),
                  {goalType});
    NewDay day;
    day.workoutId = store.insert(
        QStringLiteral("INSERT INTO MyWorkOuts (WorkOutDate, Wtype, Complete, Intensity, EID) VALUES (?, ?, 0, ?, ?)"),
        {storeDate(today), goalType, intensity, muscleGroup});
    Generation::stallScan(store, today, rule);
    Generation::drawExercises(store, day.workoutId, Generation::goalLetter(goalType), muscleGroup, counts.groupA, counts.groupB);
    const auto latest = store.selectFirst(mostRecentDay);
    day.reviewWanted = !latest || latest->value(2).toString().isEmpty();
    transaction.commit();
    return day;
}

void changeTodaysGoal(Tdm1& store, QDate today, int oldGoalType, int newGoalType)
{
    StoreTransaction transaction(store);
    if (oldGoalType != 4)
        store.execute(QStringLiteral("UPDATE Totals SET RunningTot = RunningTot - 1, ConsTot = ConsTot - 1 WHERE WorkOutID = ?"),
                      {oldGoalType});
    // Matched by date, so if today has several rows they all take the new goal. EID is not
    // touched, so the muscle group stays.
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Wtype = ?, Intensity = ? WHERE WorkOutDate = ?"),
                  {newGoalType, currentIntensity(store, newGoalType), storeDate(today)});
    transaction.commit();
}

}
