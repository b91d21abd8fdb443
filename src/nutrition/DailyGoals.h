#pragma once

#include <QString>

#include <array>
#include <optional>

// The user's daily goals, kept in options.ini's [Nutrition] section: a
// calorie goal and protein, fat and carbohydrate goals in grams, each
// optional. With no goal set, the pages show nothing of goals.
struct DailyGoals {
    static constexpr double largestCalories = 10000.0;
    // The calories of a gram of protein, fat and carbohydrate.
    static constexpr std::array<double, 3> kcalPerGram{4.0, 9.0, 4.0};

    std::optional<double> calories;
    std::array<std::optional<double>, 3> grams{};  // protein, fat, carbohydrate

    bool any() const;
    bool operator==(const DailyGoals&) const = default;

    static DailyGoals load();
    // Throws AppError when options.ini cannot be written.
    void save() const;

    // From the window's texts; an empty text is no goal. Refuses, naming the
    // field, a value that is no number, negative, 0 or over 10,000 kcal (or
    // the grams of 10,000 kcal).
    static DailyGoals fromGrams(const QString& calories, const std::array<QString, 3>& grams);
    // The same with the macros as shares of the calorie goal, in percent:
    // they need the calorie goal and must add up to 100 %.
    static DailyGoals fromShares(const QString& calories, const std::array<QString, 3>& percents);
};
