#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <array>

// A solid figure drawn from joint angles. Angles are in degrees on the
// screen: 0 points right, 90 down, -90 up. Side views face right; front views
// put the "near" limbs on the right of the picture.

struct Limb {
    double upper;
    double lower;
};

// An arrow showing the movement: an arc around a joint (radius > 0) from
// angle `from` to angle `to`, or a straight arrow (radius 0) starting at the
// joint plus offset in direction `from`, `to` units long.
enum class Joint { None, Hip, Shoulder, NearElbow, NearHand, NearKnee, NearAnkle, FarHand, FarKnee };

struct Motion {
    Joint joint = Joint::None;
    QPointF offset;
    double radius = 0;
    double from = 0;
    double to = 0;
};

struct Pose {
    const char* id;
    QPointF hip {};     // ignored when grounded
    double torso;       // direction from hip to shoulder
    Limb nearArm, farArm, nearLeg, farLeg;
    bool front = false;
    bool grounded = false;   // stands: the lower foot is put on the floor
    double lift = 0;         // how far a grounded foot stands above the floor
    double footTilt = 0;     // raises the heel (calf raises)
    double thigh = 21;       // shorter when the thigh points at the viewer
    QPointF anchor {};       // equipment point, relative to the hip
    std::array<Motion, 2> motions {};
};

// The joints of a posed figure in scene units; index 0 is the far side.
struct Skeleton {
    QPointF hip, shoulder, head, anchor;
    std::array<QPointF, 2> armRoot, elbow, hand, legRoot, knee, ankle, toe;
    double torso = -90;
    bool front = false;
    std::array<Motion, 2> motions {};

    QPointF at(Joint joint) const;
};

// The scene's floor line: feet stand on it, equipment bases sit on it.
inline constexpr double floorY = 94;
inline constexpr double soleY = floorY - 3;

QPointF along(const QPointF& from, double degrees, double length);

Skeleton poseSkeleton(const Pose& pose);

// The far limbs, the torso with head, and the near limbs are separate layers
// so that equipment can sit between them.
void drawFarLimbs(QPainter& painter, const Skeleton& body);
void drawTrunk(QPainter& painter, const Skeleton& body);
void drawNearLimbs(QPainter& painter, const Skeleton& body);
void drawMotions(QPainter& painter, const Skeleton& body);
