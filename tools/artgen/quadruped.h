#pragma once

#include "artgen/geometry.h"

namespace artgen {

// The skeleton four-legged beasts are posed with, in the spirit of the humanoid rig: bones
// solved from angles, facing right (+x), the pivot on the ground under the body.

struct QuadRig {
    float body = 50;  // hip to shoulder
    float neck = 16;
    float head = 22;  // skull centre to nose tip
    float upperArm = 20, forearm = 20, frontPaw = 8;
    float thigh = 22, shin = 20, hock = 12, hindPaw = 8;
    float pawThickness = 3;  // half height of a paw, so pads touch the ground
    Vec2 farOffset{-4, -2};  // far legs are set back and up a little
};

// Leg angles in degrees from straight down, positive forward. `lower` swings the second bone
// back (the front leg's paw tucks, the hind leg's shin slopes back); `end` turns the hind
// leg's hock forward again, and tilts the paw.
struct QuadLeg {
    float upper = 0;
    float lower = 0;
    float end = 0;
};

struct QuadPose {
    float shiftX = 0;
    float lift = 0;
    bool grounded = true;
    float hipY = -40;  // when not grounded
    float pitch = 0;   // spine tilt, positive = shoulders lower than hips
    float neck = 30;   // neck raised above the spine, degrees
    float head = 20;   // skull tilted down from the neck's direction
    float jaw = 0;     // mouth opening, degrees
    float tail = 20;   // tail raised above straight back
    float wave = 0;    // tail and fur phase
    QuadLeg frontNear, frontFar, hindNear, hindFar;
};

QuadPose blend(const QuadPose& a, const QuadPose& b, float t);

struct QuadJoints {
    // Front legs: shoulder, elbow, wrist, toe (the hock is the wrist). Hind legs: hip,
    // knee, hock, ankle, toe.
    struct Leg {
        Vec2 root, knee, hock, ankle, toe;
    };
    Vec2 hip, shoulder, neckBase, skull, nose, jawTip;
    float snoutAngle = 0;  // screen degrees the snout points at
    float jawAngle = 0;
    float spineAngle = 0;
    Leg frontNear, frontFar, hindNear, hindFar;
    Vec2 tailRoot;
    float tailAngle = 0;  // screen degrees
};

QuadJoints solveQuad(const QuadRig& rig, const QuadPose& pose, Vec2 pivot);

}  // namespace artgen
