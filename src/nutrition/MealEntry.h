#pragma once

#include "Macros.h"

#include <QCoreApplication>
#include <QString>


#include <array>

// The four meals of a diary day, always visited in this order.
namespace Meals {

struct Meal {
    QString caption;  // above its list: "Breakfast", in English
    QString type;     // CalCounter.Type: "BREAKFAST"

    // The caption in the language in force.
    QString shownCaption() const { return QCoreApplication::translate("Meals", caption.toUtf8().constData()); }
};

inline const std::array<Meal, 4> all{{
    {QStringLiteral(QT_TRANSLATE_NOOP("Meals", "Breakfast")), QStringLiteral("BREAKFAST")},
    {QStringLiteral(QT_TRANSLATE_NOOP("Meals", "Lunch")), QStringLiteral("LUNCH")},
    {QStringLiteral(QT_TRANSLATE_NOOP("Meals", "Dinner")), QStringLiteral("DINNER")},
    {QStringLiteral(QT_TRANSLATE_NOOP("Meals", "Snacks")), QStringLiteral("SNACKS")},
}};

}

// One line of a meal list: description, calories and food code joined by
// "|", the calories in the general decimal form. Fields are found by the
// first and second bar, so the code is everything after the second one:
//   "Butter, salted|1075.5|01001"  -> "Butter, salted", "1075.5", "01001"
//   "Cheese, brick|16.665|1004"    -> "Cheese, brick", "16.665", "1004"
//   "Milk|0|1077|x"                -> "Milk", "0", "1077|x"
//   "no bars"                      -> "no bars", "", ""
// Beside the line, an entry knows its portion in grams (unknown for an old
// row of a food without energy) and its food's macros per 100 g.
struct MealEntry {
    QString description;
    QString calories;
    QString code;
    std::optional<double> grams;
    Macros::PerHundredGrams perHundredGrams{};

    static MealEntry make(const QString& description, double calories, const QString& code);
    static MealEntry parse(const QString& line);
    QString line() const;
    // The calories field as a number; throws AppError for a field that is none.
    double caloriesValue() const;
    // The portion's grams of `nutrient`; nullopt when the grams or the food's value are unknown.
    std::optional<double> nutrientGrams(Macros::Nutrient nutrient) const;

    bool operator==(const MealEntry&) const = default;
};

// The calories of a portion: grams / 100 x the energy the nutrient panel
// shows, read back as a number. Throws the conversion error when either text
// is not a number (an empty energy box included), or names the portion when
// the calories are too large to be a number:
//   "150", "717.00" -> 1075.5    "50", "33.33" -> 16.665    "abc" -> error
//   "1e308", "717.00" -> "'1e308' is not a valid floating point value"
double portionCalories(const QString& portionText, const QString& energyText);
