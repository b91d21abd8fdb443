#pragma once

#include <QDate>
#include <QList>

class Tdm1;

// Workout days by the calendar: each date's review and the streaks of days
// reviewed as done. A date with more than one workout day counts by the one
// created last. These rules know no window.
namespace WorkoutCalendar {

enum class Review { done, notDone, notReviewed };

struct Day {
    QDate date;
    Review review = Review::notReviewed;
    bool isCustom = false;
    // No workout day, only sets imported from another tracker: nothing to review.
    bool isImported = false;
    bool operator==(const Day&) const = default;
};

// The workout days dated from `first` to `last`, by date, through the date
// index, and the dates between that have only imported sessions. Imported
// sessions count for no streak.
QList<Day> days(const Tdm1& store, QDate first, QDate last);

// Runs of consecutive workout days reviewed as done: a day not done ends a
// run, a day not reviewed (today's, say) neither ends nor lengthens one, and
// dates without a workout day are passed over. The current run is the one
// the latest reviewed day belongs to, 0 when that day was not done.
struct Streaks {
    int current = 0;
    int longest = 0;
    bool operator==(const Streaks&) const = default;
};
Streaks streaksOf(const QList<Day>& daysInDateOrder);
// Over every stored day.
Streaks streaks(const Tdm1& store);

}
