/*
 * Holds the body poses as plain data and hands them out by id; no drawing is done here. An entry
 * describes a figure by its torso and limb angles, with optional settings for an anchor, a foot
 * tilt and the motions tied to joints. The figure's height is settled in one of two ways: an entry
 * either gives its own hip point or is marked grounded, never both. poses builds the table on its
 * first call, and findPose searches it and returns a reference into it, so callers share the
 * entries instead of owning copies.
 */
#include "Poses.h"

#include <stdexcept>
#include <vector>

namespace {

// Seated figures put the hip at y 71 so that a thigh pointing forward and a
// shin pointing down end with the foot on the floor.
const std::vector<Pose>& poses()
{
    // Angles are in degrees with y growing downwards: 0 points right, 90 down, -90 up and 180
    // left. A limb pair holds the upper part, then the lower, so a leg of {0, 95} has a level
    // thigh and a nearly upright shin. In a symmetrical front view the far side is 180 minus the
    // near one: the arm {-25, 145} of "upright-row" becomes {205, 35}, written {-155, 35}. Its
    // motions mirror too, with the x offset changing sign. Fields must keep their declared order,
    // as designated initializers require; those left out take their defaults.
    static const std::vector<Pose> table {
        {.id = "run", .torso = -78, .nearArm = {50, -30}, .farArm = {125, 35}, .nearLeg = {60, 105},
         .farLeg = {115, 160}, .grounded = true, .lift = 6},
        {.id = "elliptical-stride", .torso = -84, .nearArm = {55, -20}, .farArm = {70, -5}, .nearLeg = {62, 112},
         .farLeg = {100, 95}, .grounded = true, .lift = 12},
        {.id = "step", .torso = -84, .nearArm = {55, -5}, .farArm = {57, -3}, .nearLeg = {25, 100},
         .farLeg = {92, 92}, .grounded = true, .lift = 9, .motions = {{{Joint::NearKnee, {8, -10}, 0, 90, 12}}}},
        {.id = "curl-alternate", .torso = -90, .nearArm = {76, -45}, .farArm = {100, 94}, .nearLeg = {86, 92},
         .farLeg = {94, 88}, .grounded = true, .motions = {{{Joint::NearElbow, {}, 12, 70, -30}}}},
        {.id = "curl-standing", .torso = -90, .nearArm = {84, -62}, .farArm = {86, -60}, .nearLeg = {86, 92},
         .farLeg = {94, 88}, .grounded = true, .motions = {{{Joint::NearElbow, {}, 12, 70, -45}}}},
        {.id = "reverse-curl-standing", .torso = -90, .nearArm = {84, -8}, .farArm = {86, -6},
         .nearLeg = {86, 92}, .farLeg = {94, 88}, .grounded = true,
         .motions = {{{Joint::NearElbow, {}, 12, 75, 5}}}},
        {.id = "upright-row", .torso = -90, .nearArm = {-25, 145}, .farArm = {-155, 35}, .nearLeg = {84, 90},
         .farLeg = {96, 90}, .front = true, .grounded = true,
         .motions = {{{Joint::NearHand, {20, 10}, 0, -90, 13}, {Joint::FarHand, {-20, 10}, 0, -90, 13}}}},
        {.id = "shrug", .torso = -90, .nearArm = {84, 88}, .farArm = {96, 92}, .nearLeg = {84, 90},
         .farLeg = {96, 90}, .front = true, .grounded = true,
         .motions = {{{Joint::Shoulder, {17, -2}, 0, -90, 11}, {Joint::Shoulder, {-17, -2}, 0, -90, 11}}}},
        {.id = "side-raise", .torso = -90, .nearArm = {-4, -10}, .farArm = {184, 190}, .nearLeg = {84, 90},
         .farLeg = {96, 90}, .front = true, .grounded = true,
         .motions = {{{Joint::Shoulder, {8, 3}, 24, 62, 14}, {Joint::Shoulder, {-8, 3}, 24, 118, 166}}}},
        {.id = "side-bend", .torso = -76, .nearArm = {96, 92}, .farArm = {125, 35}, .nearLeg = {82, 90},
         .farLeg = {98, 90}, .front = true, .grounded = true,
         .motions = {{{Joint::Hip, {}, 52, -106, -74}}}},
        {.id = "front-raise", .torso = -90, .nearArm = {-6, -6}, .farArm = {88, 90}, .nearLeg = {86, 92},
         .farLeg = {94, 88}, .grounded = true, .motions = {{{Joint::Shoulder, {}, 26, 75, 10}}}},
        {.id = "overhead-extension", .torso = -90, .nearArm = {-65, 150}, .farArm = {-70, 150},
         .nearLeg = {86, 92}, .farLeg = {94, 88}, .grounded = true,
         .motions = {{{Joint::NearElbow, {}, 12, 160, 265}}}},
        {.id = "pushdown", .torso = -86, .nearArm = {80, 52}, .farArm = {82, 55}, .nearLeg = {86, 92},
         .farLeg = {94, 88}, .grounded = true, .anchor = {36, -52},
         .motions = {{{Joint::NearElbow, {}, 12, -5, 75}}}},
        {.id = "kickback", .torso = -12, .nearArm = {172, 178}, .farArm = {92, 88}, .nearLeg = {100, 93},
         .farLeg = {90, 180}, .grounded = true, .motions = {{{Joint::NearElbow, {}, 12, 100, 175}}}},
        {.id = "tbar-row", .torso = -30, .nearArm = {95, 82}, .farArm = {97, 84}, .nearLeg = {62, 105},
         .farLeg = {70, 100}, .grounded = true, .anchor = {-62, 0},
         .motions = {{{Joint::NearHand, {14, 2}, 0, -90, 13}}}},
        {.id = "pulldown-front", .hip = {100, 71}, .torso = -95, .nearArm = {-58, -100}, .farArm = {-60, -98},
         .nearLeg = {0, 95}, .farLeg = {-3, 92}, .anchor = {6, -84},
         .motions = {{{Joint::NearHand, {10, 4}, 0, 90, 14}}}},
        {.id = "pulldown-behind", .hip = {100, 71}, .torso = -86, .nearArm = {-150, -80}, .farArm = {-152, -78},
         .nearLeg = {0, 95}, .farLeg = {-3, 92}, .anchor = {-10, -84},
         .motions = {{{Joint::NearHand, {-9, 4}, 0, 90, 14}}}},
        {.id = "press-flat", .hip = {115, 64}, .torso = 180, .nearArm = {-90, -90}, .farArm = {-88, -90},
         .nearLeg = {25, 90}, .farLeg = {30, 85}, .thigh = 20,
         .motions = {{{Joint::NearHand, {13, 12}, 0, -90, 13}}}},
        {.id = "fly-flat", .hip = {115, 64}, .torso = 180, .nearArm = {135, 115}, .farArm = {-90, -92},
         .nearLeg = {25, 90}, .farLeg = {30, 85}, .thigh = 20,
         .motions = {{{Joint::Shoulder, {}, 26, 125, 250}}}},
        {.id = "press-decline", .hip = {118, 58}, .torso = 162, .nearArm = {-90, -90}, .farArm = {-88, -90},
         .nearLeg = {40, 105}, .farLeg = {45, 100}, .motions = {{{Joint::NearHand, {13, 12}, 0, -90, 13}}}},
        {.id = "press-incline", .hip = {110, 71}, .torso = -140, .nearArm = {-92, -90}, .farArm = {-90, -88},
         .nearLeg = {10, 95}, .farLeg = {14, 92}, .motions = {{{Joint::NearHand, {13, 12}, 0, -90, 13}}}},
        {.id = "wrist-curl", .hip = {95, 71}, .torso = -55, .nearArm = {95, 5}, .farArm = {97, 7},
         .nearLeg = {0, 92}, .farLeg = {-3, 90}, .motions = {{{Joint::NearHand, {2, 0}, 10, 60, -40}}}},
        {.id = "hang-leg-raise", .hip = {100, 50}, .torso = -90, .nearArm = {-88, -90}, .farArm = {-92, -90},
         .nearLeg = {-2, 2}, .farLeg = {2, 5}, .motions = {{{Joint::Hip, {}, 26, 80, 20}}}},
        {.id = "leg-raise", .hip = {110, 84}, .torso = 180, .nearArm = {2, 0}, .farArm = {-2, 0},
         .nearLeg = {-55, -55}, .farLeg = {-50, -50}, .motions = {{{Joint::Hip, {}, 32, -12, -42}}}},
        {.id = "reverse-crunch", .hip = {112, 81}, .torso = 174, .nearArm = {4, 0}, .farArm = {0, 0},
         .nearLeg = {-125, -20}, .farLeg = {-120, -15}, .motions = {{{Joint::Hip, {}, 30, -30, -100}}}},
        {.id = "crunch-seated", .hip = {100, 71}, .torso = -60, .nearArm = {70, -60}, .farArm = {72, -58},
         .nearLeg = {0, 95}, .farLeg = {-3, 92}, .anchor = {-36, 0},
         .motions = {{{Joint::Hip, {}, 40, -100, -55}}}},
        {.id = "curl-preacher", .hip = {92, 71}, .torso = -82, .nearArm = {35, -75}, .farArm = {37, -73},
         .nearLeg = {0, 95}, .farLeg = {-3, 92}, .anchor = {50, 0},
         .motions = {{{Joint::NearElbow, {}, 12, 25, -70}}}},
        {.id = "dip", .hip = {100, 55}, .torso = -90, .nearArm = {112, 88}, .farArm = {114, 90},
         .nearLeg = {100, 150}, .farLeg = {96, 145}, .anchor = {-34, 0},
         .motions = {{{Joint::Shoulder, {12, 2}, 0, -90, 13}}}},
        {.id = "adduction", .hip = {100, 66}, .torso = -90, .nearArm = {70, 100}, .farArm = {110, 80},
         .nearLeg = {12, 92}, .farLeg = {168, 88}, .front = true, .thigh = 11,
         .motions = {{{Joint::NearKnee, {10, -9}, 0, 180, 7}, {Joint::FarKnee, {-10, -9}, 0, 0, 7}}}},
        {.id = "leg-curl-prone", .hip = {112, 72}, .torso = 180, .nearArm = {165, 115}, .farArm = {160, 118},
         .nearLeg = {0, -75}, .farLeg = {2, -70}, .footTilt = 180, .anchor = {-66, 0},
         .motions = {{{Joint::NearKnee, {}, 16, -10, -70}}}},
        {.id = "leg-extension", .hip = {95, 68}, .torso = -100, .nearArm = {95, 20}, .farArm = {97, 22},
         .nearLeg = {0, 25}, .farLeg = {2, 35}, .anchor = {-32, 0},
         .motions = {{{Joint::NearKnee, {}, 17, 85, 15}}}},
        {.id = "leg-press", .hip = {80, 76}, .torso = -158, .nearArm = {60, 0}, .farArm = {62, 2},
         .nearLeg = {-55, -15}, .farLeg = {-50, -12}, .motions = {{{Joint::NearAnkle, {4, 12}, 0, -36, 14}}}},
        {.id = "calf-raise-standing", .torso = -90, .nearArm = {70, -100}, .farArm = {72, -98},
         .nearLeg = {90, 90}, .farLeg = {92, 90}, .grounded = true, .lift = 8, .footTilt = 35,
         .anchor = {-32, 0}, .motions = {{{Joint::NearAnkle, {-10, -2}, 0, -90, 12}}}},
        {.id = "calf-raise-seated", .hip = {95, 62}, .torso = -90, .nearArm = {62, 5}, .farArm = {64, 7},
         .nearLeg = {0, 90}, .farLeg = {-3, 88}, .footTilt = 30,
         .motions = {{{Joint::NearKnee, {10, -12}, 0, -90, 10}}}},
        {.id = "shoulder-press", .hip = {95, 71}, .torso = -92, .nearArm = {-12, -95}, .farArm = {-10, -93},
         .nearLeg = {0, 95}, .farLeg = {-3, 92}, .anchor = {-34, 0},
         .motions = {{{Joint::NearHand, {11, 8}, 0, -90, 13}}}},
        {.id = "squat-machine", .torso = -62, .nearArm = {75, -95}, .farArm = {77, -93}, .nearLeg = {20, 115},
         .farLeg = {24, 112}, .grounded = true, .motions = {{{Joint::NearKnee, {6, -6}, 0, -90, 14}}}},
        {.id = "cable-row", .hip = {88, 80}, .torso = -96, .nearArm = {150, 8}, .farArm = {152, 10},
         .nearLeg = {-8, 8}, .farLeg = {-6, 12}, .anchor = {80, 8},
         .motions = {{{Joint::NearHand, {10, -10}, 0, 180, 13}}}},
        {.id = "flex", .torso = -90, .nearArm = {-5, -95}, .farArm = {185, -85}, .nearLeg = {80, 92},
         .farLeg = {100, 88}, .front = true, .grounded = true},
        {.id = "jack", .torso = -90, .nearArm = {-45, -60}, .farArm = {-135, -120}, .nearLeg = {68, 95},
         .farLeg = {112, 85}, .front = true, .grounded = true},
    };
    // The table is a static local, so it is built once, even when several threads make the first
    // call, and stays in place until the program ends. It has to be returned by reference: a copy
    // would die with the loop in findPose, and the reference given to the caller would then point
    // at a destroyed entry. Being const, the vector cannot grow later, which would move its
    // entries and break references already handed out.
    return table;
}

}

// Returns the entry whose id equals the given one in full, including case: "run" is found, while
// "Run" and "curl" are not, although several ids begin with "curl". The caller gets a reference
// that stays valid while the program runs, so it can be kept without copying. There is no null or
// empty result to test for, because an id that matches nothing ends in an exception.
const Pose& findPose(const QString& id)
{
    // The search goes from the top and stops at the first match, so ids must be unique: a second
    // entry with the same id would never be reached. Otherwise the order of the table has no
    // effect on the result, and new poses can go anywhere in it.
    for (const Pose& pose : poses())
        if (id == QLatin1String(pose.id))
            return pose;
    // Reached when no entry matches, an empty id included. Throwing keeps a misspelt name from
    // quietly giving some other figure, and the message repeats the id so that the wrong name can
    // be found. A caller that wants a fallback pose has to catch std::runtime_error itself.
    throw std::runtime_error("unknown pose " + id.toStdString());
}
