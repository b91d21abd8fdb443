#pragma once

#include "Bmi.h"
#include "FocusTrueTable.h"

#include <QTableView>

class BmiChartModel;
class QLabel;

// The BMI chart grdMain. Its first line and first column are fixed headings:
// they are the view's header sections, so they stay in view while the chart
// scrolls. Rows and columns are addressed as in t1.csv (row 0 the headings,
// row 1 the caption, column 0 the heights), headers included.
class BmiChartGrid final : public FocusTrueTable<QTableView> {
    Q_OBJECT
public:
    explicit BmiChartGrid(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BmiChartGrid)

    void load(const Bmi::Chart& chart);
    const Bmi::Chart& chart() const;

    // Red bold text in the cell, kept until the program ends; scrolls to it.
    void mark(Bmi::Cell cell);

    QString text(int row, int column) const;
    bool isMarked(int row, int column) const;
    int chartRowCount() const;
    int chartColumnCount() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitColumns();

    BmiChartModel* m_model = nullptr;
    QLabel* m_corner = nullptr;
    bool m_hasFittedColumns = false;
};
