#include "Generation.h"

#include "AppError.h"
#include "GoalChoice.h"
#include "RandomSource.h"
#include "ShownNames.h"
#include "data1.h"

#include <QCoreApplication>
#include <QSqlRecord>


#include <algorithm>

namespace {

QString noDayToday()
{
    return QCoreApplication::translate("Generation", "Did not find exercises for today!");
}

// The custom redraw draws offsets over a catalogue of this many rows; a
// shorter catalogue lands the excess on its last (most recently used) row.
constexpr int customOffsetLast = 107;

// A drawn exercise without a catalogue weight starts at 1, as every weight
// exercise does on its first day.
QVariant dayWeight(const QSqlRecord& exercise)
{
    const QVariant weight = exercise.value(QStringLiteral("Weight"));
    return weight.isNull() ? QVariant(1) : weight;
}

void addDayExercise(Tdm1& store, qint64 workoutId, const QSqlRecord& exercise)
{
    store.execute(QStringLiteral("INSERT INTO WorkoutHistory (WorkoutID, Weight, ExerciseID) VALUES (?, ?, ?)"),
                  {workoutId, dayWeight(exercise), exercise.value(QStringLiteral("ID"))});
}

void drawGroup(Tdm1& store, qint64 workoutId, QChar letter, const QString& group, int muscleGroup, int count)
{
    // Never-done exercises (NULL LastUsed) sort first in SQLite's ascending order.
    const auto exercises = store.select(
        QStringLiteral("SELECT ID, Weight FROM Workouts WHERE Option = ? AND ABGroup = ? AND MuscleGroup = ? "
                       "ORDER BY LastUsed ASC, ID ASC LIMIT ?"),
        {QString(letter), group, muscleGroup, std::max(count, 1)});
    for (const QSqlRecord& exercise : exercises)
        addDayExercise(store, workoutId, exercise);
}

void drawCustom(Tdm1& store, qint64 workoutId, int count, RandomSource& random)
{
    const auto catalogue = store.select(QStringLiteral("SELECT ID, Weight FROM Workouts ORDER BY LastUsed ASC, ID ASC"));
    if (catalogue.isEmpty())
        return;
    for (int i = 0; i < count; ++i) {
        const qsizetype offset = std::min<qsizetype>(random.between(0, customOffsetLast), catalogue.size() - 1);
        addDayExercise(store, workoutId, catalogue.at(offset));
    }
}

// The exercises the scan without a rest marks. It marks an exercise once: a
// mark already there keeps its day and the reps the user may have set since.
const QString dueWithoutRest = QStringLiteral("Weight > 0 AND Total2 >= ? AND (WeightCalc IS NULL OR WeightCalc = '')");

// Marks the classic rule never makes: past ten reviews (it marks at exactly
// ten, and a workout not done puts a due count back to seven), and at ten on
// an exercise never done or done within the rest, marked since it was last
// done. A mark that went through a workout not done is the classic rule's
// own, whichever rule made it: the exercise, last done on or after the
// mark's day, comes back due at ten.
const QString otherRulesMarks = QStringLiteral(
    "WeightCalc <> '' AND (Total2 > ? OR (Total2 = ? AND (LastUsed IS NULL OR LastUsed = '' "
    "OR (LastUsed >= ? AND LastUsed < WeightCalc))))");

QVariantList otherRulesMarksValues(QDate today)
{
    return {RaiseRules::reviewsBeforeRaise, RaiseRules::reviewsBeforeRaise, storeDate(today.addDays(-RaiseRules::restDays))};
}

std::optional<QSqlRecord> firstDayOf(const Tdm1& store, QDate today)
{
    return store.selectFirst(QStringLiteral("SELECT ID, EID FROM MyWorkOuts WHERE WorkOutDate = ? ORDER BY ID ASC LIMIT 1"),
                             {storeDate(today)});
}

}

namespace Generation {

QChar goalLetter(int goalType)
{
    switch (goalType) {
    case 1: return QLatin1Char('B');
    case 2: return QLatin1Char('W');
    case 3: return QLatin1Char('F');
    default: return QChar();
    }
}

QString goalName(int goalType)
{
    switch (goalType) {
    case 1: return QStringLiteral("Body Building");
    case 2: return QStringLiteral("Weight Loss");
    case 3: return QStringLiteral("Fitness");
    default: return QString();
    }
}

int nextMuscleGroup(int eid)
{
    return (eid >= 1 && eid < 4) ? eid + 1 : 1;
}

DrawCounts drawCounts(const Tdm1& store, int goalType)
{
    const auto row = store.selectFirst(QStringLiteral("SELECT GroupA, GroupB FROM qryInt WHERE WorkoutID = ?"), {goalType});
    if (!row)
        return {};
    return {row->value(0).toInt(), row->value(1).toInt()};
}

void stallScan(Tdm1& store, QDate today, RaiseRule rule)
{
    const QString markDue =
        QStringLiteral("UPDATE Workouts SET Reps = %1, WeightCalc = ? WHERE ").arg(RaiseRules::pendingRepsSql());
    if (rule == RaiseRule::withoutRest) {
        store.execute(markDue + dueWithoutRest, {storeDate(today), RaiseRules::reviewsBeforeRaise});
        return;
    }
    dropOtherRulesMarks(store, today);
    // Text comparison of ISO dates is date order; NULL never compares true,
    // and an empty text is no date either.
    store.execute(markDue + QStringLiteral("Weight > 0 AND Total2 = ? AND LastUsed <> '' AND LastUsed < ?"),
                  {storeDate(today), RaiseRules::reviewsBeforeRaise, storeDate(today.addDays(-RaiseRules::restDays))});
}

void dropOtherRulesMarks(Tdm1& store, QDate today)
{
    store.execute(QStringLiteral("UPDATE Workouts SET Reps = %1, WeightCalc = NULL WHERE ").arg(RaiseRules::repsAfterPendingSql())
                      + otherRulesMarks,
                  otherRulesMarksValues(today));
}

int marksOutOfLine(const Tdm1& store, QDate today, RaiseRule rule)
{
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE ");
    if (rule == RaiseRule::withoutRest)
        return store.selectValue(count + dueWithoutRest, {RaiseRules::reviewsBeforeRaise}).toInt();
    return store.selectValue(count + otherRulesMarks, otherRulesMarksValues(today)).toInt();
}

void drawExercises(Tdm1& store, qint64 workoutId, QChar letter, int muscleGroup, int countA, int countB)
{
    drawGroup(store, workoutId, letter, QStringLiteral("A"), muscleGroup, countA);
    drawGroup(store, workoutId, letter, QStringLiteral("B"), muscleGroup, countB);
}

std::optional<int> todaysGoalType(const Tdm1& store, QDate today)
{
    const QVariant type = store.selectValue(
        QStringLiteral("SELECT Wtype FROM MyWorkOuts WHERE WorkOutDate = ? ORDER BY ID DESC LIMIT 1"), {storeDate(today)});
    if (!type.isValid())
        return std::nullopt;
    return type.toInt();
}

void redrawToday(Tdm1& store, QDate today, int goalType, RandomSource& random, RaiseRule rule)
{
    StoreTransaction transaction(store);
    const DrawCounts counts = drawCounts(store, goalType);
    const auto day = firstDayOf(store, today);
    if (!day)
        throw AppError(noDayToday());
    const qint64 workoutId = day->value(0).toLongLong();
    const int muscleGroup = nextMuscleGroup(day->value(1).toInt());
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET EID = ? WHERE ID = ?"), {muscleGroup, workoutId});
    stallScan(store, today, rule);
    const int removed = store.execute(QStringLiteral("DELETE FROM WorkoutHistory WHERE WorkoutID = ?"), {workoutId});
    if (goalType == 4)
        drawCustom(store, workoutId, removed, random);
    else
        drawExercises(store, workoutId, goalLetter(goalType), muscleGroup, counts.groupA, counts.groupB);
    transaction.commit();
}

void changeExercises(Tdm1& store, QDate today, RandomSource& random, RaiseRule rule)
{
    const auto goalType = todaysGoalType(store, today);
    if (!goalType)
        throw AppError(noDayToday());
    redrawToday(store, today, *goalType, random, rule);
}

std::optional<QString> changeGoal(Tdm1& store, QDate today, RandomSource& random,
                   const std::function<std::optional<int>(int oldGoalType)>& chooseGoal, RaiseRule rule)
{
    const auto oldType = todaysGoalType(store, today);
    if (!oldType)
        throw AppError(noDayToday());
    // Asked before the transaction opens: the store is not held while the
    // user makes up their mind.
    const std::optional<int> chosen = chooseGoal(*oldType);
    if (chosen == 4)
        return std::nullopt;

    StoreTransaction transaction(store);
    if (chosen)
        GoalChoice::changeTodaysGoal(store, today, *oldType, *chosen);
    const int newType = todaysGoalType(store, today).value_or(*oldType);
    redrawToday(store, today, newType, random, rule);
    transaction.commit();
    return QCoreApplication::translate("Generation", "Goal was successfully changed from %1 to %2")
        .arg(ShownNames::goal(goalName(*oldType)), ShownNames::goal(goalName(newType)));
}

}
