#pragma once

#include <QWidget>

class BmiChartGrid;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The BMI tab TabSheet7: weight and height in, the BMI and its category out,
// and the chart from t1.csv with a mark for every calculation of the run.
// The chart is loaded once, when the page is created; a missing or
// unreadable chart is reported then and the page still computes.
class BmiPage final : public QWidget {
    Q_OBJECT
public:
    explicit BmiPage(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BmiPage)

    BmiChartGrid& chart() const { return *m_chart; }

private:
    QWidget* createInputs();
    QWidget* createResult();
    void loadChart();
    void btnBMIClick();
    void showResult(const QString& bmi, const QString& category);

    QListWidget* m_feet = nullptr;
    QListWidget* m_inches = nullptr;
    QSpinBox* m_weight = nullptr;
    QPushButton* m_calculate = nullptr;
    QLabel* m_result = nullptr;
    QLabel* m_category = nullptr;
    BmiChartGrid* m_chart = nullptr;
};
