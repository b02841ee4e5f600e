/*
 * Turns a pose, which is a set of angles, into joint positions on the canvas. Two poses can first
 * be blended into an in-between, with the easing functions available to shape its t. Solving then
 * chains each bone from the end of the previous one around a hip at the origin, and the leg
 * results decide how high the figure is placed. That is why the shift to the pivot comes last.
 */
#include "artgen/pose.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

LimbPose blend(const LimbPose& a, const LimbPose& b, float t) {
    return {lerp(a.upper, b.upper, t), lerp(a.lower, b.lower, t), lerp(a.end, b.end, t)};
}

// Zero degrees gives (0, -1), straight up since y grows downwards; 90 gives (1, 0), the facing
// side.
Vec2 upFrom(float degrees) {
    float r = radians(degrees);
    return {std::sin(r), -std::cos(r)};
}

}  // namespace

// Angles are mixed as plain numbers, without taking the short way round: 170 to -170 passes
// through 0. The grounded flag cannot be mixed, so it switches to b's value at t = 0.5.
Pose blend(const Pose& a, const Pose& b, float t) {
    Pose p;
    p.shiftX = lerp(a.shiftX, b.shiftX, t);
    p.lift = lerp(a.lift, b.lift, t);
    p.grounded = t < 0.5f ? a.grounded : b.grounded;
    p.hipY = lerp(a.hipY, b.hipY, t);
    p.lean = lerp(a.lean, b.lean, t);
    p.head = lerp(a.head, b.head, t);
    p.frontArm = blend(a.frontArm, b.frontArm, t);
    p.backArm = blend(a.backArm, b.backArm, t);
    p.frontLeg = blend(a.frontLeg, b.frontLeg, t);
    p.backLeg = blend(a.backLeg, b.backLeg, t);
    p.weapon = lerp(a.weapon, b.weapon, t);
    p.wind = lerp(a.wind, b.wind, t);
    p.wave = lerp(a.wave, b.wave, t);
    return p;
}

Joints solve(const Rig& rig, const Pose& pose, Vec2 pivot) {
    Joints j;
    j.lean = pose.lean;
    j.headAngle = pose.lean + pose.head;
    j.weapon = pose.weapon;

    // Solve around a hip at the origin first, then place the figure.
    Vec2 hip{0, 0};
    Vec2 up = upFrom(pose.lean);
    Vec2 back{-rig.hipSpread, 0};
    j.hip = hip;
    j.backHip = hip + back;
    j.neck = hip + up * rig.torso;
    j.head = j.neck + upFrom(j.headAngle) * (rig.neck + rig.headRadius);
    j.shoulder = hip + up * (rig.torso - rig.shoulderDrop);
    j.backShoulder = j.shoulder + back;

    auto arm = [&](const LimbPose& limb, Vec2 shoulder, Vec2& elbow, Vec2& hand, float& fore) {
        float upper = limb.upper + pose.lean;
        elbow = shoulder + directionFromDown(upper) * rig.upperArm;
        fore = upper + limb.lower;
        hand = elbow + directionFromDown(fore) * rig.forearm;
    };
    arm(pose.frontArm, j.shoulder, j.frontElbow, j.frontHand, j.frontForearm);
    arm(pose.backArm, j.backShoulder, j.backElbow, j.backHand, j.backForearm);

    // With upper 30 and lower 40 the shin lies at -10, sloping back, and the foot at 80 when end
    // is 0. The 90 puts the foot at a right angle to the shin, toe forward.
    auto leg = [&](const LimbPose& limb, Vec2 root, Vec2& knee, Vec2& ankle, Vec2& toe) {
        knee = root + directionFromDown(limb.upper) * rig.thigh;
        float shin = limb.upper - limb.lower;
        ankle = knee + directionFromDown(shin) * rig.shin;
        toe = ankle + directionFromDown(shin + 90 + limb.end) * rig.foot;
    };
    leg(pose.frontLeg, j.hip, j.frontKnee, j.frontAnkle, j.frontToe);
    leg(pose.backLeg, j.backHip, j.backKnee, j.backAnkle, j.backToe);

    float hipY;
    if (pose.grounded) {
        // The largest y is the lowest point on screen. Straight legs in the default rig reach 24 +
        // 25 = 49, so with a sole of 3 the hip goes to -52, and a lift of 10 raises it to -62. The
        // pose's own hipY is ignored here.
        float lowest = std::max({j.frontAnkle.y, j.frontToe.y, j.backAnkle.y, j.backToe.y});
        hipY = -(lowest + rig.footThickness) - pose.lift;
    } else {
        hipY = pose.hipY - pose.lift;
    }
    Vec2 offset{pivot.x + pose.shiftX, pivot.y + hipY};
    // Every position in the joints must be listed here, or it stays behind near the origin; the
    // angles need no shift.
    for (Vec2* p : {&j.hip, &j.backHip, &j.neck, &j.head, &j.shoulder, &j.backShoulder,
                    &j.frontElbow, &j.frontHand, &j.backElbow, &j.backHand, &j.frontKnee,
                    &j.frontAnkle, &j.frontToe, &j.backKnee, &j.backAnkle, &j.backToe})
        *p = *p + offset;
    return j;
}

// Slow at both ends: 0.25 gives 0.156. The input is not clamped, so t should stay within 0..1.
float easeInOut(float t) {
    return t * t * (3 - 2 * t);
}
// Fast at first, then settling: 0.25 gives 0.4375.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace artgen
