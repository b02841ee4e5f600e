// The fourth boss, the tyrant of the frozen peaks: a gaunt giant in a frost-rimed robe with a
// crown and mantle of ice and a crystal staff. Its spell calls up frost. Signature colour: ice.
#include <algorithm>
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// kRobeBack is the darker cloth used for the far arm and far leg, which sets them apart from the
// near limbs in kRobe. kIce is also the colour that boss4Look hands out.
const Rgba kSkin = rgb(0x5a6e88);
const Rgba kRobe = rgb(0x1e2a44);
const Rgba kRobeBack = rgb(0x141c30);
const Rgba kFur = rgb(0xc8d8e8);
const Rgba kIce = rgb(0x8fe3ff);
const Rgba kIceCore = rgb(0xeafcff);
const Rgba kIceDeep = rgb(0x3a8ac8);
const Rgba kStaff = rgb(0x3a3040);

// headRadius also places the face, beard and crown, since many of their offsets are multiples of
// it. The crystal sizes passed in drawBody are fixed numbers, so a larger head needs those raised
// by hand.
Rig tyrantRig() {
    Rig r;
    r.torso = 34;
    r.neck = 3;
    r.headRadius = 10;
    r.upperArm = 19;
    r.forearm = 18;
    r.thigh = 27;
    r.shin = 27;
    r.foot = 11;
    return r;
}

// A cluster of ice crystals growing from `base` around the direction `angle` (screen degrees).
void crystals(Canvas& c, Vec2 base, float angle, float size, Rgba tone, int seed) {
    // The generator is seeded afresh on each call, so one seed gives the same four shards in every
    // frame and the ice does not flicker as the figure moves. The shapes depend on the order of
    // the draws: angle, length, then width.
    Rng rng(seed);
    Path p;
    for (int k = 0; k < 4; ++k) {
        float a = radians(angle + rng.uniform(-35, 35));
        Vec2 d{std::cos(a), std::sin(a)}, n = perpendicular(d);
        // With size 24 a shard is 14.4 to 24 long and reaches about 4.3 to 6.7 to each side of its
        // axis.
        float len = size * rng.uniform(0.6f, 1.0f), w = size * rng.uniform(0.18f, 0.28f);
        // The sides run straight for three quarters of the length and then close to the tip, which
        // gives a crystal point instead of a plain triangle.
        p.polygon({base - n * w, base - n * w + d * (len * 0.75f), base + d * len,
                   base + n * w + d * (len * 0.75f), base + n * w});
    }
    c.fill(p, tone);
}

// Lies 44 beyond the hand along the weapon angle. That angle counts from straight down, so 180
// points the staff up. The pole, gem and spell light are all placed from this point.
Vec2 staffTop(const Joints& j) {
    return j.frontHand + directionFromDown(j.weapon) * 44;
}

void drawStaff(Canvas& c, const Joints& j) {
    Vec2 d = directionFromDown(j.weapon);
    Path pole;
    pole.capsule(j.frontHand - d * 40, staffTop(j), 2.4f, 2.0f);
    c.fill(pole, kStaff);
    Path prongs;
    Vec2 top = staffTop(j), n = perpendicular(d);
    // The prongs leave the top 30 degrees to either side, and their last arguments have opposite
    // signs, so they mirror each other around the gem.
    prongs.add(horn(top - n * 2, screenAngle(j.weapon) - 30, 12, 2.4f, 40));
    prongs.add(horn(top + n * 2, screenAngle(j.weapon) + 30, 12, 2.4f, -40));
    c.fill(prongs, kStaff);
}

// Paints from back to front: far arm, legs, robe, mantle, head, staff and then the near arm, so
// that the near hand closes over the staff. Moving a fill changes what covers what.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    Vec2 up = torsoUp(j), side = torsoForward(j);
    limb(c, j.backShoulder, j.backElbow, 5.0f, 5.5f, kRobeBack);
    limb(c, j.backElbow, j.backHand, 5.5f, 6.5f, kRobeBack);
    Path bh;
    bh.circle(j.backHand, 3.6f);
    c.fill(bh, scaled(kSkin, 0.7f));
    limb(c, j.backAnkle, j.backToe, 3.6f, 2.6f, kRobeBack);
    limb(c, j.frontAnkle, j.frontToe, 3.8f, 2.8f, kRobe);
    // A long robe to the ankles, ragged with frost at the hem.
    float front = std::max({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    // The knees count as well as the ankles, so a bent knee pushes the robe outwards instead of
    // poking through it.
    float back = std::min({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    float hemY = std::max(j.frontAnkle.y, j.backAnkle.y) - 3;
    float sway = 3 * std::sin(f.pose.wave);
    std::vector<Vec2> robe = {j.hip + side * 11 + up * 6, {front + 7, lerp(j.hip.y, hemY, 0.5f)}};
    for (int k = 0; k <= 6; ++k) {
        // The hem is walked from front to back. The sway enters only through the back end, so it
        // is zero at k = 0 and full at k = 6, and the robe trails behind.
        float x = lerp(front + 9, back - 12 - sway, k / 6.0f);
        // Odd points sit 6 above hemY and even points 2 below it, which makes the ragged edge.
        robe.push_back({x, hemY + (k % 2 ? -6.0f : 2.0f)});
    }
    robe.push_back({back - 10 - sway, lerp(j.hip.y, hemY, 0.5f)});
    robe.push_back(j.hip - side * 12 + up * 6);
    Path skirt;
    skirt.polygon(robe);
    c.fill(skirt, kRobe);
    Path torso;
    torso.polygon({j.hip + side * 11, j.hip + up * 20 + side * 11, j.neck + side * 9,
                   j.neck - side * 10, j.hip + up * 20 - side * 12, j.hip - side * 11});
    c.fill(torso, kRobe);
    Path trim;
    trim.polygon({j.neck + side * 3, j.neck - side * 2, j.hip - side * 2 - up * 30,
                  j.hip + side * 4 - up * 30});
    // Atop paints only over what is already there, so the trim cannot spill past the robe. It has
    // to come after the skirt and torso fills.
    c.fill(trim, rgb(0x3a5a8a), Blend::Atop);
    // A mantle of white fur and ice crystals on the shoulders.
    Path mantle;
    mantle.ellipse(j.neck - up * 2, 16, 8, screenAngle(180 + j.lean) + 90);
    c.fill(mantle, kFur);
    crystals(c, j.neck - side * 6 + up * 4, screenAngle(180 + j.lean) - 30, 24, kIceDeep, 3);
    crystals(c, j.shoulder + side * 4 + up * 6, screenAngle(180 + j.lean) + 10, 18, kIceDeep, 4);

    // Gaunt head with an icicle beard and a crown of ice.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    float hs = screenAngle(180 + j.headAngle);
    Path beard;
    for (int k = 0; k < 5; ++k) {
        // The five roots step back from 0.9 r to -0.1 r, and the icicles alternate between 10 and
        // 17 long. The head is filled afterwards and overlaps their upper ends.
        Vec2 root = j.head + hf * (r * (0.9f - 0.25f * k)) - hu * (r * 0.55f);
        beard.polygon(
            {root - hf * 2.5f, root - hu * (10 + (k % 2) * 7.0f) + hf * 1.0f, root + hf * 2.5f});
    }
    c.fill(beard, kFur);
    Path head;
    head.ellipse(j.head, r * 0.9f, r * 1.05f, hs + 90);
    head.polygon({j.head + hf * (r * 0.5f) + hu * 2, j.head + hf * (r + 3) - hu * 1,
                  j.head + hf * (r * 0.6f) - hu * (r * 0.5f)});
    c.fill(head, kSkin);
    crystals(c, j.head + hu * (r * 0.8f), hs, 18, kIce, 7);
    crystals(c, j.head + hu * (r * 0.7f) - hf * 5, hs - 25, 13, kIceDeep, 8);

    drawStaff(c, j);
    limb(c, j.shoulder, j.frontElbow, 5.2f, 5.8f, kRobe);
    limb(c, j.frontElbow, j.frontHand, 5.8f, 7.0f, kRobe);
    Path hand;
    hand.circle(j.frontHand, 3.8f);
    c.fill(hand, kSkin);
    // Frost creeping over the lower robe.
    Path frost;
    // The band spans the whole canvas, from 14 above hemY to 6 below it. Atop limits it to painted
    // pixels, so this fill must stay last to frost everything at that height.
    frost.rect(0, hemY - 14, static_cast<float>(c.width()), 20);
    c.fill(frost, withAlpha(rgb(0xb8e0ff), 0.35f), Blend::Atop);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    if (f.eyes > 0) {
        Path e;
        e.ellipse(j.head + hf * (r * 0.55f) + hu * 1.5f, 2.8f, 1.0f,
                  screenAngle(180 + j.headAngle) + 90);
        c.fill(e, withAlpha(kIceCore, f.eyes));
    }
    // The staff's crystal.
    Vec2 top = staffTop(j) + directionFromDown(j.weapon) * 6;
    Path gem;
    // The corners are offset in screen directions, so the gem stays upright when the staff tilts.
    // A full spell lifts its upper point from 9 to 12 above the centre.
    gem.polygon(
        {top + Vec2{0, -9 - 3 * f.spell}, top + Vec2{5, 0}, top + Vec2{0, 8}, top + Vec2{-5, 0}});
    c.fill(gem, Paint::linear(top + Vec2{0, -9}, top + Vec2{0, 8}, {{0, kIceCore}, {1, kIce}}));
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // Must match the gem centre in drawGlow, or the light drifts off the crystal.
    Vec2 top = staffTop(j) + directionFromDown(j.weapon) * 6;
    if (f.spell > 0)
        softLight(c, top, 20 + 30 * f.spell, withAlpha(kIce, 0.7f * f.spell), Blend::Add);
    if (f.prop == 1) {
        // Frost bursting out along the ground: a ring and ice spikes.
        float ground = std::max(j.frontToe.y, j.backToe.y);
        Path ring;
        // Over t from 0 to 1 the ring grows from 30 to 100 wide on each side of the hip. The hole
        // grows more slowly, from 26 to 92, so the band thickens from 4 to 8 as it fades.
        ring.ellipse({j.hip.x, ground - 2}, 30 + 70 * f.t, 6 + 12 * f.t);
        ring.ellipse({j.hip.x, ground - 2}, 26 + 66 * f.t, 4 + 10 * f.t).asHole();
        c.fill(ring, withAlpha(kIceCore, 1 - 0.6f * f.t));
        // The fixed seed gives each spike the same share of the spread in every frame, so the
        // spikes slide outwards as t grows instead of jumping about. Their size follows f.spell
        // and shrinks as the spell dies down.
        Rng rng(40);
        for (int k = 0; k < 8; ++k) {
            float x = j.hip.x + rng.uniform(-1, 1) * (30 + 60 * f.t);
            crystals(c, {x, ground}, -90, (10 + 14 * rng.unit()) * f.spell, withAlpha(kIce, 0.9f),
                     k);
        }
    }
}

Character tyrant() {
    Character ch;
    ch.rig = tyrantRig();
    ch.scale = 2.2f;
    ch.style.rim = rgb(0xb8f0ff, 0.9f);
    ch.style.rimWidth = 4;
    ch.style.fill = rgb(0x9a7aff, 0.3f);
    ch.style.outlineRadius = 2.0f;
    ch.style.glowStrength = 1.6f;
    ch.smearColor = rgb(0xc8f4ff);
    ch.smearRadius = 64;
    ch.smearWidth = 20;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    return ch;
}

// The base of the other poses here. They copy it and change a few fields, so an edit to this pose
// reaches the sheets too.
Pose stance() {
    Pose p;
    p.lean = 4;
    p.head = 2;
    p.frontLeg = {14, 14, 0};
    p.backLeg = {-12, 10, 0};
    p.frontArm = {40, 60, 0};
    p.backArm = {-10, 30, 0};
    p.weapon = 175;  // the staff planted upright
    return p;
}

std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = -8;
    wind.frontArm = {170, 10, 0};
    wind.weapon = 220;
    Pose swing = stance();
    swing.lean = 22;
    swing.head = -10;
    swing.frontArm = {90, 0, 0};
    swing.weapon = 75;
    swing.frontLeg = {32, 36, 0};
    swing.backLeg = {-26, 10, 0};
    // The last two arguments lie close to the weapon angles of the two poses, 220 and 75. Retune
    // them together.
    return strikeFrames(stance(), wind, swing, 215, 75);
}

std::vector<CharacterFrame> cast() {
    Pose raise = stance();
    raise.lean = -10;
    raise.head = 12;
    raise.frontArm = {165, 10, 0};
    raise.backArm = {130, 30, 0};
    raise.weapon = 180;
    Pose strike = stance();
    strike.lean = 18;
    strike.head = -6;
    strike.frontArm = {60, 40, 0};
    strike.backArm = {-40, 20, 0};
    strike.weapon = 175;
    strike.frontLeg = {28, 40, 0};
    std::vector<CharacterFrame> out;
    for (int i = 0; i < 3; ++i) {
        // The blend runs 1/3, 2/3, 1, so the first frame has already left the stance and the third
        // is the full raise.
        CharacterFrame f = frameOf(blend(stance(), raise, (i + 1) / 3.0f));
        f.spell = (i + 1) / 3.0f;
        out.push_back(f);
    }
    for (int i = 0; i < 3; ++i) {
        CharacterFrame f = frameOf(strike);
        f.prop = 1;
        // Gives 1, 0.75 and 0.5 over the three burst frames, whose pose does not change.
        f.spell = 1.0f - 0.25f * i;
        out.push_back(f);
    }
    out.push_back(frameOf(blend(strike, stance(), 0.6f)));
    out = numbered(out);
    // Frames 3 to 5 are the burst frames from the loop above and get t = 0, 0.5 and 1. This is
    // done after numbered() so that these values are the final ones.
    for (int i = 3; i < 6; ++i)
        out[i].t = (i - 3) / 2.0f;
    return out;
}

std::vector<CharacterFrame> death() {
    auto out = fallFrames(stance(), {116, -26});
    return out;
}

}  // namespace

// Passes tyrant as a function to be called later, while the stance is built here and now.
BossLook boss4Look() {
    return {tyrant, stance(), kIce};
}

void addBoss4Recipes(std::vector<Recipe>& out) {
    // Appends one recipe per call, in call order, and prefixes the name, so "idle" becomes
    // "boss4_idle". Frame functions that need arguments are wrapped in lambdas below; the others
    // are passed directly.
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(bossSheet("boss4_" + anim, tyrant, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4, 0.8f); });
    sheet("walk", [] { return walkCycle(stance(), 8, 22, 6, 6, 30); });
    sheet("attack", attack);
    sheet("cast", cast);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", death);
}

}  // namespace artgen
