/*
 * Poses a four-legged skeleton in the same way as the humanoid one: blend two poses if needed,
 * then solve the angles into joints. The spine, head and tail are built from a hip at the origin,
 * and the four legs hang from roots near its two ends. Only then is the lowest ankle or toe known,
 * so the height is worked out last and one offset moves all the points. Spine, head and tail use
 * screen angles, while legs use angles from straight down.
 */
#include "artgen/quadruped.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

QuadLeg blend(const QuadLeg& a, const QuadLeg& b, float t) {
    return {lerp(a.upper, b.upper, t), lerp(a.lower, b.lower, t), lerp(a.end, b.end, t)};
}

// Zero points right and positive angles turn downwards, as y grows down: 90 gives (0, 1).
Vec2 screenDirection(float degrees) {
    float r = radians(degrees);
    return {std::cos(r), std::sin(r)};
}

}  // namespace

QuadPose blend(const QuadPose& a, const QuadPose& b, float t) {
    QuadPose p;
    p.shiftX = lerp(a.shiftX, b.shiftX, t);
    p.lift = lerp(a.lift, b.lift, t);
    p.grounded = t < 0.5f ? a.grounded : b.grounded;
    p.hipY = lerp(a.hipY, b.hipY, t);
    p.pitch = lerp(a.pitch, b.pitch, t);
    p.neck = lerp(a.neck, b.neck, t);
    p.head = lerp(a.head, b.head, t);
    p.jaw = lerp(a.jaw, b.jaw, t);
    p.tail = lerp(a.tail, b.tail, t);
    p.wave = lerp(a.wave, b.wave, t);
    p.frontNear = blend(a.frontNear, b.frontNear, t);
    p.frontFar = blend(a.frontFar, b.frontFar, t);
    p.hindNear = blend(a.hindNear, b.hindNear, t);
    p.hindFar = blend(a.hindFar, b.hindFar, t);
    return p;
}

QuadJoints solveQuad(const QuadRig& rig, const QuadPose& pose, Vec2 pivot) {
    QuadJoints j;
    // Spine from the hip (origin) forward; positive pitch dips the shoulders.
    j.spineAngle = pose.pitch;
    Vec2 fwd = screenDirection(pose.pitch);
    // The spine direction turned a quarter towards the back: a level spine (1, 0) gives (0, -1).
    // Offsets along it tilt with the body.
    Vec2 up = {fwd.y, -fwd.x};
    j.hip = {0, 0};
    j.shoulder = j.hip + fwd * rig.body;
    j.neckBase = j.shoulder + up * 6.0f;
    float neckAngle = pose.pitch - pose.neck;
    j.skull = j.neckBase + screenDirection(neckAngle) * rig.neck;
    // The neck angle cancels out, leaving pitch + head - 10. Raising the neck therefore moves the
    // skull without turning the snout, which points 10 degrees below level in the default pose.
    j.snoutAngle = neckAngle + pose.neck + pose.head - 10;
    j.nose = j.skull + screenDirection(j.snoutAngle) * rig.head;
    j.jawAngle = j.snoutAngle + pose.jaw;
    // The jaw hinges 4 pixels beneath the skull point and is 85% of the head's length, 18.7 for a
    // head of 22.
    j.jawTip = j.skull + up * -4.0f + screenDirection(j.jawAngle) * (rig.head * 0.85f);
    j.tailRoot = j.hip + up * 3.0f - fwd * 3.0f;
    // 180 is straight back, and adding more turns the tail upwards: the default 20 gives 200.
    j.tailAngle = 180 + pose.pitch + pose.tail;

    auto front = [&](const QuadLeg& l, Vec2 root) {
        QuadJoints::Leg leg;
        leg.root = root;
        leg.knee = root + directionFromDown(l.upper) * rig.upperArm;
        float fore = l.upper - l.lower;
        leg.ankle = leg.knee + directionFromDown(fore) * rig.forearm;
        leg.hock = leg.ankle;
        leg.toe = leg.ankle + directionFromDown(fore + 90 + l.end) * rig.frontPaw;
        return leg;
    };
    // Here end turns the bone below the hock as well as the paw, while in a front leg it tilts the
    // paw alone. Angles 20, 50 and 40 put the thigh at 20, the shin at -30, the next bone at 10
    // and the paw at 100.
    auto hind = [&](const QuadLeg& l, Vec2 root) {
        QuadJoints::Leg leg;
        leg.root = root;
        leg.knee = root + directionFromDown(l.upper) * rig.thigh;
        float shin = l.upper - l.lower;
        leg.hock = leg.knee + directionFromDown(shin) * rig.shin;
        float meta = shin + l.end;
        leg.ankle = leg.hock + directionFromDown(meta) * rig.hock;
        leg.toe = leg.ankle + directionFromDown(meta + 90) * rig.hindPaw;
        return leg;
    };
    Vec2 frontRoot = j.shoulder + up * -6.0f;
    Vec2 hindRoot = j.hip + up * -2.0f;
    j.frontNear = front(pose.frontNear, frontRoot);
    j.frontFar = front(pose.frontFar, frontRoot + rig.farOffset);
    j.hindNear = hind(pose.hindNear, hindRoot);
    j.hindFar = hind(pose.hindFar, hindRoot + rig.farOffset);

    float hipY;
    if (pose.grounded) {
        // With a level spine and all leg angles zero, the hind ankle is lowest at 2 + 22 + 20 + 12
        // = 56, so a paw thickness of 3 puts the hip at -59.
        float lowest = -1e9f;
        for (const auto* leg : {&j.frontNear, &j.frontFar, &j.hindNear, &j.hindFar})
            lowest = std::max({lowest, leg->ankle.y, leg->toe.y});
        hipY = -(lowest + rig.pawThickness) - pose.lift;
    } else {
        hipY = pose.hipY - pose.lift;
    }
    // Half the body length is taken off so the pivot falls under the middle of a level spine, not
    // under the hip.
    Vec2 offset{pivot.x + pose.shiftX - rig.body * 0.5f, pivot.y + hipY};
    for (Vec2* p : {&j.hip, &j.shoulder, &j.neckBase, &j.skull, &j.nose, &j.jawTip, &j.tailRoot})
        *p = *p + offset;
    for (auto* leg : {&j.frontNear, &j.frontFar, &j.hindNear, &j.hindFar})
        for (Vec2* p : {&leg->root, &leg->knee, &leg->hock, &leg->ankle, &leg->toe})
            *p = *p + offset;
    return j;
}

}  // namespace artgen
