#include "WeightUnits.h"

#include "ProgramOptions.h"

#include <cmath>

namespace {

constexpr double kilogramsPerPound = 0.45359237;
constexpr int noStartingWeight = 1;

}

namespace WeightUnits {

WeightUnit chosen()
{
    return ProgramOptions::kilograms() ? WeightUnit::kilograms : WeightUnit::pounds;
}

void choose(WeightUnit unit)
{
    ProgramOptions::setKilograms(unit == WeightUnit::kilograms);
}

double kilogramsOf(int pounds)
{
    return std::round(pounds * kilogramsPerPound * 2) / 2;
}

int poundsOf(double kilograms)
{
    return int(std::lround(kilograms / kilogramsPerPound));
}

double shownValue(int pounds, WeightUnit unit)
{
    if (unit == WeightUnit::pounds || pounds == noStartingWeight)
        return pounds;
    return kilogramsOf(pounds);
}

QString shownNumber(int pounds, WeightUnit unit)
{
    return QString::number(shownValue(pounds, unit));
}

int storedPounds(double shown, WeightUnit unit, int originalPounds)
{
    if (shown == shownValue(originalPounds, unit))
        return originalPounds;
    return unit == WeightUnit::kilograms ? poundsOf(shown) : int(std::lround(shown));
}

QString unitName(WeightUnit unit)
{
    return unit == WeightUnit::kilograms ? QStringLiteral("kg") : QStringLiteral("lbs");
}

}
