#pragma once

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
class ChartDrawing {
public:
    virtual ~ChartDrawing() = default;

    // A new, empty chart view of one exercise's weights.
    virtual QWidget* newWeightChart(QWidget* parent) = 0;
    // Draws the weight on each workout day as points and `steps` as the line.
    virtual void drawWeights(QWidget& chart, const QString& title, const QList<WeightHistory::Point>& days,
                             const QList<WeightHistory::Point>& steps) = 0;

    // A new, empty chart view of diary days' calories.
    virtual QWidget* newCalorieChart(QWidget* parent) = 0;
    virtual void drawCalories(QWidget& chart, const QList<CalorieHistory::Day>& days) = 0;

    // The module's drawing, loaded at the first call; throws AppError when the
    // module is missing or broken.
    static ChartDrawing& current();
    // Draws with `drawing` instead of loading the module (a program built with its charts inside).
    static void provide(ChartDrawing* drawing);
};

// The entry point the module exports: a function returning its interface.
inline constexpr char chartDrawingEntryName[] = "brawnquestChartDrawing";
