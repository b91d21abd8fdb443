#pragma once

#include "ChartDrawing.h"

#include <QChartView>

// The body weight over time, and the BMI beside it on an axis of its own.
class BodyWeightChart final : public QChartView {
    Q_OBJECT
public:
    explicit BodyWeightChart(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BodyWeightChart)

    using Days = QList<ChartDrawing::BodyWeightPoint>;

    void draw(const Days& days, WeightUnit unit);
};
