#pragma once

#include "Bmi.h"

#include <QAbstractTableModel>
#include <QSet>

// The chart as grdMain shows it: t1.csv's first line and first column become
// the header sections, the rest the cells, with the headings and the caption
// written over the file's own texts, and the marked cells red and bold.
// Rows and columns are numbered as in the file where the methods say "chart".
class BmiChartModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setChart(const Bmi::Chart& chart);
    const Bmi::Chart& chart() const { return m_chart; }
    int chartRowCount() const { return int(m_chart.rows.size()); }
    int chartColumnCount() const { return m_chart.columnCount; }

    // The shown text of a chart cell, headings included.
    QString chartText(int row, int column) const;
    bool isMarked(int row, int column) const { return m_marks.contains({row, column}); }
    void mark(Bmi::Cell cell);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant cellData(int row, int column, int role) const;

    Bmi::Chart m_chart;
    QSet<std::pair<int, int>> m_marks;
};
