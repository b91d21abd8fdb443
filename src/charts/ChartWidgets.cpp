#include "ChartWidgets.h"

#include "CalorieChart.h"
#include "WeightChart.h"

QWidget* ChartWidgets::newWeightChart(QWidget* parent)
{
    return new WeightChart(parent);
}

void ChartWidgets::drawWeights(QWidget& chart, const QString& title, const QList<WeightPoint>& days,
                               const QList<WeightPoint>& steps, WeightUnit unit)
{
    static_cast<WeightChart&>(chart).draw(title, days, steps, unit);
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
    static ChartWidgets widgets;
    return widgets;
}
