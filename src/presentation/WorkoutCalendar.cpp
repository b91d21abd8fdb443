#include "WorkoutCalendar.h"

#include "data1.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

// The last-created day of each date, dated from the first value to the second.
const QString daysQuery = QStringLiteral(
    "SELECT WorkOutDate, Complete, Updated IS NOT NULL, Wtype FROM MyWorkOuts "
    "WHERE ID IN (SELECT MAX(ID) FROM MyWorkOuts WHERE WorkOutDate BETWEEN ? AND ? GROUP BY WorkOutDate) "
    "ORDER BY WorkOutDate");

constexpr int customGoal = 4;

void forEachDay(const Tdm1& store, const QString& first, const QString& last,
                const std::function<void(const WorkoutCalendar::Day&)>& take)
{
    using WorkoutCalendar::Review;
    store.forEachRow(daysQuery, {first, last}, [&](const QSqlQuery& row) {
        const Review review = !row.value(2).toBool() ? Review::notReviewed
                              : row.value(1).toBool() ? Review::done
                                                      : Review::notDone;
        take({QDate::fromString(row.value(0).toString(), Qt::ISODate), review, row.value(3).toInt() == customGoal});
    });
}

void count(WorkoutCalendar::Streaks& streaks, const WorkoutCalendar::Day& day)
{
    using WorkoutCalendar::Review;
    if (day.review == Review::notReviewed)
        return;
    streaks.current = day.review == Review::done ? streaks.current + 1 : 0;
    streaks.longest = std::max(streaks.longest, streaks.current);
}

}

QList<WorkoutCalendar::Day> WorkoutCalendar::days(const Tdm1& store, QDate first, QDate last)
{
    QList<Day> days;
    forEachDay(store, storeDate(first), storeDate(last), [&](const Day& day) { days.append(day); });
    return days;
}

WorkoutCalendar::Streaks WorkoutCalendar::streaksOf(const QList<Day>& daysInDateOrder)
{
    Streaks streaks;
    for (const Day& day : daysInDateOrder)
        count(streaks, day);
    return streaks;
}

WorkoutCalendar::Streaks WorkoutCalendar::streaks(const Tdm1& store)
{
    // Dates are ISO text, so these bound every stored date (texts that look
    // like no number, which the column's affinity would make of them). Counted
    // as read: thirty years of days are never held.
    Streaks streaks;
    forEachDay(store, QStringLiteral("0000-00-00"), QStringLiteral("9999-99-99"), [&](const Day& day) { count(streaks, day); });
    return streaks;
}
