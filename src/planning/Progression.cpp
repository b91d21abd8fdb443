/*
 * Tells how far an exercise is from its next weight raise and keeps the store's marks in line with
 * the chosen raise rule. statusLine works on a snapshot from readProgress and predicts the next
 * stall scan without writing. Rule changes go through switchRule, which leaves the marking itself
 * to Generation; switchOption adds the saved option, and alignMarks repairs a mismatch between the
 * two.
 */
#include "Progression.h"

#include "AppError.h"
#include "Generation.h"
#include "ProgramOptions.h"
#include "Review.h"
#include "data1.h"

#include <QCoreApplication>


namespace {

using RaiseRules::reviewsBeforeRaise;
using RaiseRules::restDays;

// The stall scan of the next day marks it: the same conditions as the scan's.
bool isMarkedNext(const Progression::ExerciseProgress& exercise, QDate today, RaiseRule rule)
{
    if (rule == RaiseRule::withoutRest)
        return exercise.total2 >= reviewsBeforeRaise;
    // The comparison is strict: with today the 20th, an exercise last done on the 9th qualifies
    // and one done on the 10th does not. An exercise never done has an invalid date and must be
    // ruled out first.
    return exercise.total2 == reviewsBeforeRaise && exercise.lastUsed.isValid()
        && exercise.lastUsed < today.addDays(-restDays);
}

// "104" in pounds, the classic text; "47 kg" in kilograms.
QString raisedWeight(int weight, WeightUnit unit)
{
    // The step is taken in pounds and only the result is converted, so the text agrees with the
    // raise that Review stores.
    const int raised = Review::weightStep(weight);
    if (unit == WeightUnit::pounds)
        return QString::number(raised);
    return QCoreApplication::translate("Progression", "%1 kg").arg(WeightUnits::shownNumber(raised, unit));
}

}

namespace Progression {

RaiseRule ruleInForce()
{
    return ProgramOptions::raiseWithoutRest() ? RaiseRule::withoutRest : RaiseRule::classic;
}

ExerciseProgress readProgress(const Tdm1& store, int exerciseId)
{
    const auto row = store.selectFirst(
        QStringLiteral("SELECT Weight, Total2, WeightCalc, LastUsed FROM Workouts WHERE ID = ?"), {exerciseId});
    if (!row)
        throw AppError(
            QCoreApplication::translate("Progression", "Exercise %1 is not in the catalogue").arg(exerciseId));
    return {row->value(0).toInt(), row->value(1).toInt(), !row->value(2).toString().isEmpty(),
            QDate::fromString(row->value(3).toString(), Qt::ISODate)};
}

QString statusLine(const ExerciseProgress& exercise, QDate today, RaiseRule rule, WeightUnit unit)
{
    if (exercise.weight <= 0)
        return {};
    if (exercise.total2 < reviewsBeforeRaise)
        return QCoreApplication::translate("Progression", "%1 of %2 reviewed workouts since the last raise")
            .arg(exercise.total2)
            .arg(reviewsBeforeRaise);
    // The second test covers an exercise that has no mark yet but will get one from the next scan,
    // before its next review.
    if (Review::isDue(exercise.total2, exercise.isMarked, rule) || isMarkedNext(exercise, today, rule))
        return QCoreApplication::translate("Progression", "raise due: the next workout done raises the weight to %1")
            .arg(raisedWeight(exercise.weight, unit));
    if (exercise.total2 == reviewsBeforeRaise)
        return QCoreApplication::translate("Progression", "waiting for a rest of more than %1 days").arg(restDays);
    // Only the classic rule gets here, with Total2 at 11 or more: without a rest, isMarkedNext has
    // already accepted every count from 10 up.
    return QCoreApplication::translate("Progression", "no further automatic raise: change the weight by hand");
}

void switchRule(Tdm1& store, QDate today, RaiseRule rule)
{
    StoreTransaction transaction(store);
    if (rule == RaiseRule::withoutRest) {
        Generation::stallScan(store, today, rule);
    } else {
        Generation::dropOtherRulesMarks(store, today);
    }
    transaction.commit();
}

void switchOption(Tdm1& store, QDate today, bool isOn)
{
    StoreTransaction transaction(store);
    switchRule(store, today, isOn ? RaiseRule::withoutRest : RaiseRule::classic);
    // Written before the outer commit, so that a failed commit can still be answered by putting
    // the option back. Restoring !isOn assumes the call really changed the setting.
    ProgramOptions::setRaiseWithoutRest(isOn);
    try {
        transaction.commit();
    } catch (const AppError&) {
        ProgramOptions::setRaiseWithoutRest(!isOn);
        throw;
    }
}

void alignMarks(Tdm1& store, QDate today)
{
    const RaiseRule rule = ruleInForce();
    if (Generation::marksOutOfLine(store, today, rule) > 0)
        switchRule(store, today, rule);
}

}
