/*
 * Paints the goal choice, the question about yesterday's workout and the list of quick tips. The
 * goal window is driven by a table whose regions place both the tile and the text beside it, while
 * the other two are laid out with fixed rectangles and a running y. Wherever text may wrap to an
 * unknown height, the y returned by drawBlock decides where the next item starts. Backgrounds go
 * first, since everything later is painted over them.
 */
#include "WindowArt.h"

#include "Chrome.h"
#include "ExerciseArt.h"
#include "Text.h"
#include "Words.h"

#include "PictureWords.h"

namespace {

// One selectable goal. The name and aim hold the English source text, which words() translates
// only when the row is drawn, because the table is built before a translator is installed.
struct GoalRow {
    QRectF region;
    const char* pose;
    const char* name;
    const char* aim;
};

// The regions are where the goal window's click areas lie.
const GoalRow goals[] {
    {{143, 120, 61, 56}, "flex", QT_TRANSLATE_NOOP("PictureTexts", "Body Building"),
     QT_TRANSLATE_NOOP("PictureTexts", "Designed for large increases in muscle mass.")},
    {{143, 184, 61, 60}, "run", QT_TRANSLATE_NOOP("PictureTexts", "Weight Loss"),
     QT_TRANSLATE_NOOP("PictureTexts", "Burn fat and raise your metabolism through exercise.")},
    {{143, 256, 61, 59}, "jack", QT_TRANSLATE_NOOP("PictureTexts", "Fitness"),
     QT_TRANSLATE_NOOP("PictureTexts", "Overall weight loss and muscle enhancement.")},
};

// The outline comes last so that neither the shading nor the figure covers it. Its pen is 2 wide
// and centred on the path, so insetting the path by 1 keeps the whole stroke inside the click
// region.
void drawGoalTile(QPainter& painter, const GoalRow& goal)
{
    const QRectF tile = goal.region;
    fillVertical(painter, tile, palette::white, QColor(0xd5, 0xde, 0xe8));
    painter.fillRect(QRectF(tile.left(), tile.bottom() - 8, tile.width(), 8), QColor(0xc4, 0xce, 0xda));
    drawPosedFigure(painter, tile.adjusted(6, 4, -6, -6), QString::fromLatin1(goal.pose));
    painter.setPen(QPen(palette::navy, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile.adjusted(1, 1, -1, -1));
}

void drawGoalText(QPainter& painter, const GoalRow& goal)
{
    // The text hangs off the tile's right edge: for the first goal that is 143 + 61 + 14 = 218,
    // with the top at 124 and the bottom level with the tile's at 176.
    const QRectF text(goal.region.right() + 14, goal.region.top() + 4, 250, goal.region.height() - 4);
    const qreal y = drawBlock(painter, text, words(goal.name), headingText(17));
    // The aim gets only the height the name left over, so a name that wraps in translation pushes
    // it down and narrows its room instead of being overprinted.
    drawBlock(painter, QRectF(text.left(), y + 3, text.width(), text.bottom() - y - 3), words(goal.aim),
              bodyText(12, palette::textSoft));
}

// The positions here are absolute and not derived from the panel, so moving the panel means moving
// the texts and the field box with it.
void drawCustomPanel(QPainter& painter)
{
    const QRectF panel(484, 92, 199, 122);
    drawPanel(painter, panel, palette::paper, palette::midGrey, 8);
    painter.fillRect(QRectF(panel.left() + 1, panel.top() + 8, 4, panel.height() - 16), palette::orange);
    TextStyle title = headingText(14);
    title.flags = Qt::AlignHCenter | Qt::AlignTop;
    drawFitted(painter, QRectF(494, 100, 179, 18), PictureTexts::tr("Your own routine"), title);
    TextStyle note = bodyText(11, palette::textSoft);
    note.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    drawFitted(painter, QRectF(494, 119, 179, 18), PictureTexts::tr("Pick today's exercises yourself."), note);
    drawFieldBox(painter, QRectF(499, 140, 169, 26));
    drawFitted(painter, QRectF(494, 172, 179, 36),
               PictureTexts::tr("Choose from the whole exercise catalogue."), note);
}

}

void drawGoalChoice(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    drawTitleBand(painter, QRectF(0, 0, size.width(), 58), PictureTexts::tr("Scientifically designed workout routines"),
                  22);
    drawBlock(painter, QRectF(143, 72, 420, 26), PictureTexts::tr("Please select an exercise option below:"),
              headingText(15, palette::orangeDeep));
    // The stripes run from 120 to 315, the top of the first tile to the bottom of the last. The
    // fourth colour value is the alpha, which keeps them faint.
    drawStripes(painter, QRectF(20, 120, 100, 195), QColor(27, 42, 65, 22), 4);
    for (const GoalRow& goal : goals) {
        drawGoalTile(painter, goal);
        drawGoalText(painter, goal);
    }
    drawCustomPanel(painter);
    drawLogo(painter, QRectF(520, 356, 160, 24), false);
}

void drawReview(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    painter.fillRect(QRectF(0, 0, size.width(), 6), palette::orange);
    TextStyle question = headingText(21);
    question.flags = Qt::AlignCenter | Qt::TextWordWrap;
    // A higher floor than the usual 8 keeps the question large; a translation that doesn't fit at
    // 16 stops the generator.
    question.minPixels = 16;
    drawFitted(painter, QRectF(20, 10, 360, 66), PictureTexts::tr("Did you complete yesterday's workout?"), question);
    drawButton(painter, QRectF(73, 86, 106, 48), PictureTexts::tr("YES"));
    drawButton(painter, QRectF(221, 83, 108, 52), PictureTexts::tr("NO"), ButtonTone::Calm);
    drawGymEquipment(painter, QRectF(16, 146, 368, 146));
}

namespace {


// Leaves the painter with no pen and an orange brush, so a caller that draws shapes afterwards
// must set its own.
void drawTipNumber(QPainter& painter, const QRectF& disc, int number)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::orange);
    painter.drawEllipse(disc);
    TextStyle style = headingText(12, palette::white);
    style.flags = Qt::AlignCenter;
    drawFitted(painter, disc, QString::number(number), style);
}

}

void drawQuickTips(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::navyMid, palette::navy);
    TextStyle title = headingText(20, palette::white);
    title.flags = Qt::AlignHCenter | Qt::AlignTop;
    drawFitted(painter, QRectF(0, 14, size.width(), 26), words(pictureWords::tipsTitle).toUpper(), title);
    painter.fillRect(QRectF(60, 44, size.width() - 120, 3), palette::orange);
    qreal y = 60;
    int number = 0;
    for (const char* tip : pictureWords::tips) {
        drawTipNumber(painter, QRectF(12, y, 20, 20), ++number);
        // The next tip starts 13 pixels below the end of this one, however many lines it took: a
        // text ending at 95 puts the next disc at 108. The box height of 80 limits a single tip,
        // not the whole list.
        y = drawBlock(painter, QRectF(40, y + 1, size.width() - 50, 80), words(tip), bodyText(13, palette::white)) + 13;
    }
}
