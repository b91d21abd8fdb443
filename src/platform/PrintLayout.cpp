/*
 * Maps layout pixels onto the printer's resolution, for painters and for fonts.
 */
#include "PrintLayout.h"

#include <QPainter>
#include <QPrinter>

namespace {

constexpr double layoutDpi = 96.0;

}

QSize PrintLayout::scaleToLayout(QPainter& painter, const QPrinter& printer)
{
    const int resolution = printer.logicalDpiX();
    // At 1200 dpi the scale is 12.5, so 9600 printable device pixels come back as 768.
    const double scale = resolution / layoutDpi;
    painter.scale(scale, scale);
    const QRectF page = printer.pageLayout().paintRectPixels(resolution);
    return QSize(int(page.width() / scale), int(page.height() / scale));
}

QFont PrintLayout::layoutFont(QFont font)
{
    // A font sized in pixels reports -1 points; it is taken as 8 points, which gives 11 pixels.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
    font.setPixelSize(qRound(points * layoutDpi / 72.0));
    return font;
}
