#include "MealEntry.h"

#include "AppError.h"
#include "NumberFormat.h"

#include <cmath>

namespace {

const QChar bar = QLatin1Char('|');

// The largest number the general decimal form writes that still reads back
// as one: the largest double, cut to 15 significant digits.
constexpr double largestWritten = 1.79769313486231e308;

}

MealEntry MealEntry::make(const QString& description, double calories, const QString& code)
{
    return {description, NumberFormat::generalDecimal(calories), code, {}, {}};
}

MealEntry MealEntry::parse(const QString& line)
{
    const qsizetype first = line.indexOf(bar);
    if (first < 0)
        return {line, {}, {}, {}, {}};
    const qsizetype second = line.indexOf(bar, first + 1);
    if (second < 0)
        return {line.left(first), line.mid(first + 1), {}, {}, {}};
    return {line.left(first), line.mid(first + 1, second - first - 1), line.mid(second + 1), {}, {}};
}

QString MealEntry::line() const
{
    return description + bar + calories + bar + code;
}

double MealEntry::caloriesValue() const
{
    return NumberFormat::toDouble(calories);
}

std::optional<double> MealEntry::nutrientGrams(Macros::Nutrient nutrient) const
{
    const std::optional<double> perHundred = perHundredGrams.at(nutrient);
    if (!grams || !perHundred)
        return std::nullopt;
    return *grams / 100.0 * *perHundred;
}

double portionCalories(const QString& portionText, const QString& energyText)
{
    const double energy = NumberFormat::toDouble(energyText);
    const double grams = NumberFormat::toDouble(portionText);
    const double calories = grams / 100.0 * energy;
    // Calories the meal list could not read back would stop its total.
    if (std::fabs(calories) > largestWritten)
        throw NumberFormat::invalidFloat(portionText);
    return calories;
}
