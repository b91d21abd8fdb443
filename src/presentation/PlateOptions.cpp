/*
 * Builds the bar and plates for a weight unit by starting from the default set and overwriting
 * only what options.ini gives. Both public functions go through setInFile, so the set in use and
 * the message about a refused one follow the same checks. Nothing is kept between calls: each call
 * makes its own IniFile. The pounds and kilogram sets are judged apart, so a refused one leaves
 * the other in force.
 */
#include "PlateOptions.h"

#include "IniFile.h"
#include "ProgramFolder.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

const QString section = QStringLiteral("Plates");
constexpr double heaviestBarPounds = 1000;
// Both limits are in pounds; inUnit converts them before a kilogram weight is compared, so 100 lb
// becomes about 45.4 kg.
constexpr double heaviestPlatePounds = 100;

double inUnit(double pounds, WeightUnit unit)
{
    return unit == WeightUnit::kilograms ? pounds * WeightUnits::kilogramsPerPound : pounds;
}

// Empty text is no number either, so a trailing comma as in "45,35," leaves an empty last piece
// and refuses the whole set.
std::optional<double> weightOf(const QString& text)
{
    bool isNumber = false;
    const double weight = text.trimmed().toDouble(&isNumber);
    return isNumber ? std::optional(weight) : std::nullopt;
}

// The set options.ini gives for `unit`, nullopt when it is refused.
std::optional<PlateLoading::PlateSet> setInFile(WeightUnit unit)
{
    const IniFile options(ProgramFolder::file(QStringLiteral("options.ini")));
    const bool isKilograms = unit == WeightUnit::kilograms;
    PlateLoading::PlateSet set = PlateLoading::defaultSet(unit);
    const QString barText = options.readString(section, isKilograms ? QStringLiteral("BarKg") : QStringLiteral("Bar"));
    if (!barText.isEmpty()) {
        const auto bar = weightOf(barText);
        if (!bar || *bar < 0 || *bar > inUnit(heaviestBarPounds, unit))
            return std::nullopt;
        set.bar = *bar;
    }
    const QString platesText =
        options.readString(section, isKilograms ? QStringLiteral("PlatesKg") : QStringLiteral("Plates"));
    if (!platesText.isEmpty()) {
        set.plates.clear();
        for (const QString& text : platesText.split(QLatin1Char(','))) {
            const auto plate = weightOf(text);
            if (!plate || *plate <= 0 || *plate > inUnit(heaviestPlatePounds, unit))
                return std::nullopt;
            set.plates << *plate;
        }
        // The file may list plates in any order, but PlateSet promises heaviest first. Repeated
        // weights stay in the list.
        std::sort(set.plates.begin(), set.plates.end(), std::greater<>());
    }
    return set;
}

}

namespace PlateOptions {

PlateLoading::PlateSet chosenSet(WeightUnit unit)
{
    return setInFile(unit).value_or(PlateLoading::defaultSet(unit));
}

QString problem()
{
    // Both units are checked, whichever is in use.
    if (setInFile(WeightUnit::pounds) && setInFile(WeightUnit::kilograms))
        return {};
    return QCoreApplication::translate("PlateOptions",
                                       "The bar or plates in options.ini are not usable (a plate must weigh more than "
                                       "0 and at most 100 lb, a bar at most 1,000 lb): the default bar and plates "
                                       "are used.");
}

}
