#include "CalorieChartSlot.h"

#include "CalorieHistoryPage.h"
#include "ChartDrawing.h"
#include "HandlerGuard.h"
#include "MealEntry.h"

#include <algorithm>

namespace {

// Without the charts module the table is whole all the same: the user is
// told at the first showing, and the module is not looked for again this run.
bool isModuleMissing = false;

ChartDrawing& chartDrawing()
{
    try {
        return ChartDrawing::current();
    } catch (const AppError&) {
        isModuleMissing = true;
        throw;
    }
}

}

void attachCalorieChart(CalorieHistoryPage& page)
{
    // The chart library loads while the diary is read.
    QObject::connect(&page, &CalorieHistoryPage::rebuilding, &page, [] { ChartDrawing::loadAhead(); });
    QObject::connect(&page, &CalorieHistoryPage::rebuilt, &page, [&page] {
        if (isModuleMissing)
            return;
        guarded([&page] {
            ChartDrawing& drawing = chartDrawing();
            auto* chart = page.findChild<QWidget*>(QStringLiteral("chtCalories"));
            if (!chart) {
                chart = drawing.newCalorieChart(&page);
                page.addBelowTable(chart);
            }
            ChartDrawing::Calories calories = chartCalories(page.days());
            calories.goal = page.calorieGoal();
            drawing.drawCalories(*chart, calories);
        });
    });
}

ChartDrawing::Calories chartCalories(const QList<CalorieHistory::Day>& history)
{
    ChartDrawing::Calories calories;
    std::ranges::transform(Meals::all, calories.meals.begin(), &Meals::Meal::shownCaption);
    calories.days.reserve(history.size());
    for (const CalorieHistory::Day& day : history) {
        ChartDrawing::CalorieDay drawn{day.day, {}, day.total};
        std::ranges::transform(day.meals, drawn.meals.begin(), [](std::optional<double> meal) { return meal.value_or(0.0); });
        calories.days.append(drawn);
    }
    return calories;
}
