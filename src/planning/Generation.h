#pragma once

#include "RaiseRule.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class RandomSource;
class Tdm1;

// Which exercises make up a workout day: the stall scan, the exercise draw,
// the redraw of today's workout and the two commands of the workout tab.
// Functions over the store and a day; they know no window. Store errors are
// thrown as AppError.
namespace Generation {

// Goal types: 1 Body Building (letter B), 2 Weight Loss (W), 3 Fitness (F),
// 4 custom (no letter: a null QChar).
QChar goalLetter(int goalType);
// "Body Building", "Weight Loss", "Fitness"; empty for any other type.
QString goalName(int goalType);

// The muscle-group day after `eid`: 1, 2, 3, 4, then 1 again (anything out
// of range also starts over at 1).
int nextMuscleGroup(int eid);

struct DrawCounts {
    int groupA = 0;
    int groupB = 0;
};
// GroupA and GroupB of the intensity in force for the goal type; 0 and 0 without one.
DrawCounts drawCounts(const Tdm1& store, int goalType);

// Marks exercises due for a weight raise (WeightCalc = today, Reps 10 -> 14,
// 15 -> 20): Weight above 0 and, by the classic rule, Total2 10 and last done
// before the day ten days before `today`; without a rest, Total2 10 or more
// and not marked yet. The classic scan first drops the other rule's marks
// (dropOtherRulesMarks).
void stallScan(Tdm1& store, QDate today, RaiseRule rule = RaiseRule::classic);
// Drops the marks only the rule without a rest makes, with their raised reps:
// on exercises past ten reviews, and on exercises at ten never done or last
// done on or after the day ten days before `today`, marked since. So the
// store follows the classic rule even after a switch that was cut short. A
// mark that went through a workout not done stays, as the classic rule keeps
// it.
void dropOtherRulesMarks(Tdm1& store, QDate today);
// How many exercises do not follow `rule` on `today`: without a rest, those
// the scan would mark; classic, those whose marks dropOtherRulesMarks drops.
int marksOutOfLine(const Tdm1& store, QDate today, RaiseRule rule);

// Adds the day's WorkoutHistory rows: the first max(countA, 1) "A" and
// max(countB, 1) "B" exercises of the letter and muscle-group day, done
// longest ago first (never done before all, ties by ascending ID).
void drawExercises(Tdm1& store, qint64 workoutId, QChar letter, int muscleGroup, int countA, int countB);

// Today's goal type (Wtype of the last of today's rows), or nullopt without a day.
std::optional<int> todaysGoalType(const Tdm1& store, QDate today);

// Moves today on to the next muscle-group day and replaces today's exercises
// by a new draw for `goalType` (a random draw of as many exercises for a
// custom day). One transaction: on an error today is left as it was.
// Throws AppError "Did not find exercises for today!" without a day.
void redrawToday(Tdm1& store, QDate today, int goalType, RandomSource& random, RaiseRule rule = RaiseRule::classic);

// "CHANGE EXERCISES": throws AppError "Did not find exercises for today!"
// without a day; otherwise redraws today for today's goal.
void changeExercises(Tdm1& store, QDate today, RandomSource& random, RaiseRule rule = RaiseRule::classic);

// "CHANGE GOAL": `chooseGoal` is asked for the new goal given the old type
// (the goal window in change mode; nullopt keeps the goal, 4 says the custom
// builder has already made today a custom day, and then nothing more is done
// and nullopt is returned). Otherwise applies the goal change and the redraw
// as one transaction and returns the message to show, "Goal was successfully
// changed from X to Y"; a custom day's counters are left alone. Throws
// AppError "Did not find exercises for today!" without a day, before asking.
std::optional<QString> changeGoal(Tdm1& store, QDate today, RandomSource& random,
                   const std::function<std::optional<int>(int oldGoalType)>& chooseGoal,
                   RaiseRule rule = RaiseRule::classic);

}
