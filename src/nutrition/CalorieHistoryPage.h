#pragma once

#include "BuiltAtFirstShowing.h"
#include "CalorieHistory.h"

#include <QWidget>

class CalorieHistoryModel;
class QTableView;
class QVBoxLayout;

// The calorie history page TabSheet9: the table grdCAL of every diary day
// with its meals and total, rebuilt from the diary each time the page is
// shown, and "PRINT" below it.
class CalorieHistoryPage final : public BuiltAtFirstShowing<QWidget> {
    Q_OBJECT
public:
    explicit CalorieHistoryPage(QWidget* parent = nullptr);
    ~CalorieHistoryPage() override;
    Q_DISABLE_COPY_MOVE(CalorieHistoryPage)

    // The page's step each time it becomes visible.
    void TabSheet9Show();
    // "Show Macros" or the goals changed: a shown page is rebuilt.
    void showNutritionOptions();
    // The calorie goal as last rebuilt.
    std::optional<double> calorieGoal() const;

    // The days the table shows, as last rebuilt.
    const QList<CalorieHistory::Day>& days() const;
    // Places `widget` under the table, above the PRINT bar.
    void addBelowTable(QWidget* widget);

Q_SIGNALS:
    void rebuilding();  // the diary is about to be read
    void rebuilt();  // the table shows the diary as it is now

private:
    void buildControls() override;
    void btnPrintClick();

    CalorieHistoryModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QVBoxLayout* m_layout = nullptr;
};
