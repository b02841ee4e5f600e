// The first boss, the warden of the forest: a hunched troll with bark for skin, moss on its
// shoulders, tusks and a log club bound with stone. Signature colour: amber.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Builds the sprite sheet recipes and the portrait look of the troll from one set of drawing code.
// The passes for body, glow and foreground place their shapes relative to the joints of the
// current pose, so a changed pose carries all of them along. Frame fields steer the extras: eyes
// fades the eye light, prop switches on the ground shock and spell sets its strength. Every sheet
// starts from the same resting pose. The anonymous namespace is needed because the other boss
// sources define functions with the same names and parameters, such as stance and attack.
const Rgba kSkin = rgb(0x3a3a30);
const Rgba kSkinBack = rgb(0x23241d);
const Rgba kMoss = rgb(0x3a6a34);
const Rgba kMossLight = rgb(0x5e9a4a);
const Rgba kTusk = rgb(0xe0d4b0);
const Rgba kWood = rgb(0x4a3526);
const Rgba kStone = rgb(0x6a6a72);
const Rgba kRope = rgb(0x8a6a40);
const Rgba kAmber = rgb(0xffb340);
const Rgba kAmberCore = rgb(0xffe8b0);

// The head juts forward from the front of the hump rather than sitting on top of it.
Vec2 headCentre(const Joints& j) {
    // Both the body and the glow pass take the head position from here, so the eyes stay on the
    // face when these offsets change. The troll's head ignores j.head.
    return j.neck + torsoForward(j) * 15 - torsoUp(j) * 1;
}

Rig trollRig() {
    Rig r;
    r.torso = 34;
    r.neck = 1;
    r.headRadius = 10;
    r.shoulderDrop = 8;
    r.upperArm = 20;
    r.forearm = 20;
    r.thigh = 18;
    r.shin = 18;
    r.foot = 11;
    r.footThickness = 4;
    r.hipSpread = 5;
    return r;
}

// Parts are placed along d, from the hand towards the club's end, and n, across it. The log starts
// 10 behind the hand and ends 50 beyond it, widening from 3 to 7 on either side of the axis.
// drawFront puts the ground shock 48 along the same direction, so a new length here needs a
// matching change there.
void drawClub(Canvas& c, Vec2 hand, float angle) {
    Vec2 d = directionFromDown(angle), n = perpendicular(d);
    Path log;
    log.moveTo(hand - d * 10 + n * 3);
    log.lineTo(hand + d * 30 + n * 7);
    log.quadTo(hand + d * 46 + n * 10, hand + d * 50);
    log.quadTo(hand + d * 46 - n * 10, hand + d * 30 - n * 7);
    log.lineTo(hand - d * 10 - n * 3);
    c.fill(log, kWood);
    Path knots;
    knots.circle(hand + d * 22 + n * 4, 2.4f);
    knots.circle(hand + d * 36 - n * 5, 2.0f);
    // Atop paints only where the canvas already has colour, so a knot near the edge cannot break
    // the log's outline against empty background.
    c.fill(knots, rgb(0x2a1e16), Blend::Atop);
    // A stone lashed into the end.
    Path stone;
    stone.polygon({hand + d * 34 + n * 9, hand + d * 45 + n * 13, hand + d * 52 + n * 6,
                   hand + d * 50 - n * 4, hand + d * 40 - n * 2});
    c.fill(stone, kStone);
    Path rope;
    rope.stroke({hand + d * 37 + n * 9, hand + d * 39 - n * 6}, {2.2f});
    rope.stroke({hand + d * 43 + n * 11, hand + d * 46 - n * 5}, {2.2f});
    c.fill(rope, kRope);
    Path moss;
    moss.circle(hand + d * 28 + n * 7, 3.5f);
    c.fill(moss, kMoss);
}

void drawFist(Canvas& c, Vec2 hand, Rgba tone) {
    Path f;
    f.circle(hand, 7.5f);
    c.fill(f, tone);
}

// Paints from back to front, since later fills cover earlier ones: far limbs in the darker tone,
// torso and its growths, head, near leg, club, near arm. The club has to come before the fist,
// otherwise the handle would lie over the hand that holds it.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    limb(c, j.backShoulder, j.backElbow, 8.5f, 8.0f, kSkinBack);
    limb(c, j.backElbow, j.backHand, 9.0f, 7.0f, kSkinBack);
    drawFist(c, j.backHand, kSkinBack);
    limb(c, j.backHip, j.backKnee, 10, 9, kSkinBack);
    limb(c, j.backKnee, j.backAnkle, 9, 8, kSkinBack);
    limb(c, j.backAnkle, j.backToe, 7, 5, kSkinBack);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    // A hunched hulk: a great hump over the shoulders, a deep chest and belly.
    Path torso;
    torso.polygon({j.hip + side * 15 - up * 2, j.hip + up * 14 + side * 20,
                   j.hip + up * 24 + side * 16, j.neck + side * 3 - up * 3,
                   j.neck - side * 6 + up * 10, j.neck - side * 16 + up * 2,
                   j.hip + up * 16 - side * 17, j.hip - side * 14 - up * 2});
    // The circles join the polygon's path so that hump, chest and belly fill in one go and one
    // tone.
    torso.circle(j.neck - side * 7 + up * 1, 16);
    torso.circle(j.hip + up * 8 + side * 4, 17);
    c.fill(torso, kSkin);
    // Dead branches growing out of the hump.
    Path branches;
    for (int k = 0; k < 3; ++k) {
        Vec2 root = j.neck - side * (6 + k * 6.0f) + up * (10 - k * 3.0f);
        // Each branch starts farther back and lower than the one before and turns another 22
        // degrees: -25, -47, -69 from the torso's axis. The outer half bends on by 25 more while
        // the twig leaves the same midpoint 35 the other way, which makes a fork.
        float a = screenAngle(180 + j.lean) - 25 - k * 22;
        Vec2 d{std::cos(radians(a)), std::sin(radians(a))};
        Vec2 mid = root + d * (16 - k * 2.0f);
        Vec2 tip =
            mid + Vec2{std::cos(radians(a - 25)), std::sin(radians(a - 25))} * (12 - k * 2.0f);
        branches.stroke({root, mid, tip}, {5.0f, 3.0f, 0.8f});
        Vec2 twig = mid + Vec2{std::cos(radians(a + 35)), std::sin(radians(a + 35))} * 8;
        branches.stroke({mid, twig}, {2.4f, 0.6f});
    }
    c.fill(branches, kWood);
    // Bark-like ridges across the back and a lighter belly.
    Path ridges;
    for (int k = 0; k < 5; ++k) {
        // For k from 0 to 4 the ridges start 6 above the neck joint down to 22 below it, 7 apart
        // along the torso.
        Vec2 a = j.neck - side * (14 - k * 1.0f) - up * (k * 7.0f - 6);
        ridges.stroke({a, a + side * 9 + up * 2, a + side * 14 - up * 1}, {2.0f, 1.6f, 0.6f});
    }
    c.fill(ridges, kSkinBack, Blend::Atop);
    Path belly;
    belly.ellipse(j.hip + up * 12 + side * 10, 10, 14, screenAngle(180 + j.lean) + 90);
    c.fill(belly, rgb(0x54463a), Blend::Atop);
    // Moss over the hump, hanging in strands, and a loincloth of hide.
    Path moss;
    for (int k = 0; k < 6; ++k) {
        // Sine and modulo give uneven heights and strand lengths (8, 13, 9, 14, 10, 15) from k
        // alone, so the moss keeps its pattern from frame to frame instead of flickering.
        Vec2 p = j.neck - side * (16 - k * 4.0f) + up * (6 + 4 * std::sin(k * 1.7f));
        moss.circle(p, 6.5f - 0.5f * (k % 2));
        moss.capsule(p, p - up * (8 + (k * 5) % 9) - side * 2, 2.0f, 0.8f);
    }
    c.fill(moss, kMoss);
    Path mossLit;
    for (int k = 0; k < 4; ++k)
        mossLit.circle(j.neck - side * (14 - k * 5.0f) + up * (10 + 2 * std::sin(k * 2.1f)), 3.0f);
    c.fill(mossLit, kMossLight);
    // Only the hem uses sway; the waist corners stay put. Both lower corners add it to their
    // distance from the hip, so the hem spreads and gathers by up to 2 on each side rather than
    // swinging one way.
    float sway = 2 * std::sin(f.pose.wave);
    Path cloth;
    cloth.polygon({j.hip + side * 16 + up * 3, j.hip + side * (12 + sway) - up * 16,
                   j.hip + side * 2 - up * 12, j.hip - side * (8 + sway) - up * 18,
                   j.hip - side * 15 + up * 2});
    c.fill(cloth, rgb(0x4a3424));

    // A small head thrust forward: brow ridge, tusks, pointed ears.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    Vec2 hc = headCentre(j);
    Path head;
    head.circle(hc, r);
    head.polygon({hc + hf * 2 + hu * (r * 0.6f), hc + hf * (r + 5) + hu * 2,
                  hc + hf * (r + 4) - hu * (r * 0.8f), hc - hf * 3 - hu * (r + 3)});
    // With a head radius of 10 the ear tip lies 18 behind the centre and 7 above it, well clear of
    // the skull circle.
    head.polygon({hc - hf * 4 + hu * 3, hc - hf * (r + 8) + hu * 7, hc - hf * 6 - hu * 2});
    c.fill(head, kSkin);
    Path brow;
    brow.polygon({hc + hf * 1 + hu * 4, hc + hf * (r + 6) + hu * 3, hc + hf * (r + 4) + hu * 0.5f,
                  hc + hf * 1 + hu * 1.5f});
    c.fill(brow, kSkinBack);
    Path tusks;
    tusks.add(horn(hc + hf * (r * 0.8f) - hu * (r * 0.75f), screenAngle(180 + j.headAngle) + 20, 9,
                   3.2f, -50));
    tusks.add(horn(hc + hf * (r * 0.2f) - hu * (r * 0.8f), screenAngle(180 + j.headAngle) + 5, 7,
                   2.6f, -40));
    c.fill(tusks, kTusk);

    limb(c, j.hip, j.frontKnee, 11, 10, kSkin);
    limb(c, j.frontKnee, j.frontAnkle, 10, 8.5f, kSkin);
    limb(c, j.frontAnkle, j.frontToe, 7.5f, 5.5f, kSkin);
    drawClub(c, j.frontHand, j.weapon);
    limb(c, j.shoulder, j.frontElbow, 9.5f, 9.0f, kSkin);
    limb(c, j.frontElbow, j.frontHand, 10.0f, 8.0f, kSkin);
    drawFist(c, j.frontHand, kSkin);
    Path bracer;
    bracer.capsule(lerp(j.frontElbow, j.frontHand, 0.5f), lerp(j.frontElbow, j.frontHand, 0.8f),
                   10.5f);
    c.fill(bracer, rgb(0x2e241c), Blend::Atop);
}

// Takes the rig before the frame, the reverse of drawBody; paintWithRig receives both functions,
// so keep each parameter order as it is. The eyes need f.eyes above zero and fade with it, while
// the mushrooms are lit in each frame.
void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    Vec2 hc = headCentre(j);
    if (f.eyes > 0) {
        Path e;
        e.ellipse(hc + hf * (r * 0.75f) + hu * 1.0f, 2.6f, 1.4f,
                  screenAngle(180 + j.headAngle) + 80);
        e.ellipse(hc + hf * (r * 0.2f) + hu * 1.0f, 2.0f, 1.2f,
                  screenAngle(180 + j.headAngle) + 80);
        c.fill(e, withAlpha(kAmberCore, f.eyes));
    }
    // Glowing mushrooms growing in the moss.
    Vec2 up = torsoUp(j), side = torsoForward(j);
    Path caps;
    for (int k = 0; k < 2; ++k) {
        Vec2 p = j.neck - side * (16 - k * 9.0f) + up * (12 + k * 3.0f);
        caps.ellipse(p, 2.2f, 1.3f, screenAngle(180 + j.lean) + 90);
    }
    c.fill(caps, withAlpha(kAmber, 0.9f));
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.prop == 1) {
        // The shock sits under the club's end but at foot height. Canvas y grows downwards, so the
        // larger toe y belongs to the lower foot. The seed stays 7 for both hit frames, and only
        // f.spell drops from 1 to 0.6.
        Vec2 tip = j.frontHand + directionFromDown(j.weapon) * 48;
        drawGroundImpact(c, {tip.x, std::max(j.frontToe.y, j.backToe.y)}, f.spell, kAmber, 7);
    }
}

Character troll() {
    Character ch;
    ch.rig = trollRig();
    ch.scale = 2.15f;
    ch.style.rim = rgb(0xffc478, 0.9f);
    ch.style.rimWidth = 4;
    ch.style.fill = rgb(0x7ad0ff, 0.25f);
    ch.style.outlineRadius = 2.0f;
    ch.style.glowStrength = 1.6f;
    ch.smearColor = rgb(0xffd090);
    ch.smearRadius = 70;
    ch.smearWidth = 22;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    return ch;
}

// Base pose for the sheets and the portrait look, so an edit here shifts them all. The attack
// poses copy it and override some limbs; what they leave alone, such as the back leg in the
// wind-up, comes from here.
Pose stance() {
    Pose p;
    p.lean = 22;
    p.head = -24;
    p.frontLeg = {20, 24, 0};
    p.backLeg = {-14, 18, 0};
    p.frontArm = {20, 25, 0};
    p.backArm = {-5, 30, 0};
    p.weapon = 60;  // the club hanging forward, its head near the ground
    return p;
}

// Six frames: halfway into the wind-up, the full wind-up, a smeared swing 70 percent of the way to
// the slam, two hits in the slam pose with a fading impact, and a step 60 percent of the way back
// to rest.
std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = 0;
    wind.head = -10;
    wind.frontArm = {150, 40, 0};
    wind.backArm = {110, 40, 0};
    wind.weapon = 215;
    wind.frontLeg = {26, 30, 0};
    Pose slam = stance();
    slam.lean = 38;
    slam.head = -34;
    slam.frontArm = {40, 0, 0};
    slam.backArm = {60, 20, 0};
    slam.weapon = 72;
    slam.frontLeg = {36, 50, 0};
    slam.backLeg = {-26, 14, 0};
    std::vector<CharacterFrame> out;
    out.push_back(frameOf(blend(stance(), wind, 0.5f)));
    out.push_back(frameOf(wind));
    CharacterFrame swing = frameOf(blend(wind, slam, 0.7f));
    // The smear's 200 to 75 lies just inside the club's own travel from 215 to 72. If either pose
    // angle changes, these have to follow.
    swing.smear = true;
    swing.smearFrom = 200;
    swing.smearTo = 75;
    out.push_back(swing);
    for (float s : {1.0f, 0.6f}) {
        CharacterFrame hit = frameOf(slam);
        hit.prop = 1;
        hit.spell = s;
        out.push_back(hit);
    }
    out.push_back(frameOf(blend(slam, stance(), 0.6f)));
    // Setting the phase over the finished list keeps the cloth moving through the two identical
    // slam poses. Steps of 1.1 reach 5.5 at the sixth frame, short of a full turn of about 6.28,
    // so no phase repeats.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numbered(out);
}

std::vector<CharacterFrame> attack2() {
    // A backhand swipe of the club across the ground in front.
    Pose wind = stance();
    wind.lean = 8;
    wind.frontArm = {-50, 40, 0};
    wind.weapon = -70;
    Pose sweep = stance();
    sweep.lean = 30;
    sweep.frontArm = {100, 10, 0};
    sweep.weapon = 80;
    sweep.frontLeg = {34, 44, 0};
    sweep.backLeg = {-24, 14, 0};
    return strikeFrames(stance(), wind, sweep, -60, 90);
}

}  // namespace

BossLook boss1Look() {
    return {troll, stance(), kAmber, {-34, 4}};
}

// The helper adds the prefix, so "idle" becomes "boss1_idle". It holds out by reference and must
// not outlive this call, whereas the frame functions passed on capture nothing and may be kept by
// the recipes.
void addBoss1Recipes(std::vector<Recipe>& out) {
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(bossSheet("boss1_" + anim, troll, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4); });
    sheet("walk", [] { return walkCycle(stance(), 8, 20, 22, 10, 34); });
    sheet("attack", attack);
    sheet("attack2", attack2);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", [] { return fallFrames(stance(), {104, -48}); });
}

}  // namespace artgen
