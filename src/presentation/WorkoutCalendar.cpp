#include "WorkoutCalendar.h"

#include "StoreRow.h"
#include "data1.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The last-created day of each date, dated from the first value to the second.
const QString daysQuery = QStringLiteral(
    "SELECT WorkOutDate, Complete, Updated IS NOT NULL, Wtype FROM MyWorkOuts "
    "WHERE ID IN (SELECT MAX(ID) FROM MyWorkOuts WHERE WorkOutDate BETWEEN ? AND ? GROUP BY WorkOutDate) "
    "ORDER BY WorkOutDate");

// The dates of imported sessions from the first value up to the second: the
// formats come from the few runs, so each is a range of the index that starts
// with (Format, SessionStart).
const QString importedDatesQuery = QStringLiteral(
    "SELECT DISTINCT substr(SessionStart, 1, 10) FROM ImportedSets "
    "WHERE Format IN (SELECT Format FROM ImportRuns) AND SessionStart >= ? AND SessionStart < ?");

// Every stored day, by date and each date's in the order made. Dates are ISO
// text, so the bounds take every stored date (and leave out texts that look
// like a number, which the column's affinity would make of them). Read
// through the date index in its own order: no sorting, nothing held.
const QString everyDayQuery = QStringLiteral(
    "SELECT WorkOutDate, Complete, Updated IS NOT NULL FROM MyWorkOuts "
    "WHERE WorkOutDate BETWEEN '0000-00-00' AND '9999-99-99' ORDER BY WorkOutDate, ID");

constexpr int customGoal = 4;

WorkoutCalendar::Review reviewOf(bool isReviewed, bool isComplete)
{
    using WorkoutCalendar::Review;
    return !isReviewed ? Review::notReviewed : isComplete ? Review::done : Review::notDone;
}

void forEachDay(const Tdm1& store, const QString& first, const QString& last,
                const std::function<void(const WorkoutCalendar::Day&)>& take)
{
    store.forEachRow(daysQuery, {first, last}, [&](const QSqlQuery& row) {
        take({QDate::fromString(row.value(0).toString(), Qt::ISODate), reviewOf(row.value(2).toBool(), row.value(1).toBool()),
              row.value(3).toInt() == customGoal});
    });
}

void count(WorkoutCalendar::Streaks& streaks, WorkoutCalendar::Review review)
{
    using WorkoutCalendar::Review;
    if (review == Review::notReviewed)
        return;
    streaks.current = review == Review::done ? streaks.current + 1 : 0;
    streaks.longest = std::max(streaks.longest, streaks.current);
}

}

QList<WorkoutCalendar::Day> WorkoutCalendar::days(const Tdm1& store, QDate first, QDate last)
{
    QList<Day> days;
    forEachDay(store, storeDate(first), storeDate(last), [&](const Day& day) { days.append(day); });
    const qsizetype workoutDays = days.size();
    store.forEachRow(importedDatesQuery, {storeDate(first), storeDate(last.addDays(1))}, [&](const QSqlQuery& row) {
        const QDate date = QDate::fromString(row.value(0).toString(), Qt::ISODate);
        const auto workoutDaysEnd = days.cbegin() + workoutDays;
        if (date.isValid() && std::find_if(days.cbegin(), workoutDaysEnd, [&](const Day& day) { return day.date == date; }) == workoutDaysEnd)
            days.append({date, Review::notReviewed, false, true});
    });
    std::stable_sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.date < b.date; });
    return days;
}

WorkoutCalendar::Streaks WorkoutCalendar::streaksOf(const QList<Day>& daysInDateOrder)
{
    Streaks streaks;
    for (const Day& day : daysInDateOrder)
        count(streaks, day.review);
    return streaks;
}

WorkoutCalendar::Streaks WorkoutCalendar::streaks(const Tdm1& store)
{
    // Thirty years of days are counted as read, each date once its last-made
    // day is known, straight from SQLite: none are held, nor their pages.
    Streaks streaks;
    std::string date;
    Review review = Review::notReviewed;
    store.forEachStoredRow(everyDayQuery, [&](const StoreRow& row) {
        const QByteArrayView rowDate = row.text(0);
        if (rowDate != QByteArrayView(date)) {
            if (!date.empty())
                count(streaks, review);
            date.assign(rowDate.data(), std::size_t(rowDate.size()));
        }
        review = reviewOf(row.real(2) != 0, row.real(1) != 0);
    }, Tdm1::PageCache::few);
    if (!date.empty())
        count(streaks, review);
    return streaks;
}
