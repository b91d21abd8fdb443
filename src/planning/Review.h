#pragma once

#include "RaiseRule.h"

#include <QDate>
#include <QtGlobal>

#include <optional>

class Tdm1;

// Yesterday's review: the answer to "was yesterday's workout done?" moves the
// progression counters of yesterday's exercises, raises the weight of an
// exercise the stall scan marked as due or postpones the raise, and records
// the review on yesterday's day. Functions over the store and a day; they
// know no window. Store errors are thrown as AppError.
namespace Review {

// Goal type of a custom day: a done review touches none of its exercises.
inline constexpr int customGoalType = 4;

// The raise of a due exercise's weight, in whole pounds:
//   up to 50 +2, 51..99 +3, 100..149 +4, 150..199 +5, 200 and more +5 but
//   never above 250 (the exercise view's upper bound; a heavier weight stays).
// A weight below 1 means an exercise done without load or by time and stays.
int weightStep(int weight);

// Due for the raise on a done review: marked by the stall scan, with Total2
// at 10 (by the rule without a rest, 10 or more).
bool isDue(int total2, bool isMarked, RaiseRule rule);

// The day under review: the first of yesterday's MyWorkOuts rows not yet
// reviewed.
struct ReviewedDay {
    qint64 id = 0;
    int goalType = 0;
};

// Yesterday's (today - 1) first unreviewed day, or nullopt: nothing to review.
std::optional<ReviewedDay> findDayToReview(const Tdm1& store, QDate today);

// "Yes": counts yesterday's exercises as done and applies due raises (not for
// a custom day), then marks yesterday's open days complete and reviewed.
// One transaction: on an error nothing is changed.
void answerDone(Tdm1& store, const ReviewedDay& day, QDate today, RaiseRule rule = RaiseRule::classic);

// "No": counts yesterday's exercises as reviewed, postpones due raises,
// marks yesterday's open days reviewed and lowers the day's goal counters
// (RunningTot never below 0). One transaction: on an error nothing is changed.
void answerNotDone(Tdm1& store, const ReviewedDay& day, QDate today, RaiseRule rule = RaiseRule::classic);

}
