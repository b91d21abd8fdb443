#pragma once

#include "Macros.h"

#include <QDate>
#include <QList>

#include <array>
#include <optional>

class Tdm1;

// The calorie history: for every day with saved diary rows, the calories of
// each meal and the day's total. Reads CalCounter and changes nothing; knows
// no window. Store errors are thrown as AppError.
namespace CalorieHistory {

struct Day {
    QDate day;
    // Per meal in the order of Meals::all; nullopt when the day has no row
    // of that meal.
    std::array<std::optional<double>, 4> meals;
    double total = 0.0;  // of the meals that have rows; 0 when none has
    // Protein, fat and carbohydrate of the day's rows, when read with them.
    std::array<NutrientSum, 3> macros{};
};

enum class WithMacros { no, yes };

// Every distinct diary day in calendar order, also a day whose rows are all
// of some other type (its meals are all empty). One grouped query over the
// diary, so ten years of it read in a few milliseconds.
// With macros, each row's food is joined through its index.
QList<Day> read(const Tdm1& store, WithMacros withMacros = WithMacros::no);

}
