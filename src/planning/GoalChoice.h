#pragma once

#include "RaiseRule.h"

#include <QDate>
#include <QVariant>

#include <optional>

class Tdm1;

// What choosing a goal does to the store: it starts today's workout day, or
// (from "CHANGE GOAL") replaces today's goal. Goal types 1..3 as in
// Generation::goalLetter. Store errors are thrown as AppError.
namespace GoalChoice {

// The Intensity ID in force for the goal type (Totals.CurrentIntensity); 1
// when the goal has no Totals row or no value there.
int currentIntensity(const Tdm1& store, int goalType);

// The ID of the first day dated `today`; an invalid QVariant when there is none.
QVariant todaysDay(const Tdm1& store, QDate today);

// The date of the most recent day; none in a store without days.
std::optional<QDate> lastStoredDay(const Tdm1& store);

struct NewDay {
    qint64 workoutId = 0;
    // The most recent day has not been reviewed yet, so yesterday's review
    // comes next; otherwise the main window.
    bool reviewWanted = true;
    // Today had a day already (made by another copy of the program, or from
    // another window): it is the day, and nothing was written.
    bool existedAlready = false;
};

// Counts the day in Totals, adds today's MyWorkOuts row on the muscle-group
// day after the most recent one, runs the stall scan and draws the day's
// exercises. One transaction: on an error nothing of it is stored. When the
// transaction finds a day dated today it writes nothing and hands back that
// day, with no review wanted (as the start screen opens an existing day).
NewDay startNewDay(Tdm1& store, QDate today, int goalType, RaiseRule rule = RaiseRule::classic);

// Takes today's day away from the old goal (its Totals counters one lower,
// without a floor; a custom day has no goal counters to lower) and gives it
// the new goal with that goal's intensity. Leaves the exercises alone: the
// caller redraws them.
void changeTodaysGoal(Tdm1& store, QDate today, int oldGoalType, int newGoalType);

}
