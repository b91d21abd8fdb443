/*
 * Shows today's exercises as a read-only table and turns clicks and keys on it into two wishes, to
 * open the shop or to open an exercise. A rebuild runs in a fixed order: beginBuild empties the
 * table and remembers the current cell, appendRow adds one exercise at a time, and endBuild fits
 * the heights, restores the cell and lets the table paint again. Mouse and keyboard share
 * isOfferCell to tell where the shop opens.
 */
#include "WorkoutSheetGrid.h"

#include "GridKeys.h"
#include "JpegResource.h"
#include "SheetCellDelegate.h"
#include "ShownNames.h"
#include "TodaySheet.h"

#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

namespace {

// One width for each column; the last is only a starting value, as that section stretches to fill
// the grid.
constexpr int columnWidths[] = {200, 60, 60, 240};
constexpr int defaultRowHeight = 80;
constexpr int sheetPointSize = 10;
constexpr int promotionPointSize = 9;
constexpr int hintPointSize = 8;
const QString gridFont = QStringLiteral("Tahoma");
// Never drawn (the sheet has no header row), but read out with each cell.
QStringList columnNames()
{
    return {WorkoutSheetGrid::tr("Exercise"), WorkoutSheetGrid::tr("Sets"), WorkoutSheetGrid::tr("Weight"),
            WorkoutSheetGrid::tr("Offers and hints")};
}

QString promotionName()
{
    return WorkoutSheetGrid::tr("Supplement sale at the on-line shop");
}

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}

WorkoutSheetGrid::WorkoutSheetGrid(QWidget* parent) : FocusTrueTable(parent)
{
    setObjectName(QStringLiteral("dbgrd1"));
    setAccessibleName(tr("Today's workout"));
    setFont(QFont(gridFont, sheetPointSize));
    setItemDelegate(new SheetCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between cells, so Tab is left free to go on to the next control.
    letTabLeave(*this);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: silver; background: white; }"));
    setColumnCount(4);
    setHorizontalHeaderLabels(columnNames());
    for (int column = 0; column < 4; ++column)
        setColumnWidth(column, columnWidths[column]);
    connect(this, &QTableWidget::cellClicked, this, &WorkoutSheetGrid::dbgrd1ClickCell);
    connect(this, &QTableWidget::cellDoubleClicked, this, &WorkoutSheetGrid::exerciseWanted);
}

void WorkoutSheetGrid::beginBuild()
{
    setUpdatesEnabled(false);
    // Read before the rows go, because removing them also takes away the current cell. An empty
    // grid gives -1, which endBuild passes over.
    m_keptPlace = {currentRow(), currentColumn()};
    setRowCount(0);
}

void WorkoutSheetGrid::appendRow(const SheetRow& row, const QImage& smallPicture, const QImage& promoPicture)
{
    const int at = rowCount();
    insertRow(at);
    setCell(at, 0, ShownNames::exercise(row.description), sheetPointSize, Qt::black);
    setCell(at, 1, row.setsText, sheetPointSize, Qt::black);
    setCell(at, 2, row.weightText, sheetPointSize, row.isWeightRed ? Qt::red : Qt::black);
    if (row.hasFirstDayHint)
        setCell(at, 3, SheetTexts::firstDayHint(), hintPointSize, Qt::red);
    else
        setCell(at, 3, QString(), promotionPointSize, Qt::black);

    // The cells must exist by now: item() gives null until setCell has put one there.
    item(at, 0)->setData(Qt::DecorationRole, pictureAsPixmap(smallPicture));
    if (!promoPicture.isNull()) {
        item(at, 3)->setData(Qt::DecorationRole, pictureAsPixmap(promoPicture));
        item(at, 3)->setData(PictureNameRole, row.promoPicture);
        const QString hint = item(at, 3)->text();
        // A cell with only a picture has no text to read out, so the promotion is named here. With
        // a hint as well, both are heard: the promotion's name, a full stop, then the hint.
        item(at, 3)->setData(Qt::AccessibleTextRole,
                             hint.isEmpty() ? promotionName() : promotionName() + QStringLiteral(". ") + hint);
    }
}

void WorkoutSheetGrid::endBuild()
{
    // Heights come first, so that making the kept cell current scrolls to where its row finally
    // lies. If row 4 was kept and only 3 rows came back, no cell is restored.
    fitRowHeights();
    // The user comes back to the row they edited, not to the first.
    if (m_keptPlace.row >= 0 && m_keptPlace.row < rowCount())
        setCurrentCell(m_keptPlace.row, m_keptPlace.column, QItemSelectionModel::NoUpdate);
    setUpdatesEnabled(true);
}

void WorkoutSheetGrid::setCell(int row, int column, const QString& text, int pointSize, const QColor& colour)
{
    auto* cell = new QTableWidgetItem(text);
    // Enabled only: the cell can become current for the keyboard, but can be neither selected nor
    // edited. setItem below hands its ownership to the table.
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setFont(QFont(gridFont, pointSize));
    cell->setForeground(colour);
    cell->setTextAlignment(Qt::AlignCenter);
    setItem(row, column, cell);
}

void WorkoutSheetGrid::fitRowHeights()
{
    // Every column counts, also those scrolled out of view.
    QStyleOptionViewItem option;
    // Fills the option with the view's own settings, such as its font, which the delegate measures
    // with.
    initViewItemOption(&option);
    for (int row = 0; row < rowCount(); ++row) {
        int height = 0;
        for (int column = 0; column < columnCount(); ++column)
            height = std::max(height, itemDelegate()->sizeHint(option, model()->index(row, column)).height());
        // The tallest cell decides: hints of 40, 18, 18 and 64 pixels make a row of 66. This
        // replaces the default height, also when the content is lower.
        setRowHeight(row, height + 2);
    }
}

void WorkoutSheetGrid::resizeEvent(QResizeEvent* event)
{
    // The last column stretches with the grid, so its wrapped text changes height.
    QTableWidget::resizeEvent(event);
    fitRowHeights();
}

void WorkoutSheetGrid::keyPressEvent(QKeyEvent* event)
{
    // The keyboard's click on an offer and double click elsewhere: a user
    // without a mouse opens the shop or the row too.
    const QModelIndex current = currentIndex();
    if (isActivationKey(event->key()) && current.isValid()) {
        if (isOfferCell(current.row(), current.column()))
            Q_EMIT shopWanted();
        else
            Q_EMIT exerciseWanted(current.row());
        // The key ends here. The base class would ignore Enter after handling it, and it would go
        // on to the parent window.
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool WorkoutSheetGrid::isOfferCell(int row, int column) const
{
    // Of five rows, 0 and 4 carry the offer; a single row is both first and last. The answer
    // depends on the current row count, so it holds only once the rows are all appended.
    return column == 3 && (row == 0 || row == rowCount() - 1);
}

void WorkoutSheetGrid::dbgrd1ClickCell(int row, int column)
{
    if (isOfferCell(row, column))
        Q_EMIT shopWanted();
}
