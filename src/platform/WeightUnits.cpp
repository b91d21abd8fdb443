/*
 * Keeps the chosen unit as one kilograms flag in ProgramOptions and turns shown weights into whole
 * pounds and stored pounds into shown text.
 */
#include "WeightUnits.h"

#include "ProgramOptions.h"

#include <cmath>

namespace WeightUnits {

WeightUnit chosen()
{
    return ProgramOptions::kilograms() ? WeightUnit::kilograms : WeightUnit::pounds;
}

void choose(WeightUnit unit)
{
    ProgramOptions::setKilograms(unit == WeightUnit::kilograms);
}

int poundsOf(double kilograms)
{
    return int(std::lround(kilograms / kilogramsPerPound));
}

QString shownNumber(int pounds, WeightUnit unit)
{
    return QString::number(shownValue(pounds, unit));
}

int storedPounds(double shown, WeightUnit unit, int originalPounds)
{
    // Halves are exact in a double, so == is reliable here: 2.5 against 5 lb gives back 5, where
    // converting would give 6.
    if (shown == shownValue(originalPounds, unit))
        return originalPounds;
    return unit == WeightUnit::kilograms ? poundsOf(shown) : int(std::lround(shown));
}

}
