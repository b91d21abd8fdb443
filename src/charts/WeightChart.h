#pragma once

#include "ChartDrawing.h"

#include <QChartView>

// One exercise's weight over its workout days: a point a day, and a line
// that holds each weight until the day it changed.
class WeightChart final : public QChartView {
    Q_OBJECT
public:
    explicit WeightChart(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WeightChart)

    using Points = QList<ChartDrawing::WeightPoint>;

    // The points hold pounds; they are drawn in `unit`.
    void draw(const QString& title, const Points& days, const Points& steps, WeightUnit unit);

private:
    void addSeries(const Points& days, const Points& steps, WeightUnit unit);
    void fitAxes(const Points& days, WeightUnit unit);
};
