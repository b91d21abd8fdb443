#include "WindowArt.h"

#include "Chrome.h"
#include "ExerciseArt.h"
#include "Text.h"

namespace {

struct GoalRow {
    QRectF region;
    const char* pose;
    const char* name;
    const char* aim;
};

// The regions are where the goal window's click areas lie.
const GoalRow goals[] {
    {{143, 120, 61, 56}, "flex", "Body Building", "Designed for large increases in muscle mass."},
    {{143, 184, 61, 60}, "run", "Weight Loss", "Burn fat and raise your metabolism through exercise."},
    {{143, 256, 61, 59}, "jack", "Fitness", "Overall weight loss and muscle enhancement."},
};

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
    const QRectF text(goal.region.right() + 14, goal.region.top() + 4, 250, goal.region.height() - 4);
    const qreal y = drawBlock(painter, text, QString::fromLatin1(goal.name), headingText(17));
    drawBlock(painter, QRectF(text.left(), y + 3, text.width(), text.bottom() - y - 3), QString::fromLatin1(goal.aim),
              bodyText(12, palette::textSoft));
}

void drawCustomPanel(QPainter& painter)
{
    const QRectF panel(484, 92, 199, 122);
    drawPanel(painter, panel, palette::paper, palette::midGrey, 8);
    painter.fillRect(QRectF(panel.left() + 1, panel.top() + 8, 4, panel.height() - 16), palette::orange);
    TextStyle title = headingText(14);
    title.flags = Qt::AlignHCenter | Qt::AlignTop;
    drawFitted(painter, QRectF(494, 100, 179, 18), QStringLiteral("Your own routine"), title);
    TextStyle note = bodyText(11, palette::textSoft);
    note.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    drawFitted(painter, QRectF(494, 119, 179, 18), QStringLiteral("Pick today's exercises yourself."), note);
    drawFieldBox(painter, QRectF(499, 140, 169, 26));
    drawFitted(painter, QRectF(494, 172, 179, 36),
               QStringLiteral("Choose from the whole exercise catalogue."), note);
}

}

void drawGoalChoice(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    drawTitleBand(painter, QRectF(0, 0, size.width(), 58), QStringLiteral("Scientifically designed workout routines"),
                  22);
    drawBlock(painter, QRectF(143, 72, 420, 26), QStringLiteral("Please select an exercise option below:"),
              headingText(15, palette::orangeDeep));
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
    question.minPixels = 16;
    drawFitted(painter, QRectF(20, 10, 360, 66), QStringLiteral("Did you complete yesterday's workout?"), question);
    drawButton(painter, QRectF(73, 86, 106, 48), QStringLiteral("YES"));
    drawButton(painter, QRectF(221, 83, 108, 52), QStringLiteral("NO"), ButtonTone::Calm);
    drawGymEquipment(painter, QRectF(16, 146, 368, 146));
}

namespace {

const QStringList tips {
    QStringLiteral("Double-click an exercise, or press Enter on it, to swap it for another exercise."),
    QStringLiteral("Exercise with a personal trainer whenever you can."),
    QStringLiteral("Rest for one minute between sets."),
    QStringLiteral("Stop your workout if you feel any pain."),
    QStringLiteral("Mail BrawnQuest to a friend from the Email A Friend tab."),
    QStringLiteral("Print a free 7 day gym pass and bring a friend along."),
};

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
    drawFitted(painter, QRectF(0, 14, size.width(), 26), QStringLiteral("QUICK TIPS"), title);
    painter.fillRect(QRectF(60, 44, size.width() - 120, 3), palette::orange);
    qreal y = 60;
    for (int tip = 0; tip < tips.size(); ++tip) {
        drawTipNumber(painter, QRectF(12, y, 20, 20), tip + 1);
        y = drawBlock(painter, QRectF(40, y + 1, size.width() - 50, 80), tips[tip], bodyText(13, palette::white)) + 13;
    }
}
