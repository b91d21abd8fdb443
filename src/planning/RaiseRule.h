#pragma once

// When an exercise becomes due for a weight raise. The classic rule marks it
// after exactly ten reviewed workouts since its last raise and a rest of more
// than ten days, so a user who trains every day never gets a raise; the other
// rule (an option the user turns on) marks it at ten or more reviewed
// workouts, rest or not.
enum class RaiseRule {
    classic,
    withoutRest,
};
