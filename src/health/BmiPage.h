#pragma once

#include "Bmi.h"
#include "BodyWeight.h"
#include "BuiltAtFirstShowing.h"

#include <QWidget>

#include <optional>

class BmiChartGrid;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The BMI tab TabSheet7: weight and height in (pounds and feet and inches, or
// with kilograms chosen kilograms and centimetres), the BMI and its category
// out, and the chart from t1.csv with a mark for every calculation of the
// run. "Save as Today's Weight" also keeps the weight and height in the store.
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
    // Takes the weight and height in the unit now chosen.
    void showInChosenUnit();

Q_SIGNALS:
    void weightSaved();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls() override;
    QWidget* createInputs();
    QWidget* createMetricInputs(QWidget* parent);
    QWidget* createResult();
    void btnBMIClick();
    void saveTodaysWeight();
    std::optional<BodyWeight::Entry> readMeasure() const;
    void calculate(const BodyWeight::Entry& measure);
    void showResult(const QString& bmi, const QString& category);

    QListWidget* m_feet = nullptr;
    QListWidget* m_inches = nullptr;
    QSpinBox* m_weight = nullptr;
    QWidget* m_imperial = nullptr;
    QWidget* m_metric = nullptr;
    QSpinBox* m_centimetres = nullptr;
    QDoubleSpinBox* m_kilograms = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_saveWeight = nullptr;
    QLabel* m_result = nullptr;
    QLabel* m_category = nullptr;
    BmiChartGrid* m_chart = nullptr;
    Bmi::Chart m_chartRead;  // until the page is built
};
