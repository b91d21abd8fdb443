/*
 * Paints two window pictures, a list of heart rate zones and a guide to taking one's pulse. In the
 * first, each text block reports where it ended and the next one starts below that, so longer
 * translations push the rest down. The second places its columns, button and result field at fixed
 * coordinates. Both take their texts as source strings that are translated when drawn.
 */
#include "WindowArt.h"

#include "Chrome.h"
#include "Icons.h"
#include "Text.h"
#include "Words.h"

#include "PictureWords.h"

#include <iterator>

namespace {

// The zones' colours, coolest first.
const QColor zoneColours[] {
    QColor(0x7f, 0xb8, 0xe6), QColor(0x5c, 0xb8, 0x7a), QColor(0xf2, 0xc1, 0x3d), palette::orange, QColor(0xd6, 0x3a, 0x2f),
};
// Zones and colours are paired by index, so a zone added without a colour must not compile.
static_assert(std::size(zoneColours) == std::size(pictureWords::zones));

// Returns where the effect text ended, from which the caller places the next zone. The colour bar
// keeps its height of 34 however long the text is.
qreal drawZone(QPainter& painter, const pictureWords::Zone& zone, const QColor& colour, qreal y, qreal width)
{
    painter.fillRect(QRectF(10, y, 6, 34), colour);
    TextStyle name = headingText(12);
    name.flags = Qt::AlignLeft | Qt::AlignTop;
    drawFitted(painter, QRectF(22, y, width - 32, 15),
               QStringLiteral("%1  %2").arg(QString::fromLatin1(zone.share), words(zone.name)), name);
    return drawBlock(painter, QRectF(22, y + 16, width - 32, 30), words(zone.effect),
                     bodyText(11, palette::textSoft));
}

}

void drawHeartZones(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    const QRectF band(0, 0, size.width(), 40);
    drawTitleBand(painter, band, words(pictureWords::zonesTitle), 18);
    drawIcon(painter, QStringLiteral("heart"), QRectF(size.width() - 36, 8, 24, 24), palette::orange);
    qreal y = drawBlock(painter, QRectF(10, 50, size.width() - 20, 90),
                        words(pictureWords::zonesIntro),
                        bodyText(11));
    // y carries the end of the block above; each zone starts 10 below it.
    for (std::size_t zone = 0; zone < std::size(zoneColours); ++zone)
        y = drawZone(painter, pictureWords::zones[zone], zoneColours[zone], y + 10, size.width());
    // The note gets what is left, from 12 below the last zone to 4 above the bottom edge. In a
    // window 480 high with y at 400 it starts at 412 and is 64 high, ending at 476.
    drawBlock(painter, QRectF(10, y + 12, size.width() - 20, size.height() - y - 16),
              words(pictureWords::zonesNote),
              bodyText(11, palette::navy));
}

namespace {

// One column of the pulse guide, in the window's pixels. The texts are source strings;
// QT_TRANSLATE_NOOP only marks them for the catalogue, and drawSpot looks them up.
struct PulseSpot {
    QRectF column;
    const char* title;
    const char* how;
};

// Both columns are 212 wide with a gap of 30 between them, and together they span 24 to 478, the
// same width as the line of instructions below.
const PulseSpot spots[] {
    {{24, 66, 212, 210}, QT_TRANSLATE_NOOP("PictureTexts", "AT THE WRIST"),
     QT_TRANSLATE_NOOP("PictureTexts", "Turn your palm up. Rest the tips of your index and middle fingers on the "
                                       "inside of the wrist, just below the thumb, and press lightly until you feel "
                                       "the beat.")},
    {{266, 66, 212, 210}, QT_TRANSLATE_NOOP("PictureTexts", "AT THE NECK"),
     QT_TRANSLATE_NOOP("PictureTexts", "Place two fingers on the side of your neck, in the soft hollow beside the "
                                       "windpipe. Press gently, and never on both sides at once.")},
};

// A heartbeat trace: flat, a sharp beat, flat again, twice across the box.
void drawPulseTrace(QPainter& painter, const QRectF& box)
{
    // Heights as fractions of half the box's height, positive upwards: 1 touches the top edge and
    // 0 is the middle line.
    const qreal beat[] {0, 0, 0.1, -0.15, 1, -0.55, 0.05, 0, 0};
    const int steps = int(std::size(beat));
    QPolygonF trace;
    for (int repeat = 0; repeat < 2; ++repeat)
        for (int step = 0; step < steps; ++step) {
            // Two repeats of nine steps give 18 points with 17 gaps. Dividing by 2 * steps - 1
            // puts the first point on the left edge and the last on the right edge.
            const qreal x = box.left() + (repeat * steps + step) * box.width() / (2 * steps - 1);
            // Subtracted because y grows downwards. In a box 28 high the peak rises 14 above the
            // middle and the dip of -0.55 falls 7.7 below it.
            trace << QPointF(x, box.center().y() - beat[step] * box.height() / 2);
        }
    painter.setPen(QPen(palette::orange, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(trace);
}

void drawSpot(QPainter& painter, const PulseSpot& spot)
{
    drawPanel(painter, spot.column, palette::white, palette::midGrey, 8);
    const QRectF disc(spot.column.left() + 12, spot.column.top() + 12, 38, 38);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::navy);
    painter.drawEllipse(disc);
    drawIcon(painter, QStringLiteral("heart"), disc.adjusted(8, 8, -8, -8), palette::orange);
    TextStyle title = headingText(15);
    title.flags = Qt::AlignLeft | Qt::AlignVCenter;
    drawFitted(painter, QRectF(disc.right() + 10, disc.top(), 150, disc.height()), words(spot.title),
               title);
    // The disc ends 50 below the column's top, so the text starts 12 below the disc.
    drawBlock(painter, spot.column.adjusted(12, 62, -12, -8), words(spot.how), bodyText(12));
    drawPulseTrace(painter, QRectF(spot.column.left() + 14, spot.column.bottom() - 40, spot.column.width() - 28, 28));
}

}

void drawPulseCounter(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::paper, palette::lightGrey);
    drawTitleBand(painter, QRectF(0, 0, size.width(), 50), PictureTexts::tr("Calculate Your BPM"), 22);
    for (const PulseSpot& spot : spots)
        drawSpot(painter, spot);
    TextStyle steps = bodyText(12, palette::navy);
    steps.bold = true;
    steps.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // The columns end at 66 + 210 = 276, which leaves 6 above this line; it ends at 298, just over
    // the button.
    drawFitted(painter, QRectF(24, 282, 454, 16),
               PictureTexts::tr("Click CALCULATE, then count every beat for 15 seconds."), steps);
    // Fixed window coordinates: the button has to cover the region of its click area, so both must
    // move together.
    drawButton(painter, QRectF(176, 300, 150, 36), PictureTexts::tr("CALCULATE"));
    drawIcon(painter, QStringLiteral("stopwatch"), QRectF(136, 304, 28, 28), palette::navy);
    // The frame is one pixel larger on each side than the white area filled next, so its line
    // shows around 176 to 326 by 345 to 385.
    drawPanel(painter, QRectF(175, 344, 152, 42), palette::white, palette::midGrey, 0);
    painter.fillRect(QRectF(176, 345, 150, 40), palette::white);
    painter.fillRect(QRectF(0, size.height() - 6, size.width(), 6), palette::orange);
}
