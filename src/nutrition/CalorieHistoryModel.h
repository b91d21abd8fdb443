#pragma once

#include "CalorieHistory.h"

#include <QAbstractTableModel>

// The calorie history as the table grdCAL shows it: a header row, one row per
// diary day and one empty row at the end; column 0 is a narrow empty column,
// then "DATE", the four meals and "TOTAL CALORIES". The date is in the
// user's short date form, calories in the general decimal form; a meal
// without rows that day is an empty cell, the total is always filled. With
// macros, "PROTEIN (g)", "FAT (g)" and "CARBOHYDRATE (g)" follow (an
// incomplete sum ends in "+"); with a calorie goal, a total over it is
// marked, in colour and for screen readers.
class CalorieHistoryModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int columns = 7;
    static constexpr int columnsWithMacros = 10;

    explicit CalorieHistoryModel(QObject* parent = nullptr);

    void setDays(QList<CalorieHistory::Day> days);
    const QList<CalorieHistory::Day>& days() const { return m_days; }
    void setMacrosShown(bool isShown);
    bool macrosShown() const { return m_macrosShown; }
    void setCalorieGoal(std::optional<double> goal);
    std::optional<double> calorieGoal() const { return m_calorieGoal; }
    // Whether the day in `row` is over the calorie goal.
    bool isOverGoal(int row) const;

    // The cell's text; every row, the empty last one included.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<CalorieHistory::Day> m_days;
    bool m_macrosShown = false;
    std::optional<double> m_calorieGoal;
};
