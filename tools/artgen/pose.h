#pragma once

#include "artgen/geometry.h"

namespace artgen {

// A simple skeleton for the characters: bones solved from joint angles, so each animation
// frame is just a pose. Figures face right (+x); the game mirrors them.

// Bone lengths of one character, in pixels.
struct Rig {
    float torso = 32;  // hip to neck base
    float neck = 3;
    float headRadius = 11;
    float shoulderDrop = 5;  // shoulders sit this far below the neck base
    float upperArm = 17;
    float forearm = 16;
    float thigh = 24;
    float shin = 25;
    float foot = 10;
    float footThickness = 3;  // half height of the foot, so soles touch the ground
    float hipSpread = 3;      // back hip and shoulder sit this much behind the front ones
};

// Angles in degrees. Limb angles are measured from straight down, positive towards the
// facing side.
struct LimbPose {
    float upper = 0;  // arm: relative to the torso; leg: absolute
    float lower = 0;  // elbow bends forward by this; knee bends backward by this
    float end = 0;    // extra tilt of the hand or foot
};

struct Pose {
    float shiftX = 0;  // hip offset from the pivot
    float lift = 0;    // height above the ground (jumps); grounded poses stand on the pivot
    bool grounded = true;
    float hipY = -50;  // hip height over the pivot when not grounded
    float lean = 0;    // torso, from upright, positive forward
    float head = 0;    // head tilt relative to the torso
    LimbPose frontArm, backArm, frontLeg, backLeg;
    float weapon = 150;  // blade direction, absolute
    float wind = 0;      // scarf/cloth streaming direction, from straight back, positive up
    float wave = 0;      // cloth wave phase
};

Pose blend(const Pose& a, const Pose& b, float t);

struct Joints {
    Vec2 hip, neck, head, shoulder, backShoulder, backHip;
    Vec2 frontElbow, frontHand, backElbow, backHand;
    Vec2 frontKnee, frontAnkle, frontToe, backKnee, backAnkle, backToe;
    float lean = 0, headAngle = 0, weapon = 0;
    float frontForearm = 0, backForearm = 0;  // absolute forearm angles
};

// Solves the joints with the pivot (between the feet on the ground) at `pivot`.
Joints solve(const Rig& rig, const Pose& pose, Vec2 pivot);

// Easing for in-betweens.
float easeInOut(float t);
float easeOut(float t);

}  // namespace artgen
