/*
 * Turns a pose's joint angles into joint positions and draws them as thick round-ended strokes.
 * poseSkeleton works outward from the hip to shoulder, head and limbs, then moves a grounded
 * figure vertically until its lower foot meets the floor. The draw functions only read the
 * finished skeleton, so the caller decides what goes between far limbs, trunk and near limbs. Both
 * placement and arrows rely on along(), which fixes the angle convention.
 */
#include "Figure.h"

#include "Palette.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Body lengths in scene units. The thigh is missing here because each pose carries its own.
constexpr double torsoLength = 30;
constexpr double headOffset = 10.5;
constexpr double headRadius = 6.5;
constexpr double upperArm = 15;
constexpr double forearm = 14;
constexpr double shin = 20;
constexpr double foot = 6;

const QColor nearInk = palette::navy;
const QColor farInk = palette::navySoft;

QPen limbPen(const QColor& ink, double width)
{
    // Round caps and joins close the gaps where separately drawn strokes meet at a joint.
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawChain(QPainter& painter, const QColor& ink, double width, std::initializer_list<QPointF> points)
{
    painter.setPen(limbPen(ink, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.begin(), int(points.size()));
}

void drawSide(QPainter& painter, const Skeleton& body, int side, const QColor& ink)
{
    // The foot is a separate chain because it is thinner than the leg; the arm comes last and so
    // covers the leg where they cross.
    drawChain(painter, ink, 7.5, {body.legRoot[side], body.knee[side], body.ankle[side]});
    drawChain(painter, ink, 5, {body.ankle[side], body.toe[side]});
    drawChain(painter, ink, 6, {body.armRoot[side], body.elbow[side], body.hand[side]});
}

// Needs hip and shoulder to be set already, since each joint is found from the one before it.
void placeLimbs(Skeleton& body, const Pose& pose)
{
    // Far comes first to match the skeleton's indices: 0 is far, 1 is near.
    const std::array<const Limb*, 2> arms {&pose.farArm, &pose.nearArm};
    const std::array<const Limb*, 2> legs {&pose.farLeg, &pose.nearLeg};
    for (int side = 0; side < 2; ++side) {
        // In a side view the spread is 0 and both limbs share one root. In a front view a shoulder
        // at x 100 gives arm roots at 92 and 108, each 3 units lower.
        const double spread = pose.front ? (side == 0 ? -1 : 1) : 0;
        body.armRoot[side] = body.shoulder + QPointF(spread * 8, spread != 0 ? 3 : 0);
        // Both limb angles are screen directions; the lower one is not relative to the upper, so
        // turning an upper arm leaves the forearm's direction unchanged.
        body.elbow[side] = along(body.armRoot[side], arms[side]->upper, upperArm);
        body.hand[side] = along(body.elbow[side], arms[side]->lower, forearm);
        body.legRoot[side] = body.hip + QPointF(spread * 5, 0);
        body.knee[side] = along(body.legRoot[side], legs[side]->upper, pose.thigh);
        body.ankle[side] = along(body.knee[side], legs[side]->lower, shin);
        // From the side the foot is square to the shin: a shin pointing down at 90 gives a toe
        // angle of 0, to the right, and a tilt of 30 turns the toe below the ankle. From the front
        // the toes point outwards.
        const double toeAngle = pose.front ? (spread < 0 ? 180 : 0) : legs[side]->lower - 90 + pose.footTilt;
        body.toe[side] = along(body.ankle[side], toeAngle, pose.front ? foot * 0.7 : foot);
    }
}

// Must list every point of the skeleton, or a grounded figure would leave that joint behind.
// Motions need no shift because their offsets are relative to a joint.
void shift(Skeleton& body, const QPointF& by)
{
    for (QPointF* point : {&body.hip, &body.shoulder, &body.head, &body.anchor})
        *point += by;
    for (auto* points : {&body.armRoot, &body.elbow, &body.hand, &body.legRoot, &body.knee, &body.ankle, &body.toe})
        for (QPointF& point : *points)
            point += by;
}

void drawArrowHead(QPainter& painter, const QPointF& tip, double degrees)
{
    // The rear corners lie 150 degrees either side of the heading: for an arrow pointing right,
    // about 3.9 units behind the tip and 2.25 above and below it.
    const QPointF left = along(tip, degrees + 150, 4.5);
    const QPointF right = along(tip, degrees - 150, 4.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::orange);
    painter.drawPolygon(std::array {tip, left, right}.data(), 3);
}

void drawMotion(QPainter& painter, const Skeleton& body, const Motion& motion)
{
    const QPointF centre = body.at(motion.joint) + motion.offset;
    QPainterPath path;
    double endAngle = motion.from;
    QPointF end;
    // The arc is built from 24 short lines through along(), so it uses the same angles as the
    // limbs; the sign of to minus from sets its direction.
    if (motion.radius > 0) {
        const int steps = 24;
        for (int step = 0; step <= steps; ++step) {
            const double angle = motion.from + (motion.to - motion.from) * step / steps;
            const QPointF point = along(centre, angle, motion.radius);
            step == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        end = path.currentPosition();
        // The head follows the arc's tangent. An arc from -90 to 0 ends right of the centre while
        // moving down, which is 0 + 90.
        endAngle = motion.to + (motion.to > motion.from ? 90 : -90);
    } else {
        path.moveTo(centre);
        end = along(centre, motion.from, motion.to);
        path.lineTo(end);
    }
    painter.setPen(QPen(palette::orange, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // Moving the tip 1.5 units on takes it past the line's round cap, which reaches 1.1.
    drawArrowHead(painter, along(end, endAngle, 1.5), endAngle);
}

}

// Screen y grows downwards, so positive angles turn clockwise: 90 degrees and length 20 add (0,
// 20).
QPointF along(const QPointF& from, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180;
    return from + QPointF(std::cos(radians) * length, std::sin(radians) * length);
}

QPointF Skeleton::at(Joint joint) const
{
    switch (joint) {
    case Joint::Hip: return hip;
    case Joint::Shoulder: return shoulder;
    case Joint::NearElbow: return elbow[1];
    case Joint::NearHand: return hand[1];
    case Joint::NearKnee: return knee[1];
    case Joint::NearAnkle: return ankle[1];
    case Joint::FarHand: return hand[0];
    case Joint::FarKnee: return knee[0];
    case Joint::None: break;
    }
    return hip;
}

Skeleton poseSkeleton(const Pose& pose)
{
    Skeleton body;
    body.torso = pose.torso;
    body.front = pose.front;
    body.motions = pose.motions;
    // A grounded hip starts at a provisional height of 0, which the shift below replaces.
    body.hip = pose.grounded ? QPointF(100, 0) : pose.hip;
    body.shoulder = along(body.hip, pose.torso, torsoLength);
    body.head = along(body.shoulder, pose.torso, headOffset);
    body.anchor = body.hip + pose.anchor;
    placeLimbs(body, pose);
    if (pose.grounded) {
        // The largest y is the lowest point on screen. Straight legs with a thigh of 21 put the
        // ankles at 41, so the figure moves down 50 to reach soleY, or 40 with a lift of 10.
        const double lowest = std::max({body.ankle[0].y(), body.ankle[1].y(), body.toe[0].y(), body.toe[1].y()});
        shift(body, QPointF(0, soleY - pose.lift - lowest));
    }
    return body;
}

void drawFarLimbs(QPainter& painter, const Skeleton& body)
{
    drawSide(painter, body, 0, body.front ? nearInk : farInk);
}

void drawTrunk(QPainter& painter, const Skeleton& body)
{
    painter.setPen(limbPen(nearInk, body.front ? 14 : 11));
    painter.drawLine(body.hip, body.shoulder);
    // Seen from the front the limb roots stand apart, so cross strokes join them at shoulders and
    // hips.
    if (body.front) {
        drawChain(painter, nearInk, 7, {body.armRoot[0], body.armRoot[1]});
        drawChain(painter, nearInk, 8, {body.legRoot[0], body.legRoot[1]});
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(nearInk);
    painter.drawEllipse(body.head, headRadius, headRadius);
}

void drawNearLimbs(QPainter& painter, const Skeleton& body)
{
    drawSide(painter, body, 1, nearInk);
}

void drawMotions(QPainter& painter, const Skeleton& body)
{
    for (const Motion& motion : body.motions)
        if (motion.joint != Joint::None)
            drawMotion(painter, body, motion);
}
