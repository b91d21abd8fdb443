#pragma once

#include "WeightHistory.h"
#include "WeightUnits.h"

#include <QChartView>

// One exercise's weight over its workout days: a point a day, and a line
// that holds each weight until the day it changed.
class WeightChart final : public QChartView {
    Q_OBJECT
public:
    explicit WeightChart(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WeightChart)

    // The points hold pounds; they are drawn in `unit`.
    void draw(const QString& title, const QList<WeightHistory::Point>& days, const QList<WeightHistory::Point>& steps,
              WeightUnit unit);

private:
    void addSeries(const QList<WeightHistory::Point>& days, const QList<WeightHistory::Point>& steps, WeightUnit unit);
    void fitAxes(const QList<WeightHistory::Point>& days, WeightUnit unit);
};
