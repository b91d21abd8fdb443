/*
 * Reads and writes the user's settings in options.ini in the program folder, one function pair for
 * each switch and one for nutrition values by key. No value is kept here between calls: each goes
 * through a new IniFile.
 */
#include "ProgramOptions.h"

#include "IniFile.h"
#include "ProgramFolder.h"

namespace {

IniFile optionsFile()
{
    return IniFile(ProgramFolder::file(QStringLiteral("options.ini")));
}

// Reader and setter share these names; renaming one would orphan the values users have already
// stored.
const QString progression = QStringLiteral("Progression");
const QString raiseWithoutRestKey = QStringLiteral("RaiseWithoutRest");
const QString units = QStringLiteral("Units");
const QString kilogramsKey = QStringLiteral("Kilograms");
const QString nutrition = QStringLiteral("Nutrition");
const QString showMacrosKey = QStringLiteral("ShowMacros");

}

namespace ProgramOptions {

bool raiseWithoutRest()
{
    return optionsFile().readBool(progression, raiseWithoutRestKey, false);
}

void setRaiseWithoutRest(bool isOn)
{
    optionsFile().writeBool(progression, raiseWithoutRestKey, isOn);
}

bool kilograms()
{
    return optionsFile().readBool(units, kilogramsKey, false);
}

void setKilograms(bool isOn)
{
    optionsFile().writeBool(units, kilogramsKey, isOn);
}

bool showMacros()
{
    return optionsFile().readBool(nutrition, showMacrosKey, false);
}

void setShowMacros(bool isOn)
{
    optionsFile().writeBool(nutrition, showMacrosKey, isOn);
}

QString nutritionValue(const QString& key)
{
    // The key shares its section with ShowMacros, so callers must not use that name for a value of
    // their own.
    return optionsFile().readString(nutrition, key);
}

void setNutritionValue(const QString& key, const QString& value)
{
    optionsFile().writeString(nutrition, key, value);
}

}
