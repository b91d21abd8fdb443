/*
 * Lets callers create and draw charts through plain QWidget handles, without knowing the chart
 * classes.
 */
#pragma once

#include "ChartDrawing.h"

// The charts on Qt Charts.
class ChartWidgets final : public ChartDrawing {
public:
    QWidget* newWeightChart(QWidget* parent) override;
    // Each draw method accepts only a widget made by the creator declared just above it.
    void drawWeights(QWidget& chart, const QString& title, const QList<WeightPoint>& days, const QList<WeightPoint>& steps,
                     WeightUnit unit) override;
    QWidget* newBodyWeightChart(QWidget* parent) override;
    void drawBodyWeights(QWidget& chart, const QList<BodyWeightPoint>& days, WeightUnit unit) override;
    QWidget* newCalorieChart(QWidget* parent) override;
    void drawCalories(QWidget& chart, const Calories& calories) override;

    static ChartWidgets& instance();
};
