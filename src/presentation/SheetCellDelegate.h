#pragma once

#include <QStyledItemDelegate>

// Draws a cell of today's sheet: an optional picture above wrapped text, both
// centred, without selection or focus marks. Column 0's picture shrinks,
// keeping its proportions, when it is wider than the cell less its padding;
// other pictures keep their natural size.
class SheetCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The picture's size in a cell of that width and column.
    static QSize pictureSize(const QSize& natural, int cellWidth, int column);

private:
    struct CellLayout {
        QRect picture;
        QRect text;
        int contentHeight = 0;
    };
    static CellLayout layOut(const QRect& cell, const QModelIndex& index);
};
