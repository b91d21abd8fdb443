#pragma once

#include <QString>

// When an exercise becomes due for a weight raise. The classic rule marks it
// after exactly ten reviewed workouts since its last raise and a rest of more
// than ten days, so a user who trains every day never gets a raise; the other
// rule (an option the user turns on) marks it at ten or more reviewed
// workouts, rest or not.
enum class RaiseRule {
    classic,
    withoutRest,
};

namespace RaiseRules {

inline constexpr int reviewsBeforeRaise = 10;
inline constexpr int restDays = 10;

// While a raise is pending the sheet asks for more reps (10 become 14, 15
// become 20); the raise, or dropping the mark, takes them back. The SQL
// expressions are over the Workouts column Reps.
QString pendingRepsSql();
int repsAfterPending(int reps);
QString repsAfterPendingSql();

}
