#pragma once

#include <QCoreApplication>
#include <QString>

#include <cmath>

// Weights are stored as whole pounds, since every rule and weight step works
// in pounds; the user may see and type them in kilograms ("Show Weights in
// Kilograms", kept in options.ini as [Units] Kilograms=1). A shown kilogram
// weight is the pounds × 0.45359237 to the nearest 0.5 kg; a typed one is
// stored as the nearest whole pound, so a multiple of 0.5 kg typed shows the
// same number again:
//
//   stored pounds   5 ->   2.5 kg      typed kg  20   ->  44 lb ->  20 kg
//   stored pounds  16 ->   7.5 kg      typed kg  22.5 ->  50 lb ->  22.5 kg
//   stored pounds 250 -> 113.5 kg      typed kg 113.5 -> 250 lb -> 113.5 kg
//
// Pounds -> kg -> pounds is not stable (5 lb shows 2.5 kg, which is 6 lb;
// 23 of 1..250 come back different), so an editor left as shown keeps the
// pounds it came from. The stored 1 (no starting weight yet) shows as "1" in
// either unit.
enum class WeightUnit { pounds, kilograms };

namespace WeightUnits {

// The unit in force: options.ini, pounds when missing.
WeightUnit chosen();
// Throws AppError when options.ini cannot be written.
void choose(WeightUnit unit);

inline constexpr double kilogramsPerPound = 0.45359237;

// Inline, so the chart module, which links none of the program, draws in the unit too.
inline double kilogramsOf(int pounds)
{
    return std::round(pounds * kilogramsPerPound * 2) / 2;
}
int poundsOf(double kilograms);

// The number shown for `pounds`: "104" or "47", "47.5".
inline double shownValue(int pounds, WeightUnit unit)
{
    constexpr int noStartingWeight = 1;
    if (unit == WeightUnit::pounds || pounds == noStartingWeight)
        return pounds;
    return kilogramsOf(pounds);
}
QString shownNumber(int pounds, WeightUnit unit);
// The pounds to store for `shown` typed in an editor that started at
// `originalPounds`: the original when the editor still shows it.
int storedPounds(double shown, WeightUnit unit, int originalPounds);

// "lbs" or "kg", as the language in force writes them; never in files.
inline QString unitName(WeightUnit unit)
{
    return unit == WeightUnit::kilograms ? QCoreApplication::translate("WeightUnits", "kg")
                                         : QCoreApplication::translate("WeightUnits", "lbs");
}

}
