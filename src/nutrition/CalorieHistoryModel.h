#pragma once

#include "CalorieHistory.h"

#include <QAbstractTableModel>

// The calorie history as the table grdCAL shows it: a header row, one row per
// diary day and one empty row at the end; column 0 is a narrow empty column,
// then "DATE", the four meals and "TOTAL CALORIES". The date is in the
// user's short date form, calories in the general decimal form; a meal
// without rows that day is an empty cell, the total is always filled.
class CalorieHistoryModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int columns = 7;

    explicit CalorieHistoryModel(QObject* parent = nullptr);

    void setDays(QList<CalorieHistory::Day> days);
    const QList<CalorieHistory::Day>& days() const { return m_days; }

    // The cell's text; every row, the empty last one included.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<CalorieHistory::Day> m_days;
};
