#pragma once

#include "WeightHistory.h"

#include <QDialog>

class QLabel;

// The weight chart of one exercise: its weight on every workout reviewed as
// done that held it, each raise a step; a timed exercise has none. Modeless; created the first time it is asked for and
// re-read from the store every time it is shown.
class TfmWeightChart final : public QDialog {
    Q_OBJECT
public:
    explicit TfmWeightChart(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmWeightChart)

    // Shows the chart of the catalogue exercise `exerciseId` named `description`.
    void showExercise(int exerciseId, const QString& description);
    // Reads the shown exercise again when open, leaving the keyboard where it is.
    void refresh();

    // What the chart shows, for tests and the accessible description.
    const QList<WeightHistory::Point>& points() const { return m_points; }

private:
    void readAndDraw();
    void draw(const QString& description);

    QWidget* m_view = nullptr;  // made by the chart module at the first showing
    QLabel* m_empty = nullptr;
    QList<WeightHistory::Point> m_points;
    int m_exerciseId = 0;
    QString m_description;
};
