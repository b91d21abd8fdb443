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

struct SavedDay {
    qint64 workoutId = 0;
    // Today already had a day, which now holds the custom list instead.
    bool replacedToday = false;
    // The most recent day has not been reviewed yet, so yesterday's review
    // comes next; otherwise the main window.
    bool reviewWanted = true;
};

// Stores `names` as today's custom workout. Each name stands for its
// catalogue row with the lowest ID (weight as that row has it now); a name
// without a row adds nothing. Without a day today it adds one (Wtype 4,
// Intensity 1, EID 1) and counts it in Totals type 4. When today has a day,
// that day becomes the custom one instead, so no second day is dated today:
// its exercises are replaced, its Wtype becomes 4 and its Intensity 1 (EID
// stays), type 4 is counted once more and the old type once less (not when
// it was 4 already, as with a goal change). One transaction: on an error
// nothing of it is stored.
SavedDay save(Tdm1& store, QDate today, const QStringList& names);

}
