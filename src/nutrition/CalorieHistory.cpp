#include "CalorieHistory.h"

#include "MealEntry.h"
#include "data1.h"

#include <QSqlQuery>

namespace {

constexpr int historyMacros = 3;

// One sum per meal type; SUM over no row is NULL, an empty cell. With
// macros, each macro's sum and the count of its rows of unknown grams.
QString historySql(CalorieHistory::WithMacros withMacros)
{
    QString sql = QStringLiteral("SELECT Itemdate");
    for (std::size_t meal = 0; meal < Meals::all.size(); ++meal)
        sql += QStringLiteral(", SUM(Calories) FILTER (WHERE Type = ?)");
    if (withMacros == CalorieHistory::WithMacros::no)
        return sql + QStringLiteral(" FROM CalCounter GROUP BY Itemdate ORDER BY Itemdate");
    for (int nutrient = 0; nutrient < historyMacros; ++nutrient) {
        const QString grams = QStringLiteral("Grams * %1 / 100.0").arg(Macros::diaryFoodColumn(Macros::columns[nutrient]));
        sql += QStringLiteral(", TOTAL(%1), COUNT(*) - COUNT(%1)").arg(grams);
    }
    return sql + QStringLiteral(" FROM CalCounter") + Macros::diaryFoodJoins + QStringLiteral("GROUP BY Itemdate ORDER BY Itemdate");
}

}

QList<CalorieHistory::Day> CalorieHistory::read(const Tdm1& store, WithMacros withMacros)
{
    QVariantList types;
    for (const Meals::Meal& meal : Meals::all)
        types << meal.type;
    // Read row by row: a record per day would cost as much as the query on a long diary.
    QList<Day> days;
    store.forEachRow(historySql(withMacros), types, [&days, withMacros](const QSqlQuery& row) {
        Day day{QDate::fromString(row.value(0).toString(), Qt::ISODate), {}, 0.0, {}};
        for (std::size_t meal = 0; meal < Meals::all.size(); ++meal) {
            const QVariant sum = row.value(static_cast<int>(meal) + 1);
            if (sum.isNull())
                continue;
            day.meals[meal] = sum.toDouble();
            day.total += sum.toDouble();
        }
        const int firstMacro = 1 + int(Meals::all.size());
        for (int nutrient = 0; withMacros == WithMacros::yes && nutrient < historyMacros; ++nutrient)
            day.macros[nutrient] = {row.value(firstMacro + 2 * nutrient).toDouble(), row.value(firstMacro + 2 * nutrient + 1).toInt() == 0};
        days << day;
    });
    return days;
}
