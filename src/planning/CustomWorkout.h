#pragma once

#include <QDate>
#include <QStringList>

class Tdm1;

// A workout the user composes by hand: a day of goal type 4 whose exercises
// are exactly the chosen names, in their order. Functions over the store and
// a day; they know no window. Store errors are thrown as AppError.
namespace CustomWorkout {

inline constexpr int goalType = 4;

// Every distinct exercise name of the catalogue, in ascending order.
QStringList exerciseNames(const Tdm1& store);

// What a save does when today has a day already: a save that was to start
// the day (the goal window opened for a new day) keeps it as it is; one that
// changes today's workout makes it the custom day.
enum class ExistingDay { keep, makeCustom };

struct SavedDay {
    qint64 workoutId = 0;
    // Today already had a day, which now holds the custom list instead.
    bool replacedToday = false;
    // Today already had a day, which was kept: nothing was written.
    bool keptToday = false;
    // The most recent day has not been reviewed yet, so yesterday's review
    // comes next; otherwise the main window.
    bool reviewWanted = true;
};

// Stores `names` as today's custom workout. Each name stands for its
// catalogue row with the lowest ID (weight as that row has it now); a name
// without a row adds nothing. Without a day today it adds one (Wtype 4,
// Intensity 1, EID 1) and counts it in Totals type 4. No second day is ever
// dated today: when today has a day, `keep` writes nothing and hands back
// that day with no review wanted; `makeCustom` turns that day custom:
// its exercises are replaced, its Wtype becomes 4 and its Intensity 1 (EID
// stays), type 4 is counted once more and the old type once less (not when
// it was 4 already, as with a goal change). One transaction: on an error
// nothing of it is stored.
SavedDay save(Tdm1& store, QDate today, const QStringList& names, ExistingDay existing = ExistingDay::makeCustom);

}
