#include "MealEntry.h"

#include "NumberFormat.h"

namespace {

const QChar bar = QLatin1Char('|');

}

MealEntry MealEntry::make(const QString& description, double calories, const QString& code)
{
    return {description, NumberFormat::generalDecimal(calories), code};
}

MealEntry MealEntry::parse(const QString& line)
{
    const qsizetype first = line.indexOf(bar);
    if (first < 0)
        return {line, {}, {}};
    const qsizetype second = line.indexOf(bar, first + 1);
    if (second < 0)
        return {line.left(first), line.mid(first + 1), {}};
    return {line.left(first), line.mid(first + 1, second - first - 1), line.mid(second + 1)};
}

QString MealEntry::line() const
{
    return description + bar + calories + bar + code;
}

double MealEntry::caloriesValue() const
{
    return NumberFormat::toDouble(calories);
}

double portionCalories(const QString& portionText, const QString& energyText)
{
    const double energy = NumberFormat::toDouble(energyText);
    const double grams = NumberFormat::toDouble(portionText);
    return grams / 100.0 * energy;
}
