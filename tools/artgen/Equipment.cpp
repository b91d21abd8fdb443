/*
 * Draws gym equipment around a posed figure, taking positions from the joints of the Skeleton so
 * that each piece follows the pose. Small painter functions with one shared signature are listed
 * in a table that ties a text token to a layer and a painter. drawEquipment paints the rows of one
 * layer per call, so a token with rows in two layers needs a call for each of them. It skips
 * unknown tokens silently, which is why checkEquipment should run first: that one throws. Y grows
 * downwards throughout, so the smaller y is the higher point.
 */
#include "Equipment.h"

#include "Palette.h"
#include "Props.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <stdexcept>

namespace {

using namespace props;

// Coinciding points have no direction, so they yield (1, 0) instead of a division by zero.
QPointF unit(const QPointF& from, const QPointF& to)
{
    const QLineF line(from, to);
    return line.length() > 0 ? (to - from) / line.length() : QPointF(1, 0);
}

// The angle is in degrees, with 0 pointing right and 90 pointing down the picture. Coinciding
// points give 0, which agrees with the fallback of unit.
double angleOf(const QPointF& from, const QPointF& to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / M_PI;
}

// The perpendicular of a direction that points down the picture.
QPointF downNormal(const QPointF& direction)
{
    // A vertical direction has a level normal with y of 0, which is kept as it is: (0, -1) gives
    // (1, 0).
    const QPointF normal(-direction.y(), direction.x());
    return normal.y() >= 0 ? normal : -normal;
}

// Index 1 is the near side and index 0 the far side. The weight takes its angle from the forearm,
// so it turns with the arm.
void nearDumbbell(QPainter& p, const Skeleton& b)
{
    dumbbellAt(p, b.hand[1], angleOf(b.elbow[1], b.hand[1]));
}

void farDumbbell(QPainter& p, const Skeleton& b)
{
    dumbbellAt(p, b.hand[0], angleOf(b.elbow[0], b.hand[0]));
}

void barbell(QPainter& p, const Skeleton& b)
{
    // From the side the bar is seen end-on, so a single plate at the near hand stands for all of
    // it.
    if (!b.front) {
        plate(p, b.hand[1], 10);
        return;
    }
    // The bar is level and centred between the hands, even when they differ in height. It reaches
    // 46 each way; the large plates cover 34 to 40 and the small ones 41 to 45, which leaves a
    // short end showing.
    const QPointF middle = (b.hand[0] + b.hand[1]) / 2;
    frame(p, middle - QPointF(46, 0), middle + QPointF(46, 0), 2.6, darkInk);
    p.setPen(QPen(palette::orangeDeep, 1));
    p.setBrush(palette::orange);
    for (const double side : {-1.0, 1.0}) {
        p.drawRoundedRect(QRectF(middle.x() + side * 37 - 3, middle.y() - 12, 6, 24), 1.5, 1.5);
        p.drawRoundedRect(QRectF(middle.x() + side * 43 - 2, middle.y() - 9, 4, 18), 1.2, 1.2);
    }
}

// The pad runs parallel to the torso, 9 below it, and passes the hip by 16 and the shoulder by 8,
// so an inclined torso gives an inclined bench.
void bench(QPainter& p, const Skeleton& b)
{
    const QPointF direction = unit(b.hip, b.shoulder);
    const QPointF offset = downNormal(direction) * 9;
    const QPointF start = b.hip - direction * 16 + offset;
    const QPointF end = b.shoulder + direction * 8 + offset;
    // The double minus moves the first leg towards the shoulder, so both legs stand 5 in from the
    // ends of the pad.
    for (const QPointF& leg : {start - direction * -5, end - direction * 5})
        post(p, leg + QPointF(0, 3));
    pad(p, start, end);
}

// From the front the seat is 36 wide and centred on the hip; from the side it is 25 wide and
// reaches further right than left.
void seat(QPainter& p, const Skeleton& b)
{
    const double left = b.front ? -18 : -11;
    const double right = b.front ? 18 : 14;
    post(p, b.hip + QPointF(0, 12), 11);
    pad(p, b.hip + QPointF(left, 9), b.hip + QPointF(right, 9), 6);
}

void backrest(QPainter& p, const Skeleton& b)
{
    // The front view is a plain panel from 9 above the shoulder to 3 below the hip, which expects
    // an upright torso.
    if (b.front) {
        p.setPen(QPen(padEdge, 1.4));
        p.setBrush(padFill);
        p.drawRoundedRect(QRectF(b.shoulder.x() - 15, b.shoulder.y() - 9, 30, b.hip.y() - b.shoulder.y() + 12), 4, 4);
        return;
    }
    const QPointF direction = unit(b.hip, b.shoulder);
    // Turning the torso angle by -90 picks one side of the body; chestPad uses +90 and lands on
    // the opposite side.
    const QPointF back = along(QPointF(), b.torso - 90, 9.5);
    frame(p, b.hip + back * 1.1, b.hip + QPointF(0, 12), 3);
    pad(p, b.hip + direction * 2 + back, b.shoulder + direction * 3 + back);
}

void lowBench(QPainter& p, const Skeleton& b)
{
    const double y = b.hip.y() + 9;
    // The pad ends 8 short of the near ankle, leaving the foot free. The figure must have its feet
    // to the right of its hip.
    const double front = b.ankle[1].x() - 8;
    for (const double x : {b.hip.x() - 16, front - 4})
        post(p, QPointF(x, y), 5);
    pad(p, QPointF(b.hip.x() - 22, y), QPointF(front, y), 6);
    // The foot rest stands 3.5 past whichever reaches further right, toe or ankle, so a pointed
    // foot does not cross it.
    const double rest = std::max(b.toe[1].x(), b.ankle[1].x()) + 3.5;
    frame(p, QPointF(rest, floorY - 2), QPointF(rest, b.ankle[1].y() - 7), 4, darkInk);
}

void kneeBench(QPainter& p, const Skeleton& b)
{
    // The larger y is the lower joint, so the pad lies under both the knee and the hand. Its
    // length runs from ankle to hand, which needs a figure facing right.
    const double y = std::max(b.knee[0].y(), b.hand[0].y()) + 7;
    const double left = b.ankle[0].x() - 6;
    const double right = b.hand[0].x() + 8;
    for (const double x : {left + 6, right - 6})
        post(p, QPointF(x, y));
    pad(p, QPointF(left, y), QPointF(right, y));
}

void mat(QPainter& p, const Skeleton& b)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::orange);
    p.drawRoundedRect(QRectF(b.hip.x() - 58, floorY - 4.5, 104, 4), 1.5, 1.5);
}

void rack(QPainter& p, const Skeleton& b)
{
    const double x = b.shoulder.x() - 13;
    // The hook leaves the post 4 below the hand and turns up to end exactly at hand height: top is
    // hand y - 4, and the tip is at top + 4.
    const double top = b.hand[1].y() - 4;
    post(p, QPointF(x, top), 9);
    frame(p, QPointF(x, top + 8), QPointF(x + 5, top + 8), 2.5, darkInk);
    frame(p, QPointF(x + 5, top + 8), QPointF(x + 5, top + 4), 2.5, darkInk);
}

// An anchor within 26 of the hip would put the tower through the body, so the tower moves to 40
// left of the hip. With the hip at 100, an anchor at 110 gives 60, while one at 130 stays at 130.
double towerX(const Skeleton& b)
{
    return std::abs(b.anchor.x() - b.hip.x()) < 26 ? b.hip.x() - 40 : b.anchor.x();
}

void cable(QPainter& p, const Skeleton& b)
{
    const double x = towerX(b);
    const double top = std::min(b.anchor.y() - 7, b.shoulder.y() - 18);
    tower(p, x, top);
    // towerX returns the anchor's x unchanged unless it moves the tower, so this exact comparison
    // is reliable. A moved tower needs an arm to reach the pulley.
    if (x != b.anchor.x())
        frame(p, QPointF(x, b.anchor.y() - 5), QPointF(b.anchor.x() + 4, b.anchor.y() - 5), 4);
    p.setPen(QPen(darkInk, 1.3));
    // The line is drawn before the pulley so that the white disc covers its end.
    p.drawLine(b.anchor, b.hand[1]);
    p.setPen(QPen(darkInk, 1.5));
    p.setBrush(palette::white);
    p.drawEllipse(b.anchor, 4, 4);
}

void stack(QPainter& p, const Skeleton& b)
{
    tower(p, b.anchor.x(), std::min(b.shoulder.y(), b.head.y()) - 10);
}

// The bent ends are fixed offsets from the near hand, so unlike the handle this bar does not turn
// with the forearm.
void latBar(QPainter& p, const Skeleton& b)
{
    const QPointF h = b.hand[1];
    const std::array points {h + QPointF(-13, 5.5), h + QPointF(-11, 1.2), h + QPointF(11, -1.2), h + QPointF(13, 3.3)};
    p.setPen(roundPen(darkInk, 2.8));
    p.drawPolyline(points.data(), int(points.size()));
}

void handle(QPainter& p, const Skeleton& b)
{
    const QPointF h = b.hand[1];
    // Adding 90 to the forearm's angle sets the grip square across it, 6 to each side of the hand.
    const QPointF across = along(QPointF(), angleOf(b.elbow[1], h) + 90, 6);
    frame(p, h - across, h + across, 3.2, darkInk);
}

void kneePad(QPainter& p, const Skeleton& b)
{
    const QPointF centre = b.knee[1] + QPointF(-4, -9);
    // The arm is drawn first so that the roller covers its end; anklePad and chestPad keep the
    // same order.
    frame(p, centre, QPointF(centre.x() - 9, b.hip.y() + 10), 2.4);
    roller(p, centre);
}

void anklePad(QPainter& p, const Skeleton& b)
{
    // The roller sits 7 from the ankle at a right angle to the shin, so it stays against the leg
    // as the knee bends.
    const QPointF centre = along(b.ankle[1], angleOf(b.knee[1], b.ankle[1]) - 90, 7);
    frame(p, b.knee[1], centre, 2.4);
    roller(p, centre);
}

void shoulderPads(QPainter& p, const Skeleton& b)
{
    const QPointF top = b.armRoot[1] + QPointF(-1, -6.5);
    // An anchor at the hip's x, give or take 1, means there is no separate stack to reach. The arm
    // then goes 14 behind the shoulder, the same offset at which squatRails draws its rail.
    const bool onStack = std::abs(b.anchor.x() - b.hip.x()) > 1;
    const QPointF reach = onStack ? QPointF(b.anchor.x(), top.y())
                                  : b.shoulder + along(QPointF(), b.torso - 90, 14);
    frame(p, top, reach, 3.2);
    pad(p, top - QPointF(4, 0), top + QPointF(4, 0), 5);
}

void block(QPainter& p, const Skeleton& b)
{
    const QPointF toe = b.toe[1];
    p.setPen(QPen(darkInk, 1.2));
    p.setBrush(palette::midGrey);
    // The height is chosen so that the bottom lands on floorY - 1: a toe at floorY - 14 gives a
    // top at floorY - 11 and a height of 10. The toe must be above floorY - 4 for the block to
    // have any height.
    p.drawRect(QRectF(toe.x() - 9, toe.y() + 3, 15, floorY - 1 - toe.y() - 3));
}

void chestPad(QPainter& p, const Skeleton& b)
{
    const QPointF centre = along(b.shoulder, b.torso + 90, 9.5) + (b.hip - b.shoulder) * 0.12;
    // The arm meets the tower 4 below its top, because stack starts 10 above the higher of head
    // and shoulder and this uses 6. Change the two together.
    frame(p, centre, QPointF(b.anchor.x(), std::min(b.shoulder.y(), b.head.y()) - 6), 3);
    roller(p, centre, 5);
}

// The pad lies 6.5 under the upper arm, from 5 past its root to 3 beyond the elbow, and tilts with
// it.
void armPad(QPainter& p, const Skeleton& b)
{
    const QPointF direction = unit(b.armRoot[1], b.elbow[1]);
    const QPointF offset = downNormal(direction) * 6.5;
    const QPointF low = b.elbow[1] + direction * 3 + offset;
    post(p, low + QPointF(-3, 4), 7);
    pad(p, b.armRoot[1] + direction * 5 + offset, low, 6);
}

// Parallel bars run front to back, so from the side they are one long bar at
// hand height on two posts.
void dipBarPosts(QPainter& p, const Skeleton& b)
{
    for (const double x : {-20.0, 22.0})
        post(p, b.hand[1] + QPointF(x, 2), 7);
}

// The grip bar overhangs the posts of dipBarPosts by 2 at each end. It is a separate piece so that
// it can be painted in the front layer while the posts stay at the back.
void dipBarGrips(QPainter& p, const Skeleton& b)
{
    frame(p, b.hand[1] + QPointF(-22, 1.5), b.hand[1] + QPointF(24, 1.5), 3.6, darkInk);
}

void thighPads(QPainter& p, const Skeleton& b)
{
    for (int side = 0; side < 2; ++side) {
        // The pads sit between the knees, which holds only if knee 0 is to the left of knee 1.
        const double inward = side == 0 ? 7 : -7;
        const QPointF centre = b.knee[side] + QPointF(inward, 1);
        pad(p, centre - QPointF(0, 5), centre + QPointF(0, 5), 5);
    }
}

void footPlate(QPainter& p, const Skeleton& b)
{
    // The line from hip to ankle is taken as the direction of the push, and the plate is set
    // square to it, 5 beyond the ankle.
    const QPointF push = unit(b.hip, b.ankle[1]);
    const QPointF centre = b.ankle[1] + push * 5;
    const QPointF across(-push.y() * 14, push.x() * 14);
    frame(p, centre - across, centre + across, 4, darkInk);
}

void legPressSled(QPainter& p, const Skeleton& b)
{
    const QPointF push = unit(b.hip, b.ankle[1]);
    // The carriage starts 7 beyond the ankle, 2 behind the plate that footPlate draws, so the two
    // tokens can be used together.
    const QPointF plateCentre = b.ankle[1] + push * 7;
    const QPointF railEnd = plateCentre + push * 26;
    frame(p, QPointF(b.hip.x() - 34, floorY - 1.5), QPointF(railEnd.x() + 8, floorY - 1.5), 3.2, darkInk);
    frame(p, b.hip + QPointF(-6, 10), QPointF(b.hip.x() - 6, floorY - 1.5), 3);
    frame(p, plateCentre, railEnd, 4.5);
    frame(p, railEnd, QPointF(railEnd.x(), floorY - 1.5), 3);
    // The disc sits halfway along the 26-long carriage, shifted 9 to the side that is upwards when
    // the push points right.
    plate(p, plateCentre + push * 13 + QPointF(push.y(), -push.x()) * 9, 7);
}

void squatRails(QPainter& p, const Skeleton& b)
{
    const QPointF direction = unit(b.hip, b.shoulder);
    const QPointF back = along(QPointF(), b.torso - 90, 14);
    const QPointF top = b.shoulder + back + direction * 20;
    const QPointF low = b.hip + back;
    // This is the length needed to carry the rail's slope down to floorY - 1.5. An upright torso
    // has direction.y() of -1, so a rail starting 50 above that level gets a reach of 50. The
    // torso must not be level, as the divisor would be 0.
    const double reach = (floorY - 1.5 - low.y()) / -direction.y();
    frame(p, low - direction * reach, top, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(darkInk);
    p.drawRect(QRectF(b.toe[1].x() - 20, floorY - 4.5, 30, 3.5));
}

// The post stands 18 left of the bar and carries a back pad from near the shoulder to the hip. The
// bar itself is a separate front piece, pullupBar, so it shows over the hand.
void pullupPost(QPainter& p, const Skeleton& b)
{
    const QPointF bar = b.hand[1];
    const double x = bar.x() - 18;
    post(p, QPointF(x, bar.y() - 5), 14);
    frame(p, QPointF(x, bar.y() - 5), bar + QPointF(2, -3), 3.2);
    pad(p, QPointF(x + 1, b.shoulder.y() + 6), QPointF(x + 1, b.hip.y() + 2), 5);
}

void pullupBar(QPainter& p, const Skeleton& b)
{
    p.setPen(Qt::NoPen);
    p.setBrush(darkInk);
    p.drawEllipse(b.hand[1], 3.4, 3.4);
}

void tBar(QPainter& p, const Skeleton& b)
{
    const QPointF pivot(b.anchor.x(), floorY - 4);
    // This local direction hides the function of the same name from props inside this painter.
    const QPointF along = unit(pivot, b.hand[1]);
    frame(p, pivot, b.hand[1] + along * 12, 3, darkInk);
    p.setPen(Qt::NoPen);
    p.setBrush(darkInk);
    p.drawRoundedRect(QRectF(pivot.x() - 6, floorY - 6, 12, 4.5), 1.5, 1.5);
    // The plate is centred 11 past the hand, 1 short of the bar's end, so it moves with the bar as
    // the hand rises.
    plate(p, b.hand[1] + along * 11, 10);
}

void treadmill(QPainter& p, const Skeleton& b)
{
    const double deckTop = soleY - 6 + 1.5;
    // The deck spans 70 around the hip, with more of it to the left, and the console stands at the
    // right end, so the figure must face right.
    const double back = b.hip.x() - 40;
    const double front = b.hip.x() + 30;
    p.setPen(QPen(darkInk, 1.2));
    p.setBrush(palette::navyMid);
    p.drawRoundedRect(QRectF(back, deckTop, front - back, floorY - 1 - deckTop), 3, 3);
    frame(p, QPointF(back + 5, deckTop + 1.5), QPointF(front - 5, deckTop + 1.5), 1.2, palette::midGrey);
    const QPointF console(front + 5, b.shoulder.y() + 12);
    frame(p, QPointF(front - 3, deckTop), console, 4);
    frame(p, console, QPointF(b.hip.x() + 6, b.hip.y() - 6), 3);
    p.setPen(QPen(darkInk, 1));
    p.setBrush(palette::orange);
    p.drawRoundedRect(QRectF(console.x() - 5, console.y() - 6, 11, 7), 1.5, 1.5);
}

void ellipticalBase(QPainter& p, const Skeleton& b)
{
    const QPointF wheel(b.hip.x() - 34, floorY - 13);
    const double front = b.hip.x() + 30;
    frame(p, QPointF(wheel.x() - 6, floorY - 1.5), QPointF(front + 4, floorY - 1.5), 3.5, darkInk);
    p.setPen(QPen(darkInk, 1.4));
    p.setBrush(palette::lightGrey);
    p.drawEllipse(wheel, 11, 11);
    p.setBrush(palette::orange);
    p.drawEllipse(wheel, 3, 3);
    const QPointF pivot(front - 3, b.hip.y() + 6);
    frame(p, QPointF(front, floorY - 1.5), QPointF(front - 6, b.shoulder.y() + 2), 4);
    for (int side = 0; side < 2; ++side) {
        // Each pedal is centred under the middle of its foot, so the linkage follows the stride.
        // Side 0 is drawn first, which lets the near side overlap it.
        const QPointF pedal = (b.ankle[side] + b.toe[side]) / 2 + QPointF(0, 4);
        frame(p, wheel, pedal, 2.6);
        frame(p, pedal, QPointF(front - 2, floorY - 8), 2.6);
        frame(p, pivot, b.hand[side], 2.6, side == 0 ? frameInk : darkInk);
        frame(p, pedal - QPointF(6, 0), pedal + QPointF(6, 0), 3.2, darkInk);
    }
}

void stepper(QPainter& p, const Skeleton& b)
{
    const QPointF pivot(b.hip.x() - 24, floorY - 8);
    const double front = b.hip.x() + 28;
    frame(p, QPointF(pivot.x() - 6, floorY - 1.5), QPointF(front + 6, floorY - 1.5), 3.5, darkInk);
    frame(p, pivot, QPointF(pivot.x(), floorY - 1.5), 3.5, darkInk);
    frame(p, QPointF(front, floorY - 1.5), QPointF(front - 5, b.hip.y() - 12), 4);
    frame(p, QPointF(front - 5, b.hip.y() - 12), b.hand[1], 3);
    for (int side = 0; side < 2; ++side) {
        // Both pedal arms start from the one pivot, so their slopes show which foot is higher.
        const QPointF pedal = (b.ankle[side] + b.toe[side]) / 2 + QPointF(0, 4.5);
        frame(p, pivot, pedal, 2.6);
        frame(p, pedal - QPointF(7, 0), pedal + QPointF(6, 0), 3.6, darkInk);
    }
}

using PiecePainter = void (*)(QPainter&, const Skeleton&);

// A row ties one painter to one layer. Equipment that must appear both behind and in front of the
// body has a row for each part under the same token.
struct Piece {
    const char* token;
    Layer layer;
    PiecePainter paint;
};

// No token has two rows in the same layer, so row order does not affect the picture. The singular
// dumbbell draws the near hand only, while the plural adds the far hand in the middle layer.
const Piece pieces[] {
    {"bench", Layer::Back, bench},          {"seat", Layer::Back, seat},
    {"backrest", Layer::Back, backrest},    {"lowbench", Layer::Back, lowBench},
    {"kneebench", Layer::Back, kneeBench},  {"mat", Layer::Back, mat},
    {"rack", Layer::Back, rack},            {"cable", Layer::Back, cable},
    {"stack", Layer::Back, stack},          {"block", Layer::Back, block},
    {"armpad", Layer::Back, armPad},        {"dipbars", Layer::Back, dipBarPosts},
    {"dipbars", Layer::Front, dipBarGrips}, {"footplate", Layer::Back, footPlate},
    {"sled", Layer::Back, legPressSled},    {"rails", Layer::Back, squatRails},
    {"pullup-bar", Layer::Back, pullupPost}, {"pullup-bar", Layer::Front, pullupBar},
    {"treadmill", Layer::Back, treadmill},  {"elliptical", Layer::Back, ellipticalBase},
    {"stepper", Layer::Back, stepper},      {"tbar", Layer::Middle, tBar},
    {"barbell", Layer::Front, barbell},     {"dumbbells", Layer::Middle, farDumbbell},
    {"dumbbells", Layer::Front, nearDumbbell}, {"dumbbell", Layer::Front, nearDumbbell},
    {"latbar", Layer::Front, latBar},       {"handle", Layer::Front, handle},
    {"kneepad", Layer::Front, kneePad},     {"anklepad", Layer::Front, anklePad},
    {"shoulderpads", Layer::Front, shoulderPads}, {"chestpad", Layer::Front, chestPad},
    {"thighpads", Layer::Front, thighPads},
};

}

// Throws at the first token without a row in the table; an empty list passes.
void checkEquipment(const QStringList& tokens)
{
    for (const QString& token : tokens) {
        const bool known = std::any_of(std::begin(pieces), std::end(pieces),
                                       [&](const Piece& piece) { return token == QLatin1String(piece.token); });
        if (!known)
            throw std::runtime_error("unknown equipment " + token.toStdString());
    }
}

// Within a layer the order of the tokens decides what overlaps what, and a repeated token is
// painted again.
void drawEquipment(QPainter& painter, const Skeleton& body, const QStringList& tokens, Layer layer)
{
    for (const QString& token : tokens)
        for (const Piece& piece : pieces)
            if (piece.layer == layer && token == QLatin1String(piece.token)) {
                // The painters change the pen and brush without putting them back, so the state is
                // guarded here for all of them.
                painter.save();
                piece.paint(painter, body);
                painter.restore();
            }
}
