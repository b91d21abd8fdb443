#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <optional>

// The nutrients the counter sums beside the calories, in grams, in this order.
namespace Macros {

enum Nutrient { protein, fat, carbohydrate, fibre };
inline constexpr int count = 4;

// Their columns of NFDB (and of UserFoods and FoodList).
inline const std::array<QString, count> columns{QStringLiteral("Protein"), QStringLiteral("Lipd_Tot"),
                                                QStringLiteral("Carbohydrt"), QStringLiteral("Fiber_TD")};

// Joins each CalCounter row to its food, shipped or the user's own (a
// hidden one too), through the indexes of both.
inline const QString diaryFoodJoins = QStringLiteral(
    " LEFT JOIN NFDB ON CAST(NFDB.NDB_No AS INTEGER) = CalCounter.Item_Code"
    " LEFT JOIN UserFoods ON UserFoods.FoodID = -CalCounter.Item_Code ");

// A column of the food joined by diaryFoodJoins; the codes of the two never meet.
inline QString diaryFoodColumn(const QString& column)
{
    return QStringLiteral("COALESCE(UserFoods.%1, NFDB.%1)").arg(column);
}

// Per 100 g of a food; nullopt where the food has no value.
using PerHundredGrams = std::array<std::optional<double>, count>;

}

// A sum of grams that knows whether every part of it was known: an unknown
// part makes it incomplete, never counts as 0.
struct NutrientSum {
    double grams = 0.0;
    bool complete = true;

    void add(std::optional<double> part)
    {
        if (part)
            grams += *part;
        else
            complete = false;
    }
    bool operator==(const NutrientSum&) const = default;
};

using MacroSums = std::array<NutrientSum, Macros::count>;

// A stored number; NULL is unknown.
inline std::optional<double> storedValue(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

// A sum as the pages show it, to 0.01 g in the general decimal form:
//   {12.5, complete} -> "12.5"   {12.5, incomplete} -> "12.5+"   {11.51762, complete} -> "11.52"
QString sumText(const NutrientSum& sum);
