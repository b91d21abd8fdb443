#include "CalorieHistory.h"

#include "MealEntry.h"
#include "data1.h"

#include <QSqlQuery>

namespace {

// One sum per meal type; SUM over no row is NULL, an empty cell.
QString historySql()
{
    QString sql = QStringLiteral("SELECT Itemdate");
    for (std::size_t meal = 0; meal < Meals::all.size(); ++meal)
        sql += QStringLiteral(", SUM(Calories) FILTER (WHERE Type = ?)");
    return sql + QStringLiteral(" FROM CalCounter GROUP BY Itemdate ORDER BY Itemdate");
}

}

QList<CalorieHistory::Day> CalorieHistory::read(const Tdm1& store)
{
    QVariantList types;
    for (const Meals::Meal& meal : Meals::all)
        types << meal.type;
    // Read row by row: a record per day would cost as much as the query on a long diary.
    QList<Day> days;
    store.forEachRow(historySql(), types, [&days](const QSqlQuery& row) {
        Day day{QDate::fromString(row.value(0).toString(), Qt::ISODate), {}, 0.0};
        for (std::size_t meal = 0; meal < Meals::all.size(); ++meal) {
            const QVariant sum = row.value(static_cast<int>(meal) + 1);
            if (sum.isNull())
                continue;
            day.meals[meal] = sum.toDouble();
            day.total += sum.toDouble();
        }
        days << day;
    });
    return days;
}
