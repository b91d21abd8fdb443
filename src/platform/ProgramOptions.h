#pragma once

#include <QString>

// The user's choices beyond the classic program, kept in options.ini in the
// program folder (settings.ini is not used: its mere existence turns the
// splash off):
//
//   [Progression]
//   RaiseWithoutRest=1
//   [Units]
//   Kilograms=1
//   [Nutrition]
//   ShowMacros=1
//   CalorieGoal=2000
//
// A missing file or key means the classic behaviour.
namespace ProgramOptions {

bool raiseWithoutRest();
// Throws AppError when the file cannot be written.
void setRaiseWithoutRest(bool isOn);

bool kilograms();
// Throws AppError when the file cannot be written.
void setKilograms(bool isOn);

bool showMacros();
// Throws AppError when the file cannot be written.
void setShowMacros(bool isOn);

// A value of the [Nutrition] section as written; empty when missing.
QString nutritionValue(const QString& key);
// Throws AppError when the file cannot be written.
void setNutritionValue(const QString& key, const QString& value);

}
