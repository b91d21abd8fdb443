#pragma once

#include "WeightUnits.h"

#include "RaiseRule.h"

#include <QDate>
#include <QString>

class Tdm1;

// Where an exercise stands on its way to the next weight raise, and the
// switch between the two raise rules. Functions over the store; they know no
// window. Store errors are thrown as AppError.
namespace Progression {

// The rule the user chose ("Raise Weights Without a Rest" in options.ini).
RaiseRule ruleInForce();

struct ExerciseProgress {
    int weight = 0;
    int total2 = 0;  // reviewed workouts since the last raise
    bool isMarked = false;
    QDate lastUsed;  // null when never reviewed
};

// The catalogue row `exerciseId`; throws AppError when there is none.
ExerciseProgress readProgress(const Tdm1& store, int exerciseId);

// One line on where the exercise stands on `today`:
//   Total2 7                           "7 of 10 reviewed workouts since the last raise"
//   Total2 10, weight 100, marked      "raise due: the next workout done raises the weight to 104"
//                          in kilograms "raise due: the next workout done raises the weight to 47 kg"
//   Total2 10, last done 11 days ago   the same: the next day's stall scan marks it
//   Total2 10, last done yesterday     "waiting for a rest of more than 10 days"
//   Total2 11 (classic)                "no further automatic raise: change the weight by hand"
// Without a rest, 10 and more is due. Empty for an exercise that has no
// weight to raise (done without load or by time).
QString statusLine(const ExerciseProgress& exercise, QDate today, RaiseRule rule, WeightUnit unit = WeightUnit::pounds);

// Puts `rule` into force on the store. Without a rest: the stall scan runs at
// once, so the marks are there before the next day. Classic: the marks only
// the other rule makes go, with their reps back (14 -> 10, 20 -> 15), so
// switching on and off the same day leaves the catalogue as it was. One
// transaction.
void switchRule(Tdm1& store, QDate today, RaiseRule rule);

// "Raise Weights Without a Rest" switched on or off: the rule into force on
// the store and the choice into options.ini, together; on a failure both stay
// as they were. The two are separate files, so a crash between the writes
// leaves them disagreeing until alignMarks at the next start.
void switchOption(Tdm1& store, QDate today, bool isOn);

// At start: puts the rule of options.ini into force where the store's marks
// do not follow it. Writes nothing when they do. Without a rest this marks
// an exercise that reached ten reviews since the last scan a little early:
// the next day's scan, before any review, would mark it anyway.
void alignMarks(Tdm1& store, QDate today);

}
