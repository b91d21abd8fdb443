/*
 * Reads and writes two yes/no choices, each under its own section and key. Nothing is cached: each
 * call builds the file's path anew, so it follows ProgramFolder::setPath() and sees edits made to
 * the file meanwhile.
 */
#include "ProgramOptions.h"

#include "IniFile.h"
#include "ProgramFolder.h"

namespace {

IniFile optionsFile()
{
    return IniFile(ProgramFolder::file(QStringLiteral("options.ini")));
}

const QString progression = QStringLiteral("Progression");
const QString raiseWithoutRestKey = QStringLiteral("RaiseWithoutRest");
const QString units = QStringLiteral("Units");
const QString kilogramsKey = QStringLiteral("Kilograms");

}

namespace ProgramOptions {

bool raiseWithoutRest()
{
    // The last argument is the answer when the key is absent.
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

}
