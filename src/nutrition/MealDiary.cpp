/*
 * Moves one diary day between the CalCounter table and four in-memory meal lists, and sums those
 * lists. The position of a meal in Meals::all is its list index everywhere, and its type text is
 * what the table stores. load() sorts rows into lists by that text; save() flattens the lists
 * again and replaces the day. Sums are worked out from the entries on every call, with no cached
 * total to keep in step.
 */
#include "MealDiary.h"

#include "NumberFormat.h"
#include "data1.h"

#include <QSqlRecord>

#include <cmath>

namespace {

// The match is exact, case included: "LUNCH" gives 1, "Lunch" gives -1.
int mealOfType(const QString& type)
{
    for (std::size_t meal = 0; meal < Meals::all.size(); ++meal) {
        if (Meals::all[meal].type == type)
            return static_cast<int>(meal);
    }
    return -1;
}

// One row to insert, its values converted before the first write.
struct DiaryRow {
    QString description;
    int code;
    double calories;
    QVariant grams;
    QString type;
};

// Takes a starting sum so that total() can carry one running sum through all four lists.
double summed(const QList<MealEntry>& entries, double sum)
{
    for (const MealEntry& entry : entries)
        sum += entry.caloriesValue();
    return sum;
}

// Every text is converted here, so an entry that is no number throws before save() opens its
// transaction.
QList<DiaryRow> diaryRows(const DayMeals& meals)
{
    QList<DiaryRow> rows;
    for (std::size_t meal = 0; meal < Meals::all.size(); ++meal) {
        for (const MealEntry& entry : meals.entries(static_cast<int>(meal)))
            rows << DiaryRow{entry.description, NumberFormat::toInteger(entry.code), entry.caloriesValue(),
                             entry.grams ? QVariant(*entry.grams) : QVariant(), Meals::all[meal].type};
    }
    return rows;
}

}

double DayMeals::total() const
{
    double sum = 0.0;
    for (const QList<MealEntry>& list : m_lists)
        sum = summed(list, sum);
    return sum;
}

double DayMeals::mealTotal(int meal) const
{
    return summed(entries(meal), 0.0);
}

MacroSums DayMeals::macros() const
{
    // Starts as complete zeros, so an empty day is a known 0. Portions of 15 g and an unknown
    // amount give 15, incomplete.
    MacroSums sums;
    for (const QList<MealEntry>& list : m_lists) {
        for (const MealEntry& entry : list) {
            for (int nutrient = 0; nutrient < Macros::count; ++nutrient)
                sums[nutrient].add(entry.nutrientGrams(Macros::Nutrient(nutrient)));
        }
    }
    return sums;
}

bool DayMeals::keepsTotalsFinite(int meal, const MealEntry& entry) const
{
    // Tried on a copy, so this day is unchanged whatever the answer. Both sums are needed: 1e308
    // in each of two meals leaves either meal finite, yet the day overflows to infinity.
    DayMeals added = *this;
    added.append(meal, entry);
    return std::isfinite(summed(added.entries(meal), 0.0)) && std::isfinite(added.total());
}

DayMeals MealDiary::load(const Tdm1& store, QDate day)
{
    DayMeals meals;
    QString sql = QStringLiteral("SELECT Type, Item_Desc, Calories, Item_Code, Grams");
    // These columns follow the five fixed ones in Macros::columns order, which is why they are
    // read back below at 5 + nutrient.
    for (const QString& column : Macros::columns)
        sql += QStringLiteral(", ") + Macros::diaryFoodColumn(column);
    sql += QStringLiteral(" FROM CalCounter") + Macros::diaryFoodJoins + QStringLiteral("WHERE Itemdate = ? ORDER BY ItemID");
    const QList<QSqlRecord> rows = store.select(sql, {storeDate(day)});
    for (const QSqlRecord& row : rows) {
        const int meal = mealOfType(row.value(0).toString());
        if (meal < 0)
            continue;
        MealEntry entry = MealEntry::make(row.value(1).toString(), row.value(2).toDouble(), row.value(3).toString());
        entry.grams = storedValue(row.value(4));
        for (int nutrient = 0; nutrient < Macros::count; ++nutrient)
            entry.perHundredGrams[nutrient] = storedValue(row.value(5 + nutrient));
        meals.append(meal, std::move(entry));
    }
    return meals;
}

void MealDiary::save(Tdm1& store, QDate day, const DayMeals& meals)
{
    const QList<DiaryRow> rows = diaryRows(meals);
    const QString itemDate = storeDate(day);
    StoreTransaction transaction(store);
    // Deletes by meal type rather than by day alone, so rows of other types, which load() skips,
    // survive a save.
    for (const Meals::Meal& meal : Meals::all)
        store.execute(QStringLiteral("DELETE FROM CalCounter WHERE Itemdate = ? AND Type = ?"), {itemDate, meal.type});
    for (const DiaryRow& row : rows) {
        store.insert(
            QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Grams, Type) VALUES (?, ?, ?, ?, ?, ?)"),
            {itemDate, row.description, row.code, row.calories, row.grams, row.type});
    }
    transaction.commit();
}
