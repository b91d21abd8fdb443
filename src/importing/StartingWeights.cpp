/*
 * Works out starting weights from imported sets and writes the ones accepted into the catalogue.
 * proposals() runs one query that puts the best set of each exercise first, and hands that set to
 * proposedPounds() for the arithmetic. accept() is a separate step for one exercise and checks the
 * weight again itself. Weights are in pounds throughout; the unit only decides the step they are
 * rounded to.
 */
#include "StartingWeights.h"

#include "AppError.h"
#include "Clock.h"
#include "ExerciseChanges.h"
#include "PersonalRecords.h"
#include "TodaySheet.h"
#include "data1.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace {

// In a catalogue row this weight means that no starting weight has been set yet.
constexpr int firstDayWeight = 1;
constexpr int heaviestStartingPounds = 250;

// Each exercise whose catalogue rows all wait for a starting weight, with the
// most reps among them: the lighter weight is the safe one on every row the
// proposal is written to. For each, the sets of its latest imported session,
// the best one (heaviest one-rep max) first.
const QString latestSessionSets = QStringLiteral(
    "WITH Waiting AS (SELECT Description, MAX(Reps) AS Reps FROM Workouts GROUP BY Description "
    "                 HAVING MIN(Weight) = 1 AND MAX(Weight) = 1), "
    "Latest AS (SELECT Exercise, MAX(SessionStart) AS SessionStart FROM ImportedWorkingSets "
    "           WHERE Exercise IN (SELECT Description FROM Waiting) GROUP BY Exercise) "
    "SELECT Sets.Exercise, Sets.SessionStart, Sets.Pounds, Sets.Reps, Waiting.Reps "
    "FROM ImportedWorkingSets AS Sets "
    "JOIN Latest ON Latest.Exercise = Sets.Exercise AND Latest.SessionStart = Sets.SessionStart "
    "JOIN Waiting ON Waiting.Description = Sets.Exercise "
    "ORDER BY Sets.Exercise, Sets.Pounds * (1 + Sets.Reps / 30.0) DESC, Sets.SetID");

// Rounding down forgives what binary fractions make of an exact multiple.
double roundedDown(double value, double step)
{
    // Example: 99.99999999999999 / 5 falls just short of 20 and would be floored to 95; the slack
    // lifts it over, giving 100.
    constexpr double slack = 1e-9;
    return std::floor(value / step + slack) * step;
}

}

namespace StartingWeights {

QList<Proposal> proposals(const Tdm1& store, WeightUnit unit)
{
    QList<Proposal> found;
    store.forEachRow(latestSessionSets, {}, [&](const QSqlQuery& row) {
        const QString exercise = row.value(0).toString();
        // The query sorts by exercise and then best set first, so the first row of an exercise is
        // the one wanted and the rest are passed over. This needs the ORDER BY to keep the
        // exercises together.
        if (!found.isEmpty() && found.last().exercise == exercise)
            return;
        Proposal proposal;
        proposal.exercise = exercise;
        proposal.sessionDay = storedDay(row.value(1).toString());
        proposal.setPounds = row.value(2).toDouble();
        proposal.setReps = row.value(3).toInt();
        proposal.catalogueReps = row.value(4).toInt();
        proposal.proposedPounds = proposedPounds(proposal.setPounds, proposal.setReps, proposal.catalogueReps, unit);
        found << proposal;
    });
    return found;
}

int proposedPounds(double setPounds, int setReps, int targetReps, WeightUnit unit)
{
    // Example: 135 lb for 8 reps is a one-rep max of 171; for 10 reps that is 171 / (1 + 10 / 30)
    // = 128.25, rounded down to 125 lb. In kilograms it is about 58.2, rounded down to 57.5 before
    // going back to pounds.
    const double oneRepMax = PersonalRecords::epley(setPounds, setReps);
    const double pounds = oneRepMax / (1 + targetReps / 30.0);
    const int proposed = unit == WeightUnit::kilograms
                             ? WeightUnits::poundsOf(roundedDown(pounds * WeightUnits::kilogramsPerPound, 2.5))
                             : int(roundedDown(pounds, 5));
    // A very light set can round down to nothing: 4 lb gives 0, which is raised to 1.
    return std::clamp(proposed, firstDayWeight, heaviestStartingPounds);
}

void accept(Tdm1& store, const QString& exercise, int pounds)
{
    if (pounds < firstDayWeight || pounds > heaviestStartingPounds)
        throw AppError(QCoreApplication::translate("StartingWeights", "A starting weight must be from 1 to 250 lbs."));
    const QDate today = Clock::current().today();
    StoreTransaction transaction(store);
    const int todayWorkoutID = readTodaySheet(store, today, WeightUnit::pounds).todayWorkoutID;
    // Only rows still at 1 are picked, so a weight already set stays. The list is complete before
    // the loop changes any of these rows; when it is empty, nothing is stored and no error is
    // raised.
    const QList<QSqlRecord> waiting = store.select(
        QStringLiteral("SELECT ID, Reps FROM Workouts WHERE Description = ? AND Weight = ?"), {exercise, firstDayWeight});
    for (const QSqlRecord& row : waiting)
        ExerciseChanges::storeExercise(store, row.value(0).toInt(), row.value(1).toInt(), pounds, todayWorkoutID, today);
    transaction.commit();
}

}
