/*
 * Implements the chart interface by creating the concrete widgets and passing drawing calls on to
 * them. Callers hold plain QWidget pointers, and the widgets keep whatever state there is.
 */
#include "ChartWidgets.h"

#include "BodyWeightChart.h"
#include "CalorieChart.h"
#include "WeightChart.h"

QWidget* ChartWidgets::newWeightChart(QWidget* parent)
{
    return new WeightChart(parent);
}

void ChartWidgets::drawWeights(QWidget& chart, const QString& title, const QList<WeightPoint>& days,
                               const QList<WeightPoint>& steps, WeightUnit unit)
{
    // The cast is unchecked: the widget must come from newWeightChart. The other two draw methods
    // depend on their own creators likewise.
    static_cast<WeightChart&>(chart).draw(title, days, steps, unit);
}

QWidget* ChartWidgets::newBodyWeightChart(QWidget* parent)
{
    return new BodyWeightChart(parent);
}

void ChartWidgets::drawBodyWeights(QWidget& chart, const QList<BodyWeightPoint>& days, WeightUnit unit)
{
    static_cast<BodyWeightChart&>(chart).draw(days, unit);
}

QWidget* ChartWidgets::newCalorieChart(QWidget* parent)
{
    return new CalorieChart(parent);
}

void ChartWidgets::drawCalories(QWidget& chart, const Calories& calories)
{
    static_cast<CalorieChart&>(chart).showDays(calories);
}

ChartWidgets& ChartWidgets::instance()
{
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static ChartWidgets widgets;
    return widgets;
}
