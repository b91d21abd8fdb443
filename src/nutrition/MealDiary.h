#pragma once

#include "MealEntry.h"

#include <QDate>
#include <QList>

#include <array>

class Tdm1;

// The four meal lists of one diary day, in the order of Meals::all, as the
// calorie counter holds them until they are saved.
class DayMeals {
public:
    const QList<MealEntry>& entries(int meal) const { return m_lists.at(meal); }
    void append(int meal, MealEntry entry) { m_lists.at(meal).append(std::move(entry)); }
    void removeAt(int meal, int index) { m_lists.at(meal).removeAt(index); }

    // The sum of every entry's calories field. Summed afresh each time, so
    // removing an entry brings the total back exactly where it was before it
    // was added. Throws AppError for a calories field that is no number.
    double total() const;
    // The calories of one meal, summed as total() is.
    double mealTotal(int meal) const;
    // The day's grams of each macro nutrient; a sum with an unknown part is incomplete.
    MacroSums macros() const;
    // Whether `entry` added to `meal` leaves the meal's and the day's totals
    // numbers: two portions that are each below the largest number can sum
    // beyond it.
    bool keepsTotalsFinite(int meal, const MealEntry& entry) const;

    bool operator==(const DayMeals&) const = default;

private:
    std::array<QList<MealEntry>, 4> m_lists;
};

// The food diary table CalCounter, one diary day at a time. Functions over
// the store; they know no window. Store errors are thrown as AppError.
namespace MealDiary {

// The day's rows of each meal type, in stored order, as meal entries: the
// stored description, the calories in the general decimal form and the code
// as the stored number (so "01001" comes back as "1001"), the grams and the
// food's macros (a hidden food of the user's own included). Rows of any
// other type are left out.
DayMeals load(const Tdm1& store, QDate day);

// Replaces the day's rows of all four meal types with the lists' entries,
// top to bottom, with their grams, in one transaction: on an error the day stays as it was.
// An empty list clears its meal for the day. Throws the conversion error for
// an entry whose calories or code is no number, before anything is written.
void save(Tdm1& store, QDate day, const DayMeals& meals);

}
