/*
 * Makes the weight and calorie charts as plain QWidgets and draws on them later, so callers need
 * not know the chart classes.
 */
#include "ChartWidgets.h"

#include "CalorieChart.h"
#include "WeightChart.h"

QWidget* ChartWidgets::newWeightChart(QWidget* parent)
{
    return new WeightChart(parent);
}

void ChartWidgets::drawWeights(QWidget& chart, const QString& title, const QList<WeightHistory::Point>& days,
                               const QList<WeightHistory::Point>& steps, WeightUnit unit)
{
    // The cast is unchecked: `chart` must be a widget that newWeightChart made.
    static_cast<WeightChart&>(chart).draw(title, days, steps, unit);
}

QWidget* ChartWidgets::newCalorieChart(QWidget* parent)
{
    return new CalorieChart(parent);
}

void ChartWidgets::drawCalories(QWidget& chart, const QList<CalorieHistory::Day>& days)
{
    static_cast<CalorieChart&>(chart).showDays(days);
}

ChartWidgets& ChartWidgets::instance()
{
    static ChartWidgets widgets;
    return widgets;
}
