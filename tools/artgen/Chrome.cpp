/*
 * Draws the shared pieces of the artwork: buttons, panels, field boxes, bands, stripes and the
 * logo, and prepares the canvas they can be painted on. Larger pieces build on smaller ones: a
 * title band draws a band, which is a vertical gradient with stripes and an orange rule on top.
 * Pen, brush and clip changes made here are wrapped in save and restore, so the caller's painter
 * keeps its own. A Canvas pairs an image with a painter open on it, and `finished()` closes the
 * painter and hands the image over.
 */
#include "Chrome.h"

#include "Icons.h"
#include "Text.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace {

struct ButtonColours {
    QColor top;
    QColor bottom;
    QColor edge;
};

ButtonColours coloursFor(ButtonTone tone)
{
    if (tone == ButtonTone::Action)
        return {palette::orange.lighter(112), palette::orangeDeep, palette::orangeDeep.darker(130)};
    return {palette::navyMid, palette::navy, palette::navy.darker(140)};
}

// A caption keeps the regular face at a readable size: on one line if it
// fits, else on two lines over the button's whole height. The narrow face,
// smaller and squeezed, is the last resort.
void drawButtonCaption(QPainter& painter, const QRectF& region, const QString& caption)
{
    TextStyle style;
    style.bold = true;
    style.colour = palette::white;
    // The largest size is 62% of the button's height, held between 9 and 22: a height of 30 gives
    // 18, while 40 would give 24 and is cut to 22.
    style.maxPixels = qBound(9, int(region.height() * 0.62), 22);
    const QRectF padded = region.adjusted(3, 2, -3, -2);
    // Tried in order, and the first that fits is drawn. The wrapped attempt gets a box one unit
    // taller at top and bottom, to make room for its second line.
    const struct {
        QRectF box;
        QString family;
        int minPixels;
        int flags;
    } attempts[] {
        {padded, fonts::narrow, 10, Qt::AlignCenter},
        {region.adjusted(3, 1, -3, -1), fonts::narrow, 10, Qt::AlignCenter | Qt::TextWordWrap},
        {padded, fonts::condensed, 9, Qt::AlignCenter},
    };
    for (const auto& attempt : attempts) {
        style.family = attempt.family;
        style.minPixels = attempt.minPixels;
        style.flags = attempt.flags;
        if (const std::optional<QFont> font = findFittingFont(attempt.box, caption, style)) {
            drawWithFont(painter, attempt.box, caption, style, *font);
            return;
        }
    }
    // Reached when no attempt fits. The style still holds the condensed family from the last one,
    // now allowed to wrap and to go down to 8 pixels.
    style.minPixels = 8;
    style.flags = Qt::AlignCenter | Qt::TextWordWrap;
    drawFitted(painter, padded, caption, style);
}

}

void drawButton(QPainter& painter, const QRectF& region, const QString& caption, ButtonTone tone)
{
    const ButtonColours colours = coloursFor(tone);
    // A pen one unit wide straddles its path, so the half-unit inset keeps the whole edge inside
    // the region and on full pixels at scale 1.
    const QRectF body = region.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin(5.0, region.height() / 4);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, colours.top);
    shade.setColorAt(1, colours.bottom);
    painter.save();
    painter.setPen(QPen(colours.edge, 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, radius, radius);
    // A translucent highlight just under the top edge, shortened by the radius at both ends to
    // stay clear of the rounded corners.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.drawLine(body.topLeft() + QPointF(radius, 1), body.topRight() + QPointF(-radius, 1));
    painter.restore();

    drawButtonCaption(painter, region, caption);
}

void fillVertical(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom)
{
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.fillRect(box, shade);
}

void drawPanel(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& border, qreal radius)
{
    painter.save();
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

void drawFieldBox(QPainter& painter, const QRectF& box)
{
    painter.save();
    // The outline is drawn half a unit outside the box, unlike a panel's, so the border surrounds
    // the field and covers none of its area.
    painter.setPen(QPen(palette::midGrey, 1));
    painter.setBrush(palette::white);
    painter.drawRect(box.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.restore();
}

void drawBand(QPainter& painter, const QRectF& band)
{
    fillVertical(painter, band, palette::navyMid, palette::navy);
    // The stripes take 2.8 times the band's height but at most a third of its width: a 600 by 50
    // band gets 140, with 140 / 32 = 4 stripes. Narrow bands still get two.
    const qreal stripes = qMin(band.height() * 2.8, band.width() / 3);
    drawStripes(painter, QRectF(band.right() - stripes, band.top(), stripes, band.height()), QColor(252, 124, 31, 70),
                qMax(2, int(stripes / 32)));
    // Painted last, so that the rule covers the feet of the stripes.
    painter.fillRect(QRectF(band.left(), band.bottom() - 3, band.width(), 3), palette::orange);
}

void drawTitleBand(QPainter& painter, const QRectF& band, const QString& title, int pixels)
{
    drawBand(painter, band);
    TextStyle style = headingText(pixels, palette::white);
    style.flags = Qt::AlignLeft | Qt::AlignVCenter;
    style.minPixels = pixels - 3;
    // The box ends 3 units early at the bottom, which centres the title in the area above the
    // orange rule.
    drawFitted(painter, band.adjusted(14, 0, -14, -3), title, style);
}

// Only the box's position and height count: the mark is a square of that height and the lettering
// runs on as far as it needs. The result is the width used from the box's left edge, for placing
// what follows.
qreal drawLogo(QPainter& painter, const QRectF& box, bool onDark)
{
    const qreal markSide = box.height();
    drawIcon(painter, QStringLiteral("dumbbell"), QRectF(box.topLeft(), QSizeF(markSide, markSide)), palette::orange);
    const QFont font = fonts::make(fonts::sans, int(box.height() * 0.72), true, true);
    const QFontMetricsF metrics(font);
    const QString first = QStringLiteral("Brawn");
    const QString second = QStringLiteral("Quest");
    const qreal x = box.left() + markSide * 1.12;
    // Centres the lettering by its metrics: with ascent 30, descent 10 and the centre at 20, the
    // baseline is 30 and the text spans 0 to 40.
    const qreal baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    painter.save();
    painter.setFont(font);
    painter.setPen(onDark ? palette::white : palette::navy);
    painter.drawText(QPointF(x, baseline), first);
    painter.setPen(palette::orange);
    painter.drawText(QPointF(x + metrics.horizontalAdvance(first), baseline), second);
    painter.restore();
    return x + metrics.horizontalAdvance(first + second) - box.left();
}

void drawStripes(QPainter& painter, const QRectF& box, const QColor& colour, int count)
{
    painter.save();
    // The slant carries each stripe's top to the right by 0.6 of the height, so the last ones can
    // pass the box's edge and are cut off here.
    painter.setClipRect(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal step = box.width() / count;
    for (int stripe = 0; stripe < count; ++stripe) {
        // Each stripe is 45% of a step wide and starts 35% into it: four stripes over 100 units
        // start at 8.75, 33.75, 58.75 and 83.75.
        const qreal x = box.left() + stripe * step + step * 0.35;
        QPainterPath band;
        band.moveTo(x, box.bottom());
        band.lineTo(x + step * 0.45, box.bottom());
        band.lineTo(x + step * 0.45 + box.height() * 0.6, box.top());
        band.lineTo(x + box.height() * 0.6, box.top());
        band.closeSubpath();
        painter.drawPath(band);
    }
    painter.restore();
}

namespace {

QImage groundFor(const QSize& size, qreal scale, QImage::Format format, const QColor& ground)
{
    // A 200 by 100 canvas at scale 2 holds 400 by 200 pixels, and the pixel ratio lets drawing
    // code keep using 200 by 100.
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    return image;
}

}

Canvas::Canvas(const QSize& size, qreal scale, QImage::Format format, const QColor& ground)
    : image(groundFor(size, scale, format, ground)), painter(&image)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage Canvas::finished()
{
    // The painter must let go of the image before it is moved out. Nothing more can be drawn on
    // this canvas afterwards.
    painter.end();
    return std::move(image);
}
