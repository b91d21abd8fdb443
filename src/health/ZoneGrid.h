#pragma once

#include "FocusTrueTable.h"

#include <QStringList>
#include <QTableWidget>

// The zone table grdH: a header row and seven columns, the age column styled
// as a fixed heading. Row n of the table (from 1) is model row n - 1; the
// columns keep their designed proportions at any width.
class ZoneGrid final : public FocusTrueTable<QTableWidget> {
    Q_OBJECT
public:
    explicit ZoneGrid(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ZoneGrid)

    // The age rows, then one empty row; nothing highlighted.
    void fill(const QList<QStringList>& rows);
    // Selects age row `row` (from 1); a row past the age rows selects nothing.
    void highlightAgeRow(int row);
    // The highlighted age row (from 1), 0 for none.
    int highlightedAgeRow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void stretchColumns();

    int m_ageRowCount = 0;
};
