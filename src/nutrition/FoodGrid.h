#pragma once

#include "FocusTrueTable.h"

#include <QTableView>

class FoodSearch;

// The search result grid grdFood: a narrow fixed first column that marks the
// current row, then the food's description under "Description", in rows 35
// pixels high where long descriptions wrap. Shows only the description of
// the model's many columns.
class FoodGrid final : public FocusTrueTable<QTableView> {
    Q_OBJECT
public:
    explicit FoodGrid(FoodSearch& search, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FoodGrid)

    // After every new result: only the description shows, its first row is
    // the current one.
    void showResult();

Q_SIGNALS:
    void currentRowChanged(int row);  // -1 when the result is empty

private:
    FoodSearch& m_search;
};
