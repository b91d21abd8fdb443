#pragma once

#include "ProgramModule.h"
#include "WeightUnits.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class QWidget;

// The charts, drawn by a module beside the program that is loaded the first
// time a chart is wanted: the chart library and its OpenGL dependencies cost
// nothing at start-up.
class ChartDrawing : public ProgramModuleInterface<ChartDrawing> {
public:
    static constexpr char moduleFile[] = "brawnquest-charts.so";
    static constexpr char moduleEntry[] = "brawnquestChartDrawing";
    static constexpr char moduleFailure[] = QT_TRANSLATE_NOOP("ProgramModule", "The charts cannot be drawn");

    // Plain values of the interface's own: the module sees none of the
    // program's types, and the callers convert theirs.
    struct WeightPoint {
        QDate day;
        int weight = 0;  // pounds
    };

    struct BodyWeightPoint {
        QDate day;
        double pounds = 0;
        qint64 bmi = 0;
    };

    struct CalorieDay {
        QDate day;
        std::array<double, 4> meals{};  // 0 for a meal without diary rows
        double total = 0.0;
    };
    // Diary days in calendar order, with the captions of their meals.
    struct Calories {
        std::array<QString, 4> meals;  // in the order of CalorieDay::meals
        QList<CalorieDay> days;
        std::optional<double> goal;  // the daily calorie goal, drawn as a line
    };

    virtual ~ChartDrawing() = default;

    // A new, empty chart view of one exercise's weights.
    virtual QWidget* newWeightChart(QWidget* parent) = 0;
    // Draws the weight on each workout day as points and `steps` as the line,
    // in `unit`.
    virtual void drawWeights(QWidget& chart, const QString& title, const QList<WeightPoint>& days,
                             const QList<WeightPoint>& steps, WeightUnit unit) = 0;

    // A new, empty chart view of the body weight over time.
    virtual QWidget* newBodyWeightChart(QWidget* parent) = 0;
    // Draws the weight, in `unit`, and the BMI of each day, days in date order.
    virtual void drawBodyWeights(QWidget& chart, const QList<BodyWeightPoint>& days, WeightUnit unit) = 0;

    // A new, empty chart view of diary days' calories.
    virtual QWidget* newCalorieChart(QWidget* parent) = 0;
    virtual void drawCalories(QWidget& chart, const Calories& calories) = 0;
};
