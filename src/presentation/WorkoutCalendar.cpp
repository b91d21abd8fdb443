#include "WorkoutCalendar.h"

#include "data1.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

// The last-created day of each date, dated from the first value to the second.
const QString daysQuery = QStringLiteral(
    "SELECT WorkOutDate, Complete, Updated IS NOT NULL, Wtype FROM MyWorkOuts "
    "WHERE ID IN (SELECT MAX(ID) FROM MyWorkOuts WHERE WorkOutDate BETWEEN ? AND ? GROUP BY WorkOutDate) "
    "ORDER BY WorkOutDate");

constexpr int customGoal = 4;

QList<WorkoutCalendar::Day> daysBetween(const Tdm1& store, const QString& first, const QString& last)
{
    using WorkoutCalendar::Review;
    QList<WorkoutCalendar::Day> days;
    store.forEachRow(daysQuery, {first, last}, [&](const QSqlQuery& row) {
        const Review review = !row.value(2).toBool() ? Review::notReviewed
                              : row.value(1).toBool() ? Review::done
                                                      : Review::notDone;
        days.append({QDate::fromString(row.value(0).toString(), Qt::ISODate), review, row.value(3).toInt() == customGoal});
    });
    return days;
}

}

QList<WorkoutCalendar::Day> WorkoutCalendar::days(const Tdm1& store, QDate first, QDate last)
{
    return daysBetween(store, storeDate(first), storeDate(last));
}

WorkoutCalendar::Streaks WorkoutCalendar::streaksOf(const QList<Day>& daysInDateOrder)
{
    Streaks streaks;
    for (const Day& day : daysInDateOrder) {
        if (day.review == Review::notReviewed)
            continue;
        streaks.current = day.review == Review::done ? streaks.current + 1 : 0;
        streaks.longest = std::max(streaks.longest, streaks.current);
    }
    return streaks;
}

WorkoutCalendar::Streaks WorkoutCalendar::streaks(const Tdm1& store)
{
    // Dates are ISO text, so these bound every stored date (texts that look
    // like no number, which the column's affinity would make of them).
    return streaksOf(daysBetween(store, QStringLiteral("0000-00-00"), QStringLiteral("9999-99-99")));
}
