/*
 * Reads an exercise's recorded weights from the store and shapes them for a line chart. ofExercise
 * gives at most one point per day, and steps turns such a list into a staircase.
 */
#include "WeightHistory.h"

#include "data1.h"

#include <QSqlRecord>

namespace WeightHistory {

QList<Point> ofExercise(const Tdm1& store, int exerciseId)
{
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
        // The query sorts by date, so a repeated day directly follows its first point and
        // comparing with the last one is enough. Rows whose date does not parse are skipped.
        if (!day.isValid() || (!points.isEmpty() && points.constLast().day == day))
            continue;
        points << Point{day, row.value(1).toInt()};
    }
    return points;
}

bool isTimed(const Tdm1& store, int exerciseId)
{
    // An unknown ID gives false, and so does a NULL weight, which reads as 0.
    const auto row = store.selectFirst(QStringLiteral("SELECT Weight FROM Workouts WHERE ID = ?"), {exerciseId});
    return row && row->value(0).toInt() == -1;
}

QList<Point> steps(const QList<Point>& points)
{
    QList<Point> line;
    for (const Point& point : points) {
        // The extra point carries the old weight to the new day, making the change vertical. Equal
        // neighbours and the first point need none.
        if (!line.isEmpty() && line.constLast().weight != point.weight)
            line << Point{point.day, line.constLast().weight};
        line << point;
    }
    return line;
}

}
