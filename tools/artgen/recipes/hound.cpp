// The melee enemy's fourth look: a hellhound, a big black wolf with a spiked mane, embers in
// its hide and a glowing maw.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/beast.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Paints the hound from the joints of a posed four-legged rig and lists its animation sheets.
// hound() bundles the bone lengths, the light colours and two painters: drawBody lays down the fur
// from the far side to the near, and drawGlow adds what shines, the eyes, the maw and the embers.
// Both read the same joints, so the light stays on the body as it moves. addHoundRecipes pairs
// that bundle with lists of frames, each grown from stance().
const Rgba kFur = rgb(0x231816);
const Rgba kFurBack = rgb(0x140d0c);
const Rgba kMane = rgb(0x170f0e);
const Rgba kClaw = rgb(0xcab8a8);
const Rgba kTooth = rgb(0xf0e6d8);
const Rgba kEmber = rgb(0xff8a2e);
const Rgba kEmberCore = rgb(0xffe0a0);

// Screen y runs down, so 0 degrees points right and 90 points down. The painters get the "up" of a
// direction d as {d.y, -d.x}: for (1, 0) that gives (0, -1), up the screen.
Vec2 dirOf(float screenDegrees) {
    float r = radians(screenDegrees);
    return {std::cos(r), std::sin(r)};
}

QuadRig houndRig() {
    QuadRig r;
    r.body = 50;
    r.neck = 16;
    r.head = 25;
    r.upperArm = 19;
    r.forearm = 18;
    r.frontPaw = 9;
    r.thigh = 23;
    r.shin = 19;
    r.hock = 12;
    r.hindPaw = 9;
    return r;
}

// A hind leg has one segment more than a front one, as it bends at the hock as well as the knee.
// Each segment begins at about the width where the one before it ended, so the joints look even.
void drawLeg(Canvas& c, const QuadJoints::Leg& l, bool hind, Rgba color) {
    if (hind) {
        limb(c, l.root, l.knee, 11, 7, color);
        limb(c, l.knee, l.hock, 6, 4, color);
        limb(c, l.hock, l.ankle, 4, 3.4f, color);
    } else {
        limb(c, l.root, l.knee, 10, 6, color);
        limb(c, l.knee, l.ankle, 5.5f, 3.8f, color);
    }
    limb(c, l.ankle, l.toe, 4.2f, 3.2f, color);
    // Claws.
    Vec2 d = normalized(l.toe - l.ankle);
    // Two claws run on from the toe in the paw's direction, the second 1.6 below the first, and
    // each dips by 2 on its way to the tip.
    Path claws;
    for (int k = 0; k < 2; ++k)
        claws.capsule(l.toe + Vec2{0, 1.0f + k * 1.6f}, l.toe + d * 5 + Vec2{0, 3.0f + k * 1.6f},
                      1.0f, 0.3f);
    // The red channel tells near legs from far: kFur has 0x23 against 0x14 in kFurBack, so near
    // claws are opaque and far ones drop to 0.6. A near colour with no more red than kFurBack
    // would dim its claws too.
    c.fill(claws, withAlpha(kClaw, color.r > kFurBack.r ? 1.0f : 0.6f));
}

// sd points along the snout and su up from it, so the offsets below turn with the head. The jaw
// has its own direction, jd, and swings apart from the skull.
void drawHead(Canvas& c, const QuadJoints& j) {
    Vec2 sd = dirOf(j.snoutAngle), su{sd.y, -sd.x};
    Vec2 jd = dirOf(j.jawAngle);
    // Ears laid back.
    Path ears;
    ears.polygon(
        {j.skull + su * 6 - sd * 2, j.skull + su * 19 - sd * 12, j.skull + su * 3 - sd * 8});
    ears.polygon(
        {j.skull + su * 7 + sd * 2, j.skull + su * 17 - sd * 6, j.skull + su * 5 - sd * 3});
    c.fill(ears, kMane);
    // Lower jaw first, then the skull and upper muzzle over it.
    Vec2 jawRoot = j.skull - su * 4;
    Path jaw;
    jaw.capsule(jawRoot, j.jawTip, 5.5f, 2.4f);
    c.fill(jaw, kFur);
    Path skull;
    skull.ellipse(j.skull, 12, 10, j.snoutAngle);
    skull.polygon(
        {j.skull + su * 9 - sd * 2, j.nose + su * 3, j.nose - su * 2.5f, j.skull - su * 5});
    skull.circle(j.nose - sd * 2, 3.5f);
    c.fill(skull, kFur);
    // A ruff at the throat.
    Path ruff;
    // Each tuft starts 3 further back along the throat than the one before and hangs 1 longer,
    // from 7 to 10.
    for (int k = 0; k < 4; ++k) {
        Vec2 base = j.skull - su * 6 - sd * (4 + k * 3.0f);
        ruff.polygon({base - sd * 3, base - su * (7 + k) - sd * (3 + k), base + sd * 3});
    }
    c.fill(ruff, kFur);
    // Teeth along both jaws, showing when the mouth opens.
    float open = std::fabs(j.jawAngle - j.snoutAngle);
    // The opening is in degrees. At 8 or less the mouth shows no teeth; drawGlow lights the maw a
    // little earlier, above 6.
    if (open > 8) {
        Path teeth;
        for (int k = 0; k < 3; ++k) {
            // The teeth stand at 0.2, 0.55 and 0.9 of the way to the front, and the last one, k ==
            // 2, is longer and makes the fang.
            Vec2 top = lerp(j.skull + sd * 8 - su * 4, j.nose - su * 2.5f, 0.2f + 0.35f * k);
            teeth.polygon({top - sd * 1.5f, top - su * (k == 2 ? 5.0f : 3.0f), top + sd * 1.5f});
            Vec2 bottom = lerp(jawRoot + jd * 8, j.jawTip, 0.2f + 0.35f * k);
            Vec2 jn{jd.y, -jd.x};
            teeth.polygon(
                {bottom - jd * 1.5f, bottom + jn * (k == 2 ? 4.5f : 3.0f), bottom + jd * 1.5f});
        }
        c.fill(teeth, kTooth);
    }
}

// Painted from back to front, since later fills cover earlier ones. A near leg drawn before the
// trunk would lose its top behind it.
void drawBody(Canvas& c, const QuadJoints& j, const BeastFrame& f) {
    drawLeg(c, j.frontFar, false, kFurBack);
    drawLeg(c, j.hindFar, true, kFurBack);
    // A bushy tail.
    auto tail = wavyRibbon(j.tailRoot, j.tailAngle, 8, 5.5f, f.pose.wave, 25);
    Path t;
    t.stroke(tail, taper(tail.size(), 9, 3));
    c.fill(t, kFur);
    Path tuft;
    // Skips the first three points so the root stays smooth. The offsets are in screen axes and
    // lean left, which is backwards for a hound facing right.
    for (size_t k = 3; k < tail.size(); k += 2)
        tuft.polygon({tail[k] + Vec2{0, -3}, tail[k] + Vec2{-6, -7}, tail[k] + Vec2{-3, 1}});
    c.fill(tuft, kFur);

    Vec2 fwd = dirOf(j.spineAngle), up{fwd.y, -fwd.x};
    Path body;
    body.capsule(j.hip, j.shoulder, 14, 17);
    body.ellipse(j.shoulder - up * 6 - fwd * 4, 18, 15, j.spineAngle);  // deep chest
    body.ellipse(j.hip - up * 2, 14, 13, j.spineAngle);                 // haunch
    // Tucked belly.
    body.polygon({j.shoulder - up * 18, lerp(j.hip, j.shoulder, 0.45f) - up * 10, j.hip - up * 9,
                  j.hip + up * 4, j.shoulder + up * 8});
    body.capsule(j.neckBase, j.skull, 12, 9);
    c.fill(body, kFur);
    // The mane: spikes along the neck and shoulders, pointing back.
    Path mane;
    for (int k = 0; k < 9; ++k) {
        // s runs from 0 at the skull to 1 on the back, 35% of the way from hip to shoulder. The
        // spikes shorten along it from 22 to 10, and the wave adds or takes up to 3, shifted by k
        // so they don't sway in step.
        float s = static_cast<float>(k) / 8;
        Vec2 base = lerp(j.skull + up * 4, lerp(j.hip, j.shoulder, 0.35f) + up * 12, s);
        float len = 22 - 12 * s + 3 * std::sin(f.pose.wave + k);
        // A screen direction that doesn't turn with the spine: about 37 degrees above level at the
        // skull, flattening to about 17 at the last spike.
        Vec2 back = normalized(Vec2{-1.0f, -0.75f + 0.45f * s});
        mane.polygon({base - fwd * 5 - up * 2, base + back * len, base + fwd * 5 - up * 4});
    }
    c.fill(mane, kMane);
    drawHead(c, j);
    drawLeg(c, j.hindNear, true, kFur);
    drawLeg(c, j.frontNear, false, kFur);
}

// The jaw root and the opening are worked out here just as in drawHead; change them together or
// the glow leaves the mouth.
void drawGlow(Canvas& c, const QuadJoints& j, const BeastFrame& f) {
    Vec2 sd = dirOf(j.snoutAngle), su{sd.y, -sd.x};
    if (f.eyes > 0) {
        Path eye;
        eye.ellipse(j.skull + sd * 6 + su * 3, 3.2f, 1.4f, j.snoutAngle - 12);
        c.fill(eye, withAlpha(kEmberCore, f.eyes));
    }
    // The maw glows like a furnace when it opens.
    float open = std::fabs(j.jawAngle - j.snoutAngle);
    if (open > 6) {
        Vec2 jawRoot = j.skull - su * 4;
        Path maw;
        maw.polygon(
            {j.skull + sd * 4 - su * 2, j.nose - su * 3, j.jawTip + su * 1.5f, jawRoot + sd * 3});
        // Brightness grows with the opening up to 30 degrees: 15 degrees with eyes at 1 gives 0.5.
        // The floor of 0.3 keeps a faint glow, 0.15 at that opening, when the eyes are out.
        c.fill(maw, withAlpha(kEmber, std::min(1.0f, open / 30) * std::max(0.3f, f.eyes)));
    }
    // Embers smouldering in cracks of the hide.
    Vec2 fwd = dirOf(j.spineAngle), up{fwd.y, -fwd.x};
    Path cracks;
    // The generator starts again from the same seed for each frame, so the cracks keep their
    // places between hip and shoulder instead of jumping about.
    Rng rng(5);
    for (int k = 0; k < 5; ++k) {
        Vec2 a = lerp(j.hip, j.shoulder, rng.uniform(0.05f, 0.95f)) - up * rng.uniform(-4, 8);
        std::vector<Vec2> line{a};
        for (int s = 0; s < 3; ++s)
            line.push_back(line.back() + fwd * rng.uniform(-4, 4) - up * rng.uniform(2, 4));
        // One width for each of the four points, the start and three steps. Another step needs
        // another width.
        cracks.stroke(line, {1.4f, 1.1f, 0.8f, 0.3f});
    }
    c.fill(cracks, withAlpha(kEmber, 0.8f * f.eyes));
}

Beast hound() {
    Beast b;
    b.rig = houndRig();
    b.style.rim = rgb(0xffa45e, 0.9f);
    b.style.fill = rgb(0xff4a3a, 0.22f);
    b.style.glowStrength = 1.6f;
    b.biteColor = rgb(0xffb060);
    b.body = drawBody;
    b.glow = drawGlow;
    return b;
}

// The standing pose that all five sheets build on, made anew for each.
QuadPose stance() {
    QuadPose p;
    p.pitch = 3;
    p.neck = 28;
    p.head = 22;
    p.jaw = 6;
    p.tail = -18;
    p.frontNear = {6, 0, 0};
    p.frontFar = {-4, 4, 0};
    p.hindNear = {22, 62, 40};
    p.hindFar = {12, 60, 40};
    return p;
}

}  // namespace

void addHoundRecipes(std::vector<Recipe>& out) {
    // Hands over hound itself rather than a finished beast, with the function that makes the
    // frames.
    auto sheet = [&](const std::string& anim, std::function<std::vector<BeastFrame>()> f) {
        out.push_back(beastSheet("enemies", "hound_" + anim, hound, std::move(f)));
    };
    sheet("idle", [] { return beastIdle(stance(), 4); });
    sheet("walk", [] { return beastWalk(stance(), 8, 22); });
    sheet("attack", [] { return beastBite(stance(), false); });
    sheet("hurt", [] { return beastRecoil(stance()); });
    sheet("death", [] { return beastCollapse(stance()); });
}

}  // namespace artgen
