/*
 * Draws four-legged creatures and supplies their animations. An animation starts from a stance
 * pose, offsets it frame by frame and hands back a numbered list of BeastFrame. beastSheet turns
 * such a list into a recipe, and drawBeast solves the joints of each frame and passes them to the
 * creature's own body and glow painters. The animations know nothing of a creature's looks, so
 * different beasts can share them by giving their own stance.
 */
#include "artgen/recipes/beast.h"

#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {

void drawBeast(Canvas& frame, const Beast& beast, const BeastFrame& f, Vec2 pivot) {
    QuadJoints j = solveQuad(beast.rig, f.pose, pivot);
    TransformScope scope(frame);
    // Read from the last part back: the pivot moves to the origin, the tilt is applied there, and
    // the result lands at the pivot plus offset. The joints are solved untilted beforehand, so
    // body and glow tip together as one picture.
    frame.concat(Affine::translation(pivot.x + f.offset.x, pivot.y + f.offset.y)
                     .compose(Affine::rotation(f.tilt))
                     .compose(Affine::translation(-pivot.x, -pivot.y)));
    drawFigureFrame(
        frame, beast.style, [&](Canvas& body) { beast.body(body, j, f); },
        [&](Canvas& glow) {
            // glow may be left unset, but body is called unchecked and must be there.
            if (beast.glow)
                beast.glow(glow, j, f);
            if (f.bite) {
                // Two fangs of light closing in front of the muzzle.
                Vec2 at = j.nose + Vec2{8, 2};
                drawSmear(glow, at + Vec2{-6, 8}, 16, 7, 200, 110, beast.biteColor);
                drawSmear(glow, at + Vec2{-6, -8}, 16, 7, -20, 70, beast.biteColor);
            }
        });
}

Recipe beastSheet(const std::string& group, const std::string& name, std::function<Beast()> make,
                  std::function<std::vector<BeastFrame>()> frames) {
    return {group, name,
            [=] {
                // Beast and frames are made when the recipe runs, not when it is registered; the
                // [=] copies both makers so that they outlast this call. The length of the list
                // sets the number of frames drawn.
                Beast beast = make();
                auto list = frames();
                Vec2 pivot{kHumanoidPivotX, kHumanoidPivotY};
                return drawFrames(kHumanoidW, kHumanoidH, static_cast<int>(list.size()),
                                  kHumanoidPivotX, kHumanoidPivotY,
                                  [&](Canvas& c, int i) { drawBeast(c, beast, list[i], pivot); });
            },
            0, true};
}

namespace {

BeastFrame beastFrame(const QuadPose& p) {
    BeastFrame f;
    f.pose = p;
    return f;
}

// Numbers the frames by their final position, so call it once the list is complete.
std::vector<BeastFrame> numberedBeast(std::vector<BeastFrame> frames) {
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i].index = static_cast<int>(i);
    return frames;
}

// One leg through a step: swings by `stride` and lifts (bends) while it moves forward.
QuadLeg stepFront(const QuadLeg& base, float phase, float stride, float lift) {
    QuadLeg l = base;
    l.upper = base.upper + stride * std::sin(phase);
    // cos is positive just while sin is rising, so the leg bends on its way forward and keeps its
    // base bend as it swings back. At phase 0 it passes its base angle with the full lift; at kPi
    // / 2 it is furthest forward with none.
    l.lower = base.lower + lift * std::max(0.0f, std::cos(phase));
    return l;
}
QuadLeg stepHind(const QuadLeg& base, float phase, float stride, float lift) {
    QuadLeg l = base;
    l.upper = base.upper + stride * std::sin(phase);
    l.lower = base.lower + lift * std::max(0.0f, std::cos(phase));
    l.end = base.end + lift * 0.6f * std::max(0.0f, std::cos(phase));
    return l;
}

}  // namespace

std::vector<BeastFrame> beastIdle(const QuadPose& stance, int count) {
    std::vector<BeastFrame> out;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to one step short of a full turn, so the last frame leads into the first. A
        // count of 0 gives an empty list.
        float t = 2 * kPi * i / count;
        BeastFrame f = beastFrame(stance);
        f.pose.neck += 3 * std::sin(t);
        f.pose.head += 2 * std::sin(t + 1);
        f.pose.jaw = stance.jaw + 6 * std::max(0.0f, std::sin(t));  // panting
        f.pose.tail += 8 * std::sin(t);
        f.pose.pitch += 1.0f * std::sin(t);
        f.pose.hindNear.lower += 3 * std::sin(t);
        f.pose.hindFar.lower += 3 * std::sin(t);
        f.pose.wave = t;
        f.eyes = 0.85f + 0.15f * std::sin(t);
        out.push_back(f);
    }
    return numberedBeast(out);
}

std::vector<BeastFrame> beastWalk(const QuadPose& stance, int count, float stride) {
    std::vector<BeastFrame> out;
    for (int i = 0; i < count; ++i) {
        float t = 2 * kPi * i / count;
        BeastFrame f = beastFrame(stance);
        f.pose.hindNear = stepHind(stance.hindNear, t, stride, 30);
        // The four legs run a quarter turn apart, so they reach their highest lift one after
        // another: near hind at t = 0, far front at kPi / 2, far hind at kPi, near front at 3 *
        // kPi / 2.
        f.pose.frontNear = stepFront(stance.frontNear, t + kPi / 2, stride, 45);
        f.pose.hindFar = stepHind(stance.hindFar, t + kPi, stride, 30);
        f.pose.frontFar = stepFront(stance.frontFar, t + 3 * kPi / 2, stride, 45);
        f.pose.neck += 3 * std::sin(2 * t);
        f.pose.tail += 6 * std::sin(t);
        f.pose.lift = 1.5f * std::max(0.0f, std::sin(2 * t));
        f.pose.wave = t;
        out.push_back(f);
    }
    return numberedBeast(out);
}

std::vector<BeastFrame> beastGallop(const QuadPose& stance, int count, float stride) {
    std::vector<BeastFrame> out;
    for (int i = 0; i < count; ++i) {
        float t = 2 * kPi * i / count;
        BeastFrame f = beastFrame(stance);
        // Hind pair and front pair push off nearly together; the spine stretches and gathers.
        f.pose.hindNear = stepHind(stance.hindNear, t, stride, 40);
        f.pose.hindFar = stepHind(stance.hindFar, t + 0.35f, stride, 40);
        // Half a turn from the hind legs and with a fifth more swing: a stride of 34 gives 40.8.
        // The 0.35 puts the far leg of each pair about 20 degrees ahead of the near one.
        f.pose.frontNear = stepFront(stance.frontNear, t + kPi, stride * 1.2f, 70);
        f.pose.frontFar = stepFront(stance.frontFar, t + kPi + 0.35f, stride * 1.2f, 70);
        f.pose.pitch = stance.pitch + 6 * std::sin(t + kPi / 2);
        f.pose.neck = stance.neck - 8 + 5 * std::sin(t);
        f.pose.tail = stance.tail - 10 + 8 * std::sin(t);
        f.pose.lift = 6 * std::max(0.0f, std::sin(t + 0.6f));
        f.pose.wave = t;
        out.push_back(f);
    }
    return numberedBeast(out);
}

std::vector<BeastFrame> beastBite(const QuadPose& stance, bool moving) {
    std::vector<BeastFrame> out;
    if (moving) {
        // On the run: the gallop's legs, the head thrust forward with the jaws snapping.
        auto run = beastGallop(stance, 6, 34);
        // One entry for each of the six frames asked for above; keep the three sizes in step. The
        // jaw opens to 45 and shuts to 5 on frame 2, where the bite flag is set.
        const float jaw[6] = {20, 45, 5, 0, 25, 10};
        const float neck[6] = {0, -10, -18, -14, -6, 0};
        for (int i = 0; i < 6; ++i) {
            BeastFrame f = run[i];
            f.pose.jaw = jaw[i];
            f.pose.neck += neck[i];
            // Takes back half of the neck's dip at the head: a neck of -18 turns the head by +9.
            f.pose.head -= neck[i] * 0.5f;
            f.bite = i == 2;
            out.push_back(f);
        }
        return numberedBeast(out);
    }
    QuadPose crouch = stance;
    crouch.pitch = stance.pitch + 8;
    crouch.neck = stance.neck - 18;
    crouch.head = stance.head + 4;
    crouch.jaw = 15;
    crouch.tail = stance.tail - 15;
    crouch.hindNear.lower += 35;
    crouch.hindNear.end += 20;
    crouch.hindFar.lower += 35;
    crouch.hindFar.end += 20;
    crouch.frontNear.lower += 25;
    crouch.frontFar.lower += 25;
    crouch.shiftX = -6;
    QuadPose lunge = stance;
    lunge.pitch = stance.pitch - 6;
    lunge.neck = stance.neck - 14;
    lunge.head = stance.head - 14;
    lunge.jaw = 50;
    lunge.tail = stance.tail + 10;
    lunge.frontNear = {55, 10, -10};
    lunge.frontFar = {45, 20, -10};
    lunge.hindNear = {-25, 50, 30};
    lunge.hindFar = {-15, 55, 35};
    lunge.shiftX = 18;
    lunge.lift = 6;
    QuadPose snap = lunge;
    snap.jaw = 0;
    snap.shiftX = 22;
    snap.lift = 0;
    snap.frontNear = {35, 5, 0};
    snap.frontFar = {25, 10, 0};
    out.push_back(beastFrame(blend(stance, crouch, 0.6f)));
    out.push_back(beastFrame(crouch));
    out.push_back(beastFrame(lunge));
    // The fang light belongs to the frame where the jaws shut, index 3 here and index 2 on the
    // run.
    BeastFrame bite = beastFrame(snap);
    bite.bite = true;
    out.push_back(bite);
    out.push_back(beastFrame(blend(snap, stance, 0.5f)));
    out.push_back(beastFrame(blend(snap, stance, 0.85f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numberedBeast(out);
}

std::vector<BeastFrame> beastRecoil(const QuadPose& stance) {
    std::vector<BeastFrame> out;
    // k is the strength of the blow, strongest first: the neck is thrown by 25, then 16.25, then
    // 7.5. The last frame still stops short of the stance.
    for (float k : {1.0f, 0.65f, 0.3f}) {
        BeastFrame f = beastFrame(stance);
        f.pose.pitch = stance.pitch - 10 * k;
        f.pose.neck = stance.neck + 25 * k;
        f.pose.head = stance.head - 20 * k;
        f.pose.jaw = 35 * k;
        f.pose.tail = stance.tail - 30 * k;
        f.pose.shiftX = -8 * k;
        f.pose.frontNear.upper += 20 * k;
        f.pose.frontFar.upper += 15 * k;
        f.pose.hindNear.lower += 20 * k;
        f.pose.hindFar.lower += 20 * k;
        f.eyes = 1.0f - 0.4f * k;
        f.pose.wave = k * 3;
        out.push_back(f);
    }
    return numberedBeast(out);
}

std::vector<BeastFrame> beastCollapse(const QuadPose& stance) {
    std::vector<BeastFrame> out;
    BeastFrame hit = beastFrame(stance);
    hit.pose.pitch = stance.pitch - 12;
    hit.pose.neck = stance.neck + 30;
    hit.pose.head = stance.head - 25;
    hit.pose.jaw = 40;
    hit.pose.tail = stance.tail - 30;
    hit.pose.shiftX = -8;
    out.push_back(hit);
    // Copied from hit, so the pitch, tail and backward shift of the blow carry over while the legs
    // fold.
    BeastFrame buckle = hit;
    buckle.pose.frontNear = {30, 100, 0};
    buckle.pose.frontFar = {25, 100, 0};
    buckle.pose.hindNear.lower += 50;
    buckle.pose.hindNear.end += 30;
    buckle.pose.hindFar.lower += 50;
    buckle.pose.hindFar.end += 30;
    buckle.pose.neck = stance.neck - 10;
    buckle.pose.head = stance.head + 10;
    buckle.pose.jaw = 20;
    buckle.eyes = 0.8f;
    out.push_back(buckle);
    // Lying on its side: the body on the ground, the legs stretched out, the head down.
    QuadPose lying = stance;
    lying.grounded = false;
    lying.hipY = -13;
    lying.pitch = 2;
    lying.neck = -8;
    lying.head = 8;
    lying.jaw = 15;
    lying.tail = -10;
    lying.frontNear = {78, 10, 0};
    lying.frontFar = {68, 20, 0};
    lying.hindNear = {-60, 20, 10};
    lying.hindFar = {-70, 25, 10};
    BeastFrame falling = beastFrame(blend(buckle.pose, lying, 0.5f));
    // Half way to a pose with grounded off, so the flag is set outright rather than left to the
    // blend. This is the one frame of the fall given a tilt.
    falling.pose.grounded = true;
    falling.tilt = 14;
    falling.eyes = 0.7f;
    out.push_back(falling);
    for (float eyes : {0.5f, 0.25f, 0.0f}) {
        BeastFrame down = beastFrame(lying);
        down.eyes = eyes;
        // The jaw closes as the eyes go out: 15 at 0.5, 12.5 at 0.25 and 10 at 0.
        down.pose.jaw = 15 - 10 * (0.5f - eyes);
        out.push_back(down);
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 0.9f;
    return numberedBeast(out);
}

}  // namespace artgen
