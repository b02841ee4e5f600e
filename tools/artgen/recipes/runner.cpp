// The runner: a skeletal hound with ghost fire in its ribs that paces without stopping and
// bites as it runs past.
#include <cmath>

#include "artgen/recipes/beast.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Paint is laid back to front in this recipe, so the palette pairs a lit bone tone with a darker
// one. The near limbs, spine and skull take this one.
const Rgba kBone = rgb(0xa39a82);
// Used for the two far legs alone; being darker, it sets them behind the near pair.
const Rgba kBoneBack = rgb(0x645d4c);
const Rgba kSocket = rgb(0x0e1410);
const Rgba kSoul = rgb(0x6affb0);
const Rgba kSoulCore = rgb(0xd8ffe8);

// Screen degrees run clockwise from +x because y grows downwards: 0 gives (1, 0) and 90 gives (0,
// 1), which points down.
Vec2 dirOf(float screenDegrees) {
    float r = radians(screenDegrees);
    return {std::cos(r), std::sin(r)};
}

QuadRig runnerRig() {
    QuadRig r;
    r.body = 46;
    r.neck = 16;
    r.head = 26;
    r.upperArm = 19;
    r.forearm = 20;
    r.frontPaw = 8;
    r.thigh = 22;
    r.shin = 21;
    r.hock = 13;
    r.hindPaw = 8;
    return r;
}

// Front legs run straight from knee to ankle, so their hock joint is not read here; hind legs get
// an extra bone through it.
void drawLeg(Canvas& c, const QuadJoints::Leg& l, bool hind, Rgba color) {
    bone(c, l.root, l.knee, 2.6f, color);
    if (hind) {
        bone(c, l.knee, l.hock, 2.2f, color);
        bone(c, l.hock, l.ankle, 1.9f, color);
    } else {
        bone(c, l.knee, l.ankle, 2.2f, color);
    }
    Path paw;
    paw.capsule(l.ankle, l.toe, 2.4f, 1.6f);
    Vec2 d = normalized(l.toe - l.ankle);
    // A thin claw goes on 4 units past the toe in the paw's own direction, then drops 2 so that it
    // hooks towards the ground.
    paw.capsule(l.toe, l.toe + d * 4 + Vec2{0, 2}, 1.2f, 0.4f);
    c.fill(paw, color);
}

void drawSkull(Canvas& c, const QuadJoints& j) {
    // su is sd turned a quarter: a snout pointing along +x, (1, 0), gives (0, -1), which is up on
    // screen. The jaw gets its own pair because it opens at a different angle.
    Vec2 sd = dirOf(j.snoutAngle), su{sd.y, -sd.x};
    Vec2 jd = dirOf(j.jawAngle), ju{jd.y, -jd.x};
    Vec2 jawRoot = j.skull - su * 4;
    Path jaw;
    jaw.stroke({jawRoot, lerp(jawRoot, j.jawTip, 0.5f) - ju * 1, j.jawTip}, {5.0f, 3.6f, 2.0f});
    c.fill(jaw, kBone);
    Path skull;
    skull.ellipse(j.skull, 11, 9, j.snoutAngle);
    skull.polygon({j.skull + su * 8, j.nose + su * 2, j.nose - su * 2, j.skull - su * 5});
    c.fill(skull, kBone);
    Path holes;
    // This offset is repeated for the eye in drawGlow. Move both together, or the light leaves its
    // socket.
    holes.ellipse(j.skull + sd * 5 + su * 2, 3.6f, 3.0f, j.snoutAngle);
    holes.circle(j.nose - sd * 2 + su * 0.5f, 1.4f);
    c.fill(holes, kSocket);
    Path teeth;
    for (int k = 0; k < 4; ++k) {
        // The four teeth sit at 0.15, 0.40, 0.65 and 0.90 of each jaw. Upper ones point along -su
        // and lower ones along +ju, so the rows face each other at any jaw opening.
        Vec2 top = lerp(j.skull + sd * 6 - su * 4, j.nose - su * 2, 0.15f + 0.25f * k);
        teeth.polygon({top - sd * 1.2f, top - su * 3.0f, top + sd * 1.2f});
        Vec2 bottom = lerp(jawRoot + jd * 8, j.jawTip, 0.15f + 0.25f * k);
        teeth.polygon({bottom - jd * 1.2f, bottom + ju * 3.0f, bottom + jd * 1.2f});
    }
    c.fill(teeth, rgb(0xe8e2d0));
}

// Later fills cover earlier ones: far legs, tail, ribs, spine, pelvis, skull, then near legs.
// Reordering the calls changes what appears in front.
void drawBody(Canvas& c, const QuadJoints& j, const BeastFrame& f) {
    drawLeg(c, j.frontFar, false, kBoneBack);
    drawLeg(c, j.hindFar, true, kBoneBack);
    Vec2 fwd = dirOf(j.spineAngle), up{fwd.y, -fwd.x};
    // The tail: a chain of shrinking vertebrae.
    auto tail = wavyRibbon(j.tailRoot, j.tailAngle, 7, 5.0f, f.pose.wave, 30);
    Path t;
    // Seven points give radii from 2.6 down to 1.1. More than eleven points would take the radius
    // below zero.
    for (size_t k = 0; k < tail.size(); ++k)
        t.circle(tail[k], 2.6f - 0.25f * k);
    c.fill(t, kBone);
    // Ribs hanging from the spine, the pelvis, the shoulder blade.
    Path ribs;
    for (int k = 0; k < 6; ++k) {
        Vec2 root = lerp(j.hip, j.shoulder, 0.35f + 0.11f * k);
        // The sine bulges the chest: depth is about 16.5 at the first rib, peaks near 18 at the
        // third and falls to about 12.5 beside the shoulder.
        float depth = 10 + 8 * std::sin(kPi * (0.3f + 0.12f * k));
        ribs.stroke(
            sampleQuad(root, root - up * (depth * 0.6f) + fwd * 6, root - up * depth + fwd * 1, 6),
            {2.4f, 2.2f, 2.0f, 1.8f, 1.5f, 1.2f});
    }
    c.fill(ribs, kBone);
    Path spine;
    for (int k = 0; k <= 10; ++k) {
        Vec2 p = lerp(j.hip, j.shoulder, k / 10.0f);
        spine.circle(p, 3.0f);
        // The tip stands 6 above the spine and 2.5 back towards the hip, so the spikes lean to the
        // tail.
        spine.polygon({p - fwd * 1.5f, p + up * 6 - fwd * 2.5f, p + fwd * 1.5f});
    }
    spine.capsule(j.neckBase, j.skull, 3.4f, 2.8f);
    // The loop skips both ends, where the spine and the skull already cover the neck.
    for (int k = 1; k < 4; ++k)
        spine.circle(lerp(j.neckBase, j.skull, k / 4.0f), 3.8f);
    c.fill(spine, kBone);
    Path pelvis;
    pelvis.polygon({j.hip + up * 4 - fwd * 8, j.hip + up * 3 + fwd * 6, j.hip - up * 8 + fwd * 2,
                    j.hip - up * 6 - fwd * 6});
    // The shoulder blade shares the pelvis path, so one fill colours both.
    pelvis.ellipse(j.shoulder - up * 5 - fwd * 2, 6, 9, j.spineAngle + 20);
    c.fill(pelvis, kBone);
    drawSkull(c, j);
    drawLeg(c, j.hindNear, true, kBone);
    drawLeg(c, j.frontNear, false, kBone);
}

void drawGlow(Canvas& c, const QuadJoints& j, const BeastFrame& f) {
    Vec2 sd = dirOf(j.snoutAngle), su{sd.y, -sd.x};
    Vec2 fwd = dirOf(j.spineAngle), up{fwd.y, -fwd.x};
    // The eye level governs the rib flame as well, so a beast whose eyes have gone out has no glow
    // left.
    if (f.eyes <= 0)
        return;
    Path eye;
    eye.circle(j.skull + sd * 5 + su * 2, 1.9f);
    c.fill(eye, withAlpha(kSoulCore, f.eyes));
    // A ghost flame burning inside the ribcage.
    Vec2 heart = lerp(j.hip, j.shoulder, 0.62f) - up * 9;
    Path flame;
    // s runs from -1 to 1 at twice the pose's wave rate, so the flame's tip flickers between 15
    // and 21 units behind the heart. The last curve returns to the starting point and closes the
    // outline.
    float s = std::sin(f.pose.wave * 2);
    flame.moveTo(heart + fwd * 6 + up * 3);
    flame.cubicTo(heart + fwd * 5 - up * 5, heart - fwd * 4 - up * 6, heart - fwd * 6 + up * 1);
    flame.cubicTo(heart - fwd * 10 + up * (5 + s), heart - fwd * (14 + 2 * s) + up * 8,
                  heart - fwd * (18 + 3 * s) + up * 9);
    flame.cubicTo(heart - fwd * 8 + up * 9, heart + fwd * 2 + up * 8, heart + fwd * 6 + up * 3);
    c.fill(flame, withAlpha(kSoul, 0.85f * f.eyes));
}

Beast runner() {
    Beast b;
    b.rig = runnerRig();
    b.style.rim = rgb(0xb4ffd0, 0.85f);
    b.style.fill = rgb(0x6a8aff, 0.3f);
    b.style.glowStrength = 1.6f;
    b.biteColor = rgb(0xa0ffc8);
    // Bones and ghost light are handed over as two separate painters, which is why the socket and
    // the eye are drawn in different functions.
    b.body = drawBody;
    b.glow = drawGlow;
    return b;
}

// Each of the runner's animations is built from this pose, so a change here shifts all five
// sheets.
QuadPose stance() {
    QuadPose p;
    p.pitch = 4;
    p.neck = 20;
    p.head = 18;
    p.jaw = 10;
    p.tail = -10;
    p.frontNear = {8, 0, 0};
    p.frontFar = {-4, 4, 0};
    p.hindNear = {22, 62, 40};
    p.hindFar = {12, 60, 40};
    return p;
}

}  // namespace

void addRunnerRecipes(std::vector<Recipe>& out) {
    // Takes a function that makes the frames, not the frames themselves. The lambda holds out by
    // reference and is used only within this call.
    auto sheet = [&](const std::string& anim, std::function<std::vector<BeastFrame>()> f) {
        out.push_back(beastSheet("enemies", "runner_" + anim, runner, std::move(f)));
    };
    sheet("idle", [] { return beastIdle(stance(), 4); });
    sheet("run", [] { return beastGallop(stance(), 8, 34); });
    sheet("bite", [] { return beastBite(stance(), true); });
    sheet("hurt", [] { return beastRecoil(stance()); });
    sheet("death", [] { return beastCollapse(stance()); });
}

}  // namespace artgen
