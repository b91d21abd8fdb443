/*
 * Loads, saves and checks the daily goals. Typed texts become goals through fromGrams or
 * fromShares, which throw at the first bad field, so a caller gets a complete set or none. The
 * macro arrays share the order protein, fat, carbohydrate and are walked with one index;
 * reordering one of them would mix up keys, captions and calorie factors.
 */
#include "DailyGoals.h"

#include "AppError.h"
#include "EnteredValue.h"
#include "NumberFormat.h"
#include "ProgramOptions.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const QString caloriesKey = QStringLiteral("CalorieGoal");
const std::array<QString, 3> gramKeys{QStringLiteral("ProteinGoal"), QStringLiteral("FatGoal"), QStringLiteral("CarbohydrateGoal")};

std::array<QString, 3> macroCaptions(const QString& unit)
{
    return {QCoreApplication::translate("DailyGoals", "Protein (%1)").arg(unit),
            QCoreApplication::translate("DailyGoals", "Fat (%1)").arg(unit),
            QCoreApplication::translate("DailyGoals", "Carbohydrate (%1)").arg(unit)};
}

std::optional<double> storedGoal(const QString& key)
{
    return NumberFormat::parseDouble(ProgramOptions::nutritionValue(key));
}

void saveGoal(const QString& key, std::optional<double> goal)
{
    // An unset goal is passed on too, as an empty text, so clearing a goal is not skipped when
    // saving.
    ProgramOptions::setNutritionValue(key, goal ? NumberFormat::generalDecimal(*goal) : QString());
}

std::optional<double> calorieGoal(const QString& text)
{
    return optionalEnteredValue(text, QCoreApplication::translate("DailyGoals", "Calorie goal (kcal)"),
                                DailyGoals::largestCalories, true);
}

}

bool DailyGoals::any() const
{
    // Tests whether a goal is present, not its value: a goal of 0 g counts.
    return calories || grams[0] || grams[1] || grams[2];
}

DailyGoals DailyGoals::load()
{
    DailyGoals goals;
    goals.calories = storedGoal(caloriesKey);
    for (std::size_t i = 0; i < gramKeys.size(); ++i)
        goals.grams[i] = storedGoal(gramKeys[i]);
    return goals;
}

void DailyGoals::save() const
{
    saveGoal(caloriesKey, calories);
    for (std::size_t i = 0; i < gramKeys.size(); ++i)
        saveGoal(gramKeys[i], grams[i]);
}

DailyGoals DailyGoals::fromGrams(const QString& calories, const std::array<QString, 3>& grams)
{
    DailyGoals goals{calorieGoal(calories), {}};
    const std::array<QString, 3> captions = macroCaptions(QCoreApplication::translate("DailyGoals", "g"));
    // The gram limits follow from 10,000 kcal: 2500 g for protein and carbohydrate, about 1111 g
    // for fat.
    for (std::size_t i = 0; i < grams.size(); ++i)
        goals.grams[i] = optionalEnteredValue(grams[i], captions[i], largestCalories / kcalPerGram[i], true);
    return goals;
}

DailyGoals DailyGoals::fromShares(const QString& calories, const std::array<QString, 3>& percents)
{
    DailyGoals goals{calorieGoal(calories), {}};
    if (!goals.calories)
        throw AppError(
            QCoreApplication::translate("DailyGoals", "Calorie goal (kcal) is needed for goals as shares of it."));
    const std::array<QString, 3> captions = macroCaptions(QStringLiteral("%"));
    double sum = 0.0;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        // Unlike in fromGrams, a share of 0 is accepted and an empty text is refused.
        const double share = enteredValue(percents[i], captions[i], 100.0);
        sum += share;
        // With 2000 kcal and shares of 30, 30 and 40 this gives 150 g, about 66.7 g and 200 g.
        goals.grams[i] = *goals.calories * share / 100.0 / kcalPerGram[i];
    }
    // The tolerance absorbs rounding in the sum; 33.3 three times makes 99.9 and is refused.
    if (std::fabs(sum - 100.0) > 1e-9)
        throw AppError(QCoreApplication::translate("DailyGoals", "The shares add up to %1 %, not 100 %.")
                           .arg(NumberFormat::generalDecimal(sum)));
    return goals;
}
