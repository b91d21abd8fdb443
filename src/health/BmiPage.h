#pragma once

#include "Bmi.h"
#include "BuiltAtFirstShowing.h"

#include <QWidget>

class BmiChartGrid;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The BMI tab TabSheet7: weight and height in, the BMI and its category out,
// and the chart from t1.csv with a mark for every calculation of the run.
// The chart is read once, when the main window is created (readProgramChart);
// a missing or unreadable chart is reported then and the page still computes.
class BmiPage final : public BuiltAtFirstShowing<QWidget> {
    Q_OBJECT
public:
    explicit BmiPage(Bmi::Chart chart, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BmiPage)

    // t1.csv of the program's folder; reports a failure and gives an empty chart.
    static Bmi::Chart readProgramChart();

    BmiChartGrid& chart() const { return *m_chart; }

private:
    void buildControls() override;
    QWidget* createInputs();
    QWidget* createResult();
    void btnBMIClick();
    void showResult(const QString& bmi, const QString& category);

    QListWidget* m_feet = nullptr;
    QListWidget* m_inches = nullptr;
    QSpinBox* m_weight = nullptr;
    QPushButton* m_calculate = nullptr;
    QLabel* m_result = nullptr;
    QLabel* m_category = nullptr;
    BmiChartGrid* m_chart = nullptr;
    Bmi::Chart m_chartRead;  // until the page is built
};
