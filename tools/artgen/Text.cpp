/*
 * Finds the font size at which a text fits its box and draws it there. drawFitted gets the font
 * from fittingFont, which throws when the search finds none, and hands it to drawWithFont;
 * drawBlock and drawBullets stack texts on top of that by passing on the y each one ends at.
 * Styles from bodyText and headingText hold a single size, so their texts fit at that size or
 * throw unless the caller lowers minPixels.
 */
#include "Text.h"

#include <QFontMetricsF>

#include <stdexcept>

std::optional<QFont> findFittingFont(const QRectF& box, const QString& text, const TextStyle& style)
{
    for (int pixels = style.maxPixels; pixels >= style.minPixels; --pixels) {
        const QFont font = fonts::make(style.family, pixels, style.bold, style.italic);
        // With word wrap on, the text is broken at the box's width, so a long text shows up as too
        // much height and one overlong word as too much width. The half pixel allowed below
        // absorbs fractional metrics.
        const QRectF needed = QFontMetricsF(font).boundingRect(box, style.flags, text);
        if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5)
            return font;
    }
    return std::nullopt;
}

QFont fittingFont(const QRectF& box, const QString& text, const TextStyle& style)
{
    if (const std::optional<QFont> font = findFittingFont(box, text, style))
        return *font;
    // The text is put in last, because a marker such as %1 inside it would be replaced by a later
    // arg call.
    throw std::runtime_error(QStringLiteral("text does not fit %1x%2: \"%3\"")
                                 .arg(box.width()).arg(box.height()).arg(text).toStdString());
}

qreal drawFitted(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style)
{
    return drawWithFont(painter, box, text, style, fittingFont(box, text, style));
}

qreal drawWithFont(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
                   const QFont& font)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(style.colour);
    QRectF used;
    painter.drawText(box, style.flags, text, &used);
    painter.restore();
    return used.height();
}

qreal drawBlock(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style)
{
    TextStyle block = style;
    // Only the horizontal alignment of the style survives. The text must start at the top, or
    // box.top() plus its height would not be the y where it ends.
    block.flags = (style.flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap;
    return box.top() + drawFitted(painter, box, text, block);
}

qreal drawBullets(QPainter& painter, const QRectF& box, const QStringList& items, const TextStyle& style,
                  const QColor& accent, qreal gap)
{
    // Bullet and indent scale with the font: at 20 pixels the dot is 8.4 wide and the text starts
    // 22.4 from the left.
    const qreal dot = style.maxPixels * 0.42;
    const qreal indent = dot + style.maxPixels * 0.7;
    qreal y = box.top();
    for (const QString& item : items) {
        // Each item may use all the height still left, so a list that is too long throws at the
        // first item that no longer fits.
        const QRectF itemBox(box.left() + indent, y, box.width() - indent, box.bottom() - y);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(QRectF(box.left(), y + style.maxPixels * 0.36, dot, dot));
        painter.restore();
        y = drawBlock(painter, itemBox, item, style) + gap;
    }
    return y - gap;
}

TextStyle bodyText(int pixels, const QColor& colour)
{
    TextStyle style;
    style.maxPixels = pixels;
    style.minPixels = pixels;
    style.colour = colour;
    style.flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    return style;
}

TextStyle headingText(int pixels, const QColor& colour)
{
    TextStyle style = bodyText(pixels, colour);
    style.bold = true;
    return style;
}
