/*
 * Paints the small pictures that manifest rows describe by their arguments: tab labels, level
 * banners, button icons, advertisements and the application icon. Each public function reads its
 * arguments first and throws if a required one is missing, then opens a Canvas, paints from the
 * background up and returns the finished image. The level banner and the offer star measure their
 * words before choosing a face or a layout, because translations differ in length.
 */
#include "LabelArt.h"

#include "Chrome.h"
#include "Icons.h"
#include "Text.h"
#include "Words.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <array>
#include <stdexcept>

namespace {

// A field that is absent and one that is empty are treated alike, and the exception names the
// field, as in "missing tab icon".
QString argument(const QStringList& arguments, int index, const char* what)
{
    if (index >= arguments.size() || arguments[index].isEmpty())
        throw std::runtime_error(std::string("missing ") + what);
    return arguments[index];
}

// The manifest's spellings, in their order from left to right on the banner. They are compared
// untranslated and pass through manifestWords only for display.
const std::array<QString, 3> levels {QStringLiteral("EASY"), QStringLiteral("NORMAL"), QStringLiteral("ADVANCED")};

// The padding is the whole spare width of one word's cell; centring the word puts half of it on
// each side.
struct BannerFont {
    QFont font;
    qreal padding;
};

// The largest face at which the level words share the width with some room
// around each; longer words (German's) take a smaller one.
BannerFont bannerFont(const QStringList& words, qreal width)
{
    constexpr qreal leastPadding = 8;
    // Goes from large to small and takes the first size that leaves enough room. With a width of
    // 150, words using 132 leave 6 each, which is too little; if they use 120 one size down, each
    // gets 10 and that size is taken. The list must not be empty, as the spare width is divided by
    // its length.
    for (int pixels = 12; pixels >= 9; --pixels) {
        const QFont font = fonts::make(fonts::narrow, pixels, true);
        const QFontMetricsF metrics(font);
        qreal used = 0;
        for (const QString& word : words)
            used += metrics.horizontalAdvance(word);
        const qreal padding = (width - used) / words.size();
        if (padding >= leastPadding)
            return {font, padding};
    }
    // Stopping here keeps a banner with cut or crowded words from being written.
    throw std::runtime_error("level words do not fit the banner: " + words.join(QLatin1Char(' ')).toStdString());
}

// A supplement tub: lid, body in the brand colour and a white label.
void drawTub(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // The body starts at 18% of the height while the lid reaches down to 20%. The lid is painted
    // later, so it overlaps the body and leaves no gap.
    const QRectF body(box.left(), box.top() + box.height() * 0.18, box.width(), box.height() * 0.82);
    painter.setPen(QPen(colour.darker(150), 1.2));
    painter.setBrush(colour);
    painter.drawRoundedRect(body, 5, 5);
    painter.setBrush(palette::navy);
    painter.drawRoundedRect(QRectF(box.left() + 3, box.top(), box.width() - 6, box.height() * 0.2), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::white);
    // The upper and lower margins follow the body's height: a body 100 high has its label from 25
    // to 80.
    const QRectF label = body.adjusted(4, body.height() * 0.25, -4, -body.height() * 0.2);
    painter.drawRoundedRect(label, 2, 2);
    drawIcon(painter, QStringLiteral("dumbbell"), label.adjusted(3, 2, -3, -2), colour);
}

// A star a little wider than high, so a short offer reads on one line; a
// longer one wraps into the star's middle.
void drawOfferBurst(QPainter& painter, const QPointF& centre, const QSizeF& radii, const QString& offer)
{
    QPainterPath star;
    // Twenty-four points, 15 degrees apart, alternate between the full radius and 0.84 of it,
    // which makes twelve tips.
    for (int point = 0; point < 24; ++point) {
        const qreal scale = point % 2 ? 0.84 : 1.0;
        const qreal angle = point * M_PI / 12;
        // Separate radii across and down stretch the star. With radii of 30 and 27, point 0 lies
        // 30 to the right of the centre and point 6 lies 27 below it.
        const QPointF p = centre + QPointF(std::cos(angle) * radii.width(), std::sin(angle) * radii.height()) * scale;
        // The first point has to open the path, or a line would run to it from the origin.
        point == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    painter.setPen(QPen(palette::orangeDeep, 1));
    painter.setBrush(palette::orange);
    painter.drawPath(star);
    TextStyle style = headingText(13, palette::white);
    style.family = fonts::narrow;
    style.minPixels = 11;
    style.flags = Qt::AlignCenter;
    const QRectF band(centre - QPointF(radii.width() * 0.76, 8), centre + QPointF(radii.width() * 0.76, 8));
    // First try: one line in a band 16 high, no smaller than 11 pixels. If no such font fits, the
    // offer goes on to the wrapped layout below, which may shrink to 8.
    if (const std::optional<QFont> font = findFittingFont(band, offer, style)) {
        drawWithFont(painter, band, offer, style, *font);
        return;
    }
    style.minPixels = 8;
    style.flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Half the size of the wrapped text's box; radii of 30 and 27 give a box of about 37 by 33.
    const QPointF inner(radii.width() * 0.62, radii.height() * 0.62);
    drawFitted(painter, QRectF(centre - inner, centre + inner), offer, style);
}

}

QImage drawTabLabel(const QSize& size, qreal scale, const QStringList& arguments)
{
    const QString icon = argument(arguments, 0, "tab icon");
    const QString text = argument(arguments, 1, "tab text");
    Canvas canvas(size, scale);
    QPainter& painter = canvas.painter;
    const QRectF all(QPointF(0, 0), QSizeF(size));
    fillVertical(painter, all, palette::white, palette::lightGrey);
    qreal textLeft = 4;
    // A tab without an icon needs the "-", since argument refuses an empty field. Its text then
    // starts at 4.
    if (icon != QLatin1String("-")) {
        const qreal side = size.height() - 8;
        drawIcon(painter, icon, QRectF(4, 4, side, side), palette::orange);
        // The icon ends at side + 4, so the text starts 3 after it. A label 28 high has an icon of
        // 20 and its text at 27.
        textLeft = side + 7;
    }
    TextStyle style = headingText(12, palette::navy);
    style.family = fonts::narrow;
    style.minPixels = 9;
    style.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    drawFitted(painter, QRectF(textLeft, 1, size.width() - textLeft - 3, size.height() - 2), manifestWords(text), style);
    return canvas.finished();
}

QImage drawLevelBanner(const QSize& size, qreal scale, const QStringList& arguments)
{
    const QString current = argument(arguments, 0, "banner level");
    // Checked against the untranslated words, so the manifest has to name the level as the list
    // spells it.
    if (std::find(levels.begin(), levels.end(), current) == levels.end())
        throw std::runtime_error("unknown level " + current.toStdString());
    Canvas canvas(size, scale);
    QPainter& painter = canvas.painter;
    fillVertical(painter, QRectF(QPointF(0, 0), QSizeF(size)), palette::navyMid, palette::navy);
    QStringList shown;
    for (const QString& level : levels)
        shown.append(manifestWords(level));
    // Two pixels stay free at either end; x starts at 2 to match, and the cells together fill
    // exactly the width given here.
    const BannerFont banner = bannerFont(shown, size.width() - 4);
    const QFontMetricsF metrics(banner.font);
    qreal x = 2;
    // Must be the font the cells were measured with, or the words would not match their widths.
    painter.setFont(banner.font);
    for (int index = 0; index < int(levels.size()); ++index) {
        // Each cell is its word's width plus the shared padding, so a longer word gets a wider
        // cell while the room around the words stays equal.
        const QRectF cell(x, 4, metrics.horizontalAdvance(shown[index]) + banner.padding, size.height() - 8);
        const bool isCurrent = levels[index] == current;
        if (isCurrent)
            drawPanel(painter, cell, palette::orange, palette::orangeDeep, 4);
        painter.setPen(isCurrent ? palette::white : palette::midGrey);
        painter.drawText(cell, Qt::AlignCenter, shown[index]);
        x = cell.right();
    }
    return canvas.finished();
}

QImage drawButtonIcon(const QSize& size, qreal scale, const QStringList& arguments)
{
    const QString icon = argument(arguments, 0, "icon name");
    // Icons narrower than 30 become circles, the others rounded rectangles.
    const bool round = size.width() < 30;
    Canvas canvas(size, scale);
    QPainter& painter = canvas.painter;
    // One pixel of margin keeps the outline inside the image.
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    // The minus is navySoft in either shape; for other icons the shape decides, orange for circles
    // and navyMid for rectangles.
    const QColor base = icon == QLatin1String("minus") ? palette::navySoft : (round ? palette::orange : palette::navyMid);
    shade.setColorAt(0, base.lighter(115));
    shade.setColorAt(1, base.darker(115));
    painter.setPen(QPen(base.darker(140), 1));
    painter.setBrush(shade);
    round ? painter.drawEllipse(face) : painter.drawRoundedRect(face, 5, 5);
    drawIcon(painter, icon, face.adjusted(4, 4, -4, -4), palette::white);
    return canvas.finished();
}

QImage drawPromotion(const QSize& size, qreal scale, const QStringList& arguments)
{
    // All four arguments are required and are read before the canvas is opened. The brand is shown
    // as the manifest spells it, while product and offer go through manifestWords.
    const QString brand = argument(arguments, 0, "brand");
    const QString product = manifestWords(argument(arguments, 1, "product"));
    const QString offer = manifestWords(argument(arguments, 2, "offer"));
    const QColor accent(argument(arguments, 3, "colour"));
    Canvas canvas(size, scale);
    QPainter& painter = canvas.painter;
    const QRectF all(QPointF(0, 0), QSizeF(size));
    fillVertical(painter, all, palette::navyMid, palette::navy);
    // An alpha of 18 out of 255 is about 7%, so the stripes only tint the gradient.
    drawStripes(painter, QRectF(size.width() * 0.55, 0, size.width() * 0.45, size.height()), QColor(255, 255, 255, 18), 5);
    painter.fillRect(QRectF(0, size.height() - 4, size.width(), 4), accent);
    drawTub(painter, QRectF(10, 10, 44, size.height() - 22), accent);
    drawFitted(painter, QRectF(64, 6, 110, 24), brand, [] {
        TextStyle style = headingText(19, palette::white);
        style.italic = true;
        style.minPixels = 13;
        style.flags = Qt::AlignLeft | Qt::AlignVCenter;
        return style;
    }());
    // The narrower face keeps every product's line at the same size.
    TextStyle productStyle = bodyText(12, palette::lightGrey);
    productStyle.family = fonts::narrow;
    productStyle.minPixels = 9;
    productStyle.flags = Qt::AlignLeft | Qt::AlignTop;
    drawFitted(painter, QRectF(64, 32, 106, 18), product, productStyle);
    drawBlock(painter, QRectF(64, size.height() - 22, 110, 16), PictureTexts::tr("Shop online ▸"),
              headingText(10, palette::orange));
    // The centre is 31 from the right edge and the radius is 30, which leaves one pixel outside
    // the tip.
    drawOfferBurst(painter, QPointF(size.width() - 31, size.height() / 2.0 - 1), QSizeF(30, 27), offer);
    return canvas.finished();
}

QImage drawAppIcon(const QSize& size, qreal scale, const QStringList& arguments)
{
    const QString icon = argument(arguments, 0, "icon name");
    // The transparent ground needs a format with alpha; the corners outside the rounded face then
    // stay see-through.
    Canvas canvas(size, scale, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter& painter = canvas.painter;
    // Margin, outline and corners all follow the width, so the icon keeps its proportions at each
    // size: 32 pixels give a margin of 1 and 256 give 8. Half the outline's width is less than the
    // margin, so the line is not cut off.
    const qreal margin = size.width() / 32.0;
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);
    QLinearGradient shade(face.topLeft(), face.bottomRight());
    shade.setColorAt(0, palette::navyMid);
    shade.setColorAt(1, palette::navy);
    painter.setPen(QPen(palette::orange, size.width() / 40.0));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, size.width() / 6.0, size.width() / 6.0);
    drawIcon(painter, icon, face.adjusted(face.width() * 0.12, face.height() * 0.12, -face.width() * 0.12,
                                          -face.height() * 0.12), palette::orange);
    return canvas.finished();
}
