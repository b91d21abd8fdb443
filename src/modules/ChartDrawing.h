#pragma once

#include "ProgramModule.h"
#include "WeightUnits.h"

#include <QList>

class QString;
class QWidget;
namespace WeightHistory {
struct Point;
}
namespace CalorieHistory {
struct Day;
}

// The charts, drawn by a module beside the program that is loaded the first
// time a chart is wanted: the chart library and its OpenGL dependencies cost
// nothing at start-up.
class ChartDrawing : public ProgramModuleInterface<ChartDrawing> {
public:
    static constexpr char moduleFile[] = "brawnquest-charts.so";
    static constexpr char moduleEntry[] = "brawnquestChartDrawing";
    static constexpr char moduleFailure[] = "The charts cannot be drawn";

    virtual ~ChartDrawing() = default;

    // A new, empty chart view of one exercise's weights.
    virtual QWidget* newWeightChart(QWidget* parent) = 0;
    // Draws the weight on each workout day as points and `steps` as the line,
    // in `unit` (the points hold pounds).
    virtual void drawWeights(QWidget& chart, const QString& title, const QList<WeightHistory::Point>& days,
                             const QList<WeightHistory::Point>& steps, WeightUnit unit) = 0;

    // A new, empty chart view of diary days' calories.
    virtual QWidget* newCalorieChart(QWidget* parent) = 0;
    virtual void drawCalories(QWidget& chart, const QList<CalorieHistory::Day>& days) = 0;
};
