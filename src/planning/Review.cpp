/*
 * Applies the yes or no answer about yesterday's workout to its exercises, its day row and, for a
 * no, the goal's counters. findDayToReview supplies the day; progressExercises then reads each
 * listed exercise, passes it through afterDone or afterNotDone, and writes back the result. Those
 * two are pure functions on a snapshot, so the progression rules live there and the SQL elsewhere.
 * Neither answer checks again that the day is still open, so a ReviewedDay must be answered only
 * once.
 */
#include "Review.h"

#include "data1.h"

#include <QSqlRecord>

#include <algorithm>

namespace Review {

namespace {

// From 7, three more reviews count 8, 9, 10. The kept mark then makes the exercise due again, and
// the next done review raises it.
constexpr int postponedCounter = 7;
constexpr int heaviestWeight = 250;

struct ExerciseState {
    int weight = 0;
    int reps = 0;
    int total1 = 0;
    int total2 = 0;
    bool isMarked = false;
};


// Gives nullopt for an ID missing from the catalogue; progressExercises skips such a history row
// and carries on with the others.
std::optional<ExerciseState> readExercise(const Tdm1& store, int exerciseId)
{
    const auto row = store.selectFirst(
        QStringLiteral("SELECT Weight, Reps, Total1, Total2, WeightCalc FROM Workouts WHERE ID = ?"), {exerciseId});
    if (!row)
        return std::nullopt;
    const QVariant mark = row->value(QStringLiteral("WeightCalc"));
    return ExerciseState{row->value(QStringLiteral("Weight")).toInt(), row->value(QStringLiteral("Reps")).toInt(),
                         row->value(QStringLiteral("Total1")).toInt(), row->value(QStringLiteral("Total2")).toInt(),
                         !mark.isNull() && !mark.toString().isEmpty()};
}

ExerciseState afterDone(ExerciseState exercise, RaiseRule rule)
{
    ++exercise.total1;
    // Tested on the count before this review, so the raise comes with the review after the tenth.
    // A marked exercise at weight 100, 14 reps and Total2 10 becomes 104, 10 reps and Total2 0; an
    // unmarked one at 10 just moves to 11.
    if (isDue(exercise.total2, exercise.isMarked, rule)) {
        exercise.weight = weightStep(exercise.weight);
        exercise.reps = RaiseRules::repsAfterPending(exercise.reps);
        exercise.total2 = 0;
        exercise.isMarked = false;
    } else {
        ++exercise.total2;
    }
    return exercise;
}

// The mark and the raised reps stay, so the raise comes again three reviews on.
ExerciseState afterNotDone(ExerciseState exercise, RaiseRule rule)
{
    exercise.total2 = isDue(exercise.total2, exercise.isMarked, rule) ? postponedCounter : exercise.total2 + 1;
    return exercise;
}

void writeExercise(Tdm1& store, int exerciseId, const ExerciseState& before, const ExerciseState& after, QDate lastUsed)
{
    // A mark that disappears is the sign of a raise, and only then are Weight, Reps and WeightCalc
    // written. A new transition that changes weight or reps but keeps the mark would lose those
    // changes in the second update.
    if (before.isMarked && !after.isMarked) {
        store.execute(QStringLiteral("UPDATE Workouts SET Weight = ?, Reps = ?, Total1 = ?, Total2 = ?, WeightCalc = NULL, "
                                     "LastUsed = ? WHERE ID = ?"),
                      {after.weight, after.reps, after.total1, after.total2, storeDate(lastUsed), exerciseId});
        return;
    }
    store.execute(QStringLiteral("UPDATE Workouts SET Total1 = ?, Total2 = ?, LastUsed = ? WHERE ID = ?"),
                  {after.total1, after.total2, storeDate(lastUsed), exerciseId});
}

// Every WorkoutHistory row of the day counts, so an exercise listed twice
// moves twice; each update reads the row as the previous one left it.
template <typename Progress>
void progressExercises(Tdm1& store, const ReviewedDay& day, QDate yesterday, Progress progress)
{
    const auto rows = store.select(
        QStringLiteral("SELECT ExerciseID FROM WorkoutHistory WHERE WorkoutID = ? ORDER BY HistoryID"), {day.id});
    for (const QSqlRecord& row : rows) {
        const int exerciseId = row.value(0).toInt();
        const auto before = readExercise(store, exerciseId);
        if (before)
            writeExercise(store, exerciseId, *before, progress(*before), yesterday);
    }
}

}

bool isDue(int total2, bool isMarked, RaiseRule rule)
{
    constexpr int due = RaiseRules::reviewsBeforeRaise;
    // At Total2 11 a marked exercise is due only by the rule without a rest; the classic rule
    // needs exactly 10.
    const bool hasEnoughReviews = rule == RaiseRule::withoutRest ? total2 >= due : total2 == due;
    return hasEnoughReviews && isMarked;
}

int weightStep(int weight)
{
    if (weight < 1)
        return weight;
    if (weight <= 50)
        return weight + 2;
    if (weight < 100)
        return weight + 3;
    if (weight < 150)
        return weight + 4;
    if (weight < 200)
        return weight + 5;
    // The inner min stops the step at 250, so 248 becomes 250. The outer max keeps that cap from
    // lowering a weight already above it: 260 stays 260.
    return std::max(weight, std::min(weight + 5, heaviestWeight));
}

// Looks at yesterday only, so an older day left unreviewed is never offered. NULL and an empty
// Updated both count as open.
std::optional<ReviewedDay> findDayToReview(const Tdm1& store, QDate today)
{
    const auto row = store.selectFirst(
        QStringLiteral("SELECT ID, Wtype FROM MyWorkOuts WHERE WorkOutDate = ? AND (Updated IS NULL OR Updated = '') "
                       "ORDER BY ID LIMIT 1"),
        {storeDate(today.addDays(-1))});
    if (!row)
        return std::nullopt;
    return ReviewedDay{row->value(0).toLongLong(), row->value(1).toInt()};
}

void answerDone(Tdm1& store, const ReviewedDay& day, QDate today, RaiseRule rule)
{
    const QDate yesterday = today.addDays(-1);
    StoreTransaction transaction(store);
    if (day.goalType != customGoalType)
        progressExercises(store, day, yesterday, [rule](const ExerciseState& e) { return afterDone(e, rule); });
    // Closes every open row of yesterday, while only the exercises of the given day were counted.
    // LastUsed receives yesterday, the day of the workout, and Updated receives today, the day of
    // the review.
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = 1, Updated = ? WHERE WorkOutDate = ? AND Complete = 0"),
                  {storeDate(today), storeDate(yesterday)});
    transaction.commit();
}

void answerNotDone(Tdm1& store, const ReviewedDay& day, QDate today, RaiseRule rule)
{
    const QDate yesterday = today.addDays(-1);
    StoreTransaction transaction(store);
    // Custom days are not exempt here as they are in answerDone: their exercises are counted and
    // due raises postponed.
    progressExercises(store, day, yesterday, [rule](const ExerciseState& e) { return afterNotDone(e, rule); });
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Updated = ? WHERE WorkOutDate = ? AND Complete = 0"),
                  {storeDate(today), storeDate(yesterday)});
    // The condition on RunningTot is the floor: 5 becomes 4 and ConsTot goes to 0, but at 0 the
    // row is not matched and neither counter changes.
    store.execute(QStringLiteral("UPDATE Totals SET RunningTot = RunningTot - 1, ConsTot = 0 "
                                 "WHERE WorkOutID = ? AND RunningTot >= 1"),
                  {day.goalType});
    transaction.commit();
}

}
