/*
 * Paints the pictures behind a page of web links, a page for recommending the program, two print
 * messages and a narrow notes heading. Each public function first fills the whole area and then
 * paints over it with the painter it is given. The links sit on fixed click regions, while on the
 * recommendation page each text block's end decides where the next part starts. The two print
 * messages share one layout and differ only in icon and words.
 */
#include "WindowArt.h"

#include "Chrome.h"
#include "ExerciseArt.h"
#include "Icons.h"
#include "Text.h"
#include "Words.h"

#include "PictureWords.h"

#include <iterator>

namespace {

// Where the Interactive tab's click areas lie, in the order of its links.
const QRectF linkRegions[] {{128, 192, 273, 25}, {128, 256, 257, 17}};
// Regions and links are paired by index, so a link added without a region must not compile.
static_assert(std::size(linkRegions) == std::size(pictureWords::webLinks));

// The title has to stay inside the region, because that is what the click area covers; the marker
// to its left and the note below lie outside it.
void drawLink(QPainter& painter, const QRectF& region, const pictureWords::Titled& link)
{
    const QString text = words(link.title);
    const qreal side = region.height() + 3;
    // The marker is centred on the region's height and ends 8 before its left edge. For the region
    // 25 high it is 28 wide and starts at 128 - 28 - 8 = 92, in line with the intro text.
    const QRectF marker(region.left() - side - 8, region.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::orange);
    painter.drawEllipse(marker);
    // The uneven margins move the arrow's box one pixel to the right of the disc's centre.
    drawIcon(painter, QStringLiteral("next"), marker.adjusted(3, 3, -1, -3), palette::white);

    // The size is cut to a whole number: a region 25 high starts from 20 pixels, one 17 high from
    // 13.
    TextStyle style = headingText(int(region.height() * 0.82), palette::link);
    style.minPixels = 11;
    style.flags = Qt::AlignLeft | Qt::AlignVCenter;
    // The fitted font is needed here itself, so that the underline can be added before drawing.
    // Fitting and drawing share the style's flags; with different ones the measured fit would not
    // hold.
    const QFont font = fittingFont(region, text, style);
    QFont underlined = font;
    underlined.setUnderline(true);
    painter.setFont(underlined);
    painter.setPen(palette::link);
    painter.drawText(region, style.flags, text);
    drawBlock(painter, QRectF(region.left(), region.bottom() + 4, 300, 18), words(link.note),
              bodyText(12, palette::textSoft));
}

void drawGlobeBadge(QPainter& painter, const QRectF& disc)
{
    // Half of a pen's width falls outside the outline, so the inset of 3 keeps the 6 wide ring
    // within the disc.
    painter.setPen(QPen(palette::orange, 6));
    painter.setBrush(palette::navy);
    painter.drawEllipse(disc.adjusted(3, 3, -3, -3));
    drawIcon(painter, QStringLiteral("globe"), disc.adjusted(40, 40, -40, -40), palette::white);
}

}

void drawWebLinks(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    drawTitleBand(painter, QRectF(0, 0, size.width(), 64), words(pictureWords::webTitle), 26);
    drawBlock(painter, QRectF(92, 100, 400, 60),
              words(pictureWords::webIntro),
              bodyText(14));
    for (std::size_t link = 0; link < std::size(linkRegions); ++link)
        drawLink(painter, linkRegions[link], pictureWords::webLinks[link]);
    drawGlobeBadge(painter, QRectF(540, 100, 190, 190));
    drawLogo(painter, QRectF(500, 330, 260, 40), false);
    drawBlock(painter, QRectF(92, 340, 380, 40),
              words(pictureWords::webNote),
              bodyText(12, palette::textSoft));
}

void drawTellAFriend(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    drawTitleBand(painter, QRectF(0, 0, size.width(), 64), words(pictureWords::mailTitle), 26);
    drawPanel(painter, QRectF(60, 100, 240, 240), palette::navy, palette::navy, 16);
    drawIcon(painter, QStringLiteral("envelope"), QRectF(90, 130, 180, 180), palette::orange);
    // y follows the end of each block: if the headline ends at 140, the body starts at 152, and
    // the panel comes 18 below the body's end.
    qreal y = drawBlock(painter, QRectF(340, 104, 400, 60), words(pictureWords::mailHeadline),
                        headingText(24));
    y = drawBlock(painter, QRectF(340, y + 12, 400, 90),
                  words(pictureWords::mailBody),
                  bodyText(15));
    drawPanel(painter, QRectF(340, y + 18, 260, 110), palette::orangePale, palette::orange.lighter(130), 10);
    // Both figures stand on the bottom edge of their boxes, and the boxes share top and height, so
    // the two have a common floor. Across the panel's 260 the spacing is 16, 110, 8, 110 and 16,
    // with 8 free above and below.
    drawPosedFigure(painter, QRectF(356, y + 26, 110, 94), QStringLiteral("run"));
    drawPosedFigure(painter, QRectF(474, y + 26, 110, 94), QStringLiteral("jack"));
    drawLogo(painter, QRectF(520, 400, 240, 36), false);
}

namespace {

// The shared layout of both print messages, centred on the width it is given; the vertical
// positions are fixed down to the title.
void drawPrintCard(QPainter& painter, const QSize& size, const QString& icon, const QString& title,
                   const QString& note)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    // A transparent fill leaves the gradient visible, so that only the border is added. The orange
    // rule is painted afterwards and covers the border's top edge.
    drawPanel(painter, QRectF(0, 0, size.width(), size.height()), Qt::transparent, palette::midGrey, 0);
    painter.fillRect(QRectF(0, 0, size.width(), 8), palette::orange);
    const QRectF disc(size.width() / 2.0 - 50, 30, 100, 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::navy);
    painter.drawEllipse(disc);
    drawIcon(painter, icon, disc.adjusted(20, 20, -20, -20), palette::orange);
    TextStyle heading = headingText(22);
    heading.minPixels = 17;
    heading.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // The note starts 10 below the end of the title, so a title that wraps in another language
    // moves it down.
    const qreal y = drawBlock(painter, QRectF(20, 146, size.width() - 40, 34), title, heading);
    TextStyle body = bodyText(13, palette::textSoft);
    body.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    drawBlock(painter, QRectF(30, y + 10, size.width() - 60, 50), note, body);
}

}

void drawPrinting(QPainter& painter, const QSize& size)
{
    drawPrintCard(painter, size, QStringLiteral("printer"), PictureTexts::tr("Your workout is being printed..."),
                  PictureTexts::tr("Please wait while today's workout goes to the printer."));
}

void drawPrinted(QPainter& painter, const QSize& size)
{
    drawPrintCard(painter, size, QStringLiteral("check"), PictureTexts::tr("Printing complete"),
                  PictureTexts::tr("Take your workout sheet to the gym. Have a great session!"));
}

// Sized by its height: the icon is a square of height - 4 starting at 9, and the text begins 7
// after it. At a height of 24 the icon spans 9 to 29 and the text starts at 36.
void drawNotesBanner(QPainter& painter, const QSize& size)
{
    const QRectF all(QPointF(0, 0), QSizeF(size));
    fillVertical(painter, all, palette::navyMid, palette::navy);
    painter.fillRect(QRectF(0, 0, 5, size.height()), palette::orange);
    drawIcon(painter, QStringLiteral("calendar"), QRectF(9, 2, size.height() - 4, size.height() - 4), palette::orange);
    TextStyle style = headingText(13, palette::white);
    style.flags = Qt::AlignLeft | Qt::AlignVCenter;
    drawFitted(painter, all.adjusted(size.height() + 12, 0, -4, 0), PictureTexts::tr("My Daily Notes"), style);
}
