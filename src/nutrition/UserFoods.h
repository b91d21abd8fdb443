#pragma once

#include <QString>

#include <array>

class Tdm1;

// The user's own foods, table UserFoods: per 100 g as typed into the food
// window, checked before anything is stored. A food's diary number
// (Item_Code) is the negative of its key, which is never reused. Functions
// over the store; they know no window. Errors are thrown as AppError.
namespace UserFoods {

struct Field {
    QString caption;  // names the field in the window and in its errors
    QString column;
    double limit;     // per 100 g
};

// Energy, protein, fat, carbohydrate, fibre, sugars, in the window's order.
const std::array<Field, 6>& fields();

// A food as typed: the texts of the window's boxes.
struct Entered {
    QString name;
    std::array<QString, 6> values;
    QString servingDescription;  // "1 slice"; empty with its grams for none
    QString servingGrams;

    bool operator==(const Entered&) const = default;
};

// Stores a new food and returns its diary number (-1, -2, ...). Refuses,
// naming the field, an empty name or one with "|" (a meal line is split at
// its bars), a value that is empty, negative, not finite or absurd (energy
// over 1000 kcal, a nutrient over 100 g), a serving with only one half or
// grams outside 0 to 5000.
int add(Tdm1& store, const Entered& food);
// Replaces a food's values, checked as add() does.
void change(Tdm1& store, int code, const Entered& food);
// The food as stored, in texts for the window.
Entered read(const Tdm1& store, int code);
// Hides the food from the search; the diary keeps its rows and macros.
void hide(Tdm1& store, int code);

}
