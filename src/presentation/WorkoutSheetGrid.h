#pragma once

#include "FocusTrueTable.h"

#include <QTableWidget>

class QImage;
struct SheetRow;

// The grid dbgrd1 of the workout tab: one display-only row per exercise of
// today, in four columns (picture and name, sets, weight, promotions and the
// first-day hint). Cells are centred and wrap; rows fit their content.
class WorkoutSheetGrid final : public FocusTrueTable<QTableWidget> {
    Q_OBJECT
public:
    // The resource name of a cell's picture, for whoever needs to tell them apart.
    static constexpr int PictureNameRole = Qt::UserRole + 1;

    explicit WorkoutSheetGrid(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WorkoutSheetGrid)

    // Empties the grid and holds back repainting until endBuild(), which
    // makes the current cell current again when its row is still there.
    void beginBuild();
    // Appends the row with its loaded pictures (a null promo picture for none).
    void appendRow(const SheetRow& row, const QImage& smallPicture, const QImage& promoPicture);
    // Sizes every row to its content plus 2 pixels and repaints once.
    void endBuild();

Q_SIGNALS:
    void shopWanted();             // column 3 of the first or last row clicked, or Enter or Space on it
    void exerciseWanted(int row);  // any other cell of the row double-clicked, or Enter or Space on it

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dbgrd1ClickCell(int row, int column);
    bool isOfferCell(int row, int column) const;
    void fitRowHeights();
    void setCell(int row, int column, const QString& text, int pointSize, const QColor& colour);

    struct Place {
        int row = -1;
        int column = -1;
    };
    Place m_keptPlace;
};
