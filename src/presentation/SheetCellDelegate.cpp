/*
 * Lays out and paints a sheet cell as a picture above wrapped text, centred as one block. paint
 * and sizeHint share layOut, so the row height asked for matches what is drawn. Picture, text,
 * font and colour all come from the model's roles, and the delegate keeps no state of its own.
 * Change a margin or the font in layOut and in paint alike, or the text will no longer fit its
 * measured box.
 */
#include "SheetCellDelegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int textFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int textMargin = 2;     // left and right of the wrapped text
constexpr int verticalMargin = 4; // above and below the content
constexpr int pictureGap = 2;     // between picture and text
const QColor focusFrameColour(0x10, 0x20, 0x50);

int picturePadding(int column)
{
    // Padding on each side, so column 0 loses 40 pixels of its width to it.
    return column == 0 ? 20 : 2;
}

QPixmap pictureOf(const QModelIndex& index)
{
    return index.data(Qt::DecorationRole).value<QPixmap>();
}

QFont fontOf(const QModelIndex& index)
{
    return index.data(Qt::FontRole).value<QFont>();
}

}

QSize SheetCellDelegate::pictureSize(const QSize& natural, int cellWidth, int column)
{
    // In column 0 a cell 200 wide leaves 200 - 2 * 20 = 160, so a 320 by 100 picture becomes 160
    // by 50. A cell too narrow to leave room gives the natural size instead of an empty or
    // negative one.
    const int room = cellWidth - 2 * picturePadding(column);
    if (column != 0 || natural.width() <= room || room <= 0)
        return natural;
    return natural.scaled(room, natural.height(), Qt::KeepAspectRatio);
}

SheetCellDelegate::CellLayout SheetCellDelegate::layOut(const QRect& cell, const QModelIndex& index)
{
    const QPixmap picture = pictureOf(index);
    const QSize pictureBox =
        picture.isNull() ? QSize(0, 0) : pictureSize(picture.deviceIndependentSize().toSize(), cell.width(), index.column());
    const QString text = index.data(Qt::DisplayRole).toString();
    // Tall enough that only the width shapes the wrapping; the measured height is then the text's
    // true height.
    const QRect textRoom(0, 0, cell.width() - 2 * textMargin, 100000);
    const int textHeight = text.isEmpty() ? 0 : QFontMetrics(fontOf(index)).boundingRect(textRoom, textFlags, text).height();
    // The gap counts only when picture and text are both there.
    const int gap = picture.isNull() || text.isEmpty() ? 0 : pictureGap;

    CellLayout layout;
    layout.contentHeight = pictureBox.height() + gap + textHeight + 2 * verticalMargin;
    // contentHeight already holds both margins, so the top margin is added back after centring:
    // content of 60 in a cell of 100 starts at 20 + 4 = 24. When the content is taller than the
    // cell, the result is held at the margin and the excess runs off the bottom, not the top.
    const int top = cell.top() + std::max(verticalMargin, (cell.height() - layout.contentHeight) / 2 + verticalMargin);
    layout.picture = QRect(QPoint(cell.left() + (cell.width() - pictureBox.width()) / 2, top), pictureBox);
    layout.text = QRect(cell.left() + textMargin, top + pictureBox.height() + gap, cell.width() - 2 * textMargin, textHeight);
    return layout;
}

void SheetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CellLayout layout = layOut(option.rect, index);
    painter->save();
    painter->fillRect(option.rect, option.palette.base());
    const QPixmap picture = pictureOf(index);
    if (!picture.isNull())
        painter->drawPixmap(layout.picture, picture);
    const QVariant colour = index.data(Qt::ForegroundRole);
    painter->setPen(colour.isValid() ? colour.value<QColor>() : QColor(Qt::black));
    painter->setFont(fontOf(index));
    painter->drawText(layout.text, textFlags, index.data(Qt::DisplayRole).toString());
    painter->restore();
    // The sheet selects nothing: the focus frame is all that shows the keyboard's
    // cell, so it is drawn solid and dark, well seen on the white sheet.
    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setPen(QPen(focusFrameColour, 2));
        painter->setBrush(Qt::NoBrush);
        // Drawn inside the cell, so the two-pixel line does not spill onto its neighbours.
        painter->drawRect(option.rect.adjusted(2, 2, -2, -2));
        painter->restore();
    }
}

QSize SheetCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The height depends on where the text wraps, so the column's actual width is taken from the
    // view; the option's rectangle serves only without one.
    const int width = view ? view->visualRect(index).width() : option.rect.width();
    // A height of 0 is enough here: contentHeight does not depend on the cell's height.
    return {width, layOut(QRect(0, 0, width, 0), index).contentHeight};
}
