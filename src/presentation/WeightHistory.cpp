/*
 * Builds the weight curve of one exercise from two sources: completed workouts in the planner and
 * imported working sets. ofExercise merges them into one point per date, in date order, with the
 * planner winning where both have the day. steps then turns such a list into the corners of a
 * staircase line for drawing.
 */
#include "WeightHistory.h"

#include "data1.h"

#include <QMap>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace {

// The heaviest imported working set of each date, of the catalogue row's name.
QMap<QDate, int> importedDays(const Tdm1& store, int exerciseId)
{
    QMap<QDate, int> days;
    // The first ten characters of SessionStart are its date, so sessions on the same day fall into
    // one group. An unknown exercise ID makes the subquery null, which matches no row.
    const auto rows = store.select(QStringLiteral("SELECT substr(SessionStart, 1, 10), MAX(Pounds) FROM ImportedWorkingSets "
                                                  "WHERE Exercise = (SELECT Description FROM Workouts WHERE ID = ?) GROUP BY 1"),
                                   {exerciseId});
    // Rows whose date cannot be read are skipped. Weights are rounded to whole pounds, halves away
    // from zero: 132.5 becomes 133.
    for (const QSqlRecord& row : rows)
        if (const QDate day = QDate::fromString(row.value(0).toString(), Qt::ISODate); day.isValid())
            days.insert(day, int(std::lround(row.value(1).toDouble())));
    return days;
}

}

namespace WeightHistory {

QList<Point> ofExercise(const Tdm1& store, int exerciseId)
{
    QMap<QDate, int> imported = importedDays(store, exerciseId);
    const auto rows = store.select(
        QStringLiteral("SELECT MyWorkOuts.WorkOutDate, WorkoutHistory.Weight FROM WorkoutHistory "
                       "JOIN MyWorkOuts ON MyWorkOuts.ID = WorkoutHistory.WorkoutID "
                       "WHERE WorkoutHistory.ExerciseID = ? AND WorkoutHistory.Weight IS NOT NULL "
                       "AND MyWorkOuts.Complete <> 0 "
                       "ORDER BY MyWorkOuts.WorkOutDate, MyWorkOuts.ID, WorkoutHistory.HistoryID"),
        {exerciseId});
    QList<Point> points;
    for (const QSqlRecord& row : rows) {
        const QDate day = QDate::fromString(row.value(0).toString(), Qt::ISODate);
        // The query sorts by date, so rows of one day are neighbours and comparing with the last
        // point is enough. The first row wins: the lowest workout ID, then the lowest HistoryID.
        if (!day.isValid() || (!points.isEmpty() && points.constLast().day == day))
            continue;
        // A date the planner holds counts by its workout day.
        imported.remove(day);
        points << Point{day, row.value(1).toInt()};
    }
    // Only dates without a planner point are left in the map by now.
    for (auto [day, weight] : imported.asKeyValueRange())
        points << Point{day, weight};
    // The imported days were appended behind the planner's, so the list has to be put back in date
    // order.
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.day < b.day; });
    return points;
}

bool isTimed(const Tdm1& store, int exerciseId)
{
    const auto row = store.selectFirst(QStringLiteral("SELECT Weight FROM Workouts WHERE ID = ?"), {exerciseId});
    // A stored weight of -1 marks a timed exercise. An unknown ID gives false.
    return row && row->value(0).toInt() == -1;
}

QList<Point> steps(const QList<Point>& points)
{
    QList<Point> line;
    for (const Point& point : points) {
        // Before a change of weight, the old weight is repeated on the new day, so the line runs
        // level and then jumps. Weights 100, 100, 110 on days 1, 2, 3 give 100 on day 1, 100 on
        // day 2, then 100 and 110 on day 3.
        if (!line.isEmpty() && line.constLast().weight != point.weight)
            line << Point{point.day, line.constLast().weight};
        line << point;
    }
    return line;
}

}
