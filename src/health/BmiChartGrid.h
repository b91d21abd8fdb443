#pragma once

#include "Bmi.h"

#include <QTableWidget>

class QLabel;

// The BMI chart grdMain. Its first line and first column are fixed headings:
// they are the grid's header sections, so they stay in view while the chart
// scrolls. Rows and columns are addressed as in t1.csv (row 0 the headings,
// row 1 the caption, column 0 the heights), headers included.
class BmiChartGrid final : public QTableWidget {
    Q_OBJECT
public:
    explicit BmiChartGrid(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BmiChartGrid)

    void load(const Bmi::Chart& chart);
    const Bmi::Chart& chart() const { return m_chart; }

    // Red bold text in the cell, kept until the program ends; scrolls to it.
    void mark(Bmi::Cell cell);

    QString text(int row, int column) const;
    bool isMarked(int row, int column) const;
    int chartRowCount() const { return int(m_chart.rows.size()); }
    int chartColumnCount() const { return m_chart.columnCount; }

private:
    QTableWidgetItem* cellItem(int row, int column) const;
    void fillCells();
    void writeHeadings();
    void fitColumns();

    Bmi::Chart m_chart;
    QLabel* m_corner = nullptr;
};
