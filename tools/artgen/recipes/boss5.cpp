// The fifth boss, the warlock of the infernal fortress: a robed demon priest with a goat's
// skull for a face, great ram horns and hands full of violet hellfire. Its spell raises pillars
// of fire on both sides. Signature colour: violet.
#include <algorithm>
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// drawBody uses the cloth, gold, bone and skin tones. The violets belong to drawGlow and the
// flames, and kViolet is also the colour that boss5Look hands out.
const Rgba kRobe = rgb(0x2a1030);
const Rgba kRobeBack = rgb(0x1a0a20);
const Rgba kGold = rgb(0xa8843a);
const Rgba kSkull = rgb(0xc8bca0);
const Rgba kHorn = rgb(0x3a2a26);
const Rgba kSkin = rgb(0x4a2630);
const Rgba kViolet = rgb(0xc46aff);
const Rgba kVioletCore = rgb(0xf4e0ff);
const Rgba kVioletDeep = rgb(0x7a2ae0);

// The thigh, shin and foot lengths still matter although no leg is painted: the knees and ankles
// they place set the width and hem of the robe, and the toes set the ground line for the fire.
Rig warlockRig() {
    Rig r;
    r.torso = 32;
    r.neck = 3;
    r.headRadius = 10;
    r.upperArm = 19;
    r.forearm = 18;
    r.thigh = 26;
    r.shin = 26;
    r.foot = 10;
    return r;
}

void drawSleeve(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, Rgba cloth) {
    limb(c, shoulder, elbow, 6.0f, 6.5f, cloth);
    // The hand and elbow must lie apart for this direction to exist; the rig's forearm length of
    // 18 keeps them so.
    Vec2 d = normalized(hand - elbow), n = perpendicular(d);
    Path bell;
    // The bell starts at 6.5 to each side, the figure the upper sleeve ends with, and widens to 10
    // and 9 at the cuff. The cuff stops 2 short of the hand so that the claws show.
    bell.polygon({elbow + n * 6.5f, hand + n * 10 - d * 2, hand - n * 9 - d * 2, elbow - n * 6.5f});
    c.fill(bell, cloth);
    // A clawed hand out of the sleeve.
    Path claw;
    claw.circle(hand + d * 2, 4.0f);
    for (int k = -1; k <= 1; ++k)
        claw.capsule(hand + d * 3 + n * (k * 2.5f), hand + d * 11 + n * (k * 3.5f), 1.4f, 0.4f);
    c.fill(claw, kSkin);
}

// The far sleeve is painted first and the near one last, with the robe, collar and head between
// them. This order alone gives the figure its depth.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    Vec2 up = torsoUp(j), side = torsoForward(j);
    drawSleeve(c, j.backShoulder, j.backElbow, j.backHand, kRobeBack);
    // A floor-length robe that floats over the ground.
    float front = std::max({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    float back = std::min({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    float hemY = std::max(j.frontAnkle.y, j.backAnkle.y) + 2;
    float sway = 4 * std::sin(f.pose.wave);
    std::vector<Vec2> robe = {j.hip + side * 12 + up * 6, {front + 10, lerp(j.hip.y, hemY, 0.5f)}};
    for (int k = 0; k <= 8; ++k) {
        // The sway only pulls the back end, so the front edge keeps still and the shift grows
        // towards the train.
        float x = lerp(front + 14, back - 18 - sway, k / 8.0f);
        // Odd points are raised by 8 for the tatters, and a ripple of up to 3 runs along the hem
        // because each point adds its own k to the phase. At wave 0, point 0 sits at hemY and
        // point 1 about 10.5 above it.
        robe.push_back({x, hemY - (k % 2 ? 8.0f : 0.0f) - 3 * std::sin(f.pose.wave + k)});
    }
    robe.push_back({back - 16 - sway, lerp(j.hip.y, hemY, 0.4f)});
    robe.push_back(j.hip - side * 13 + up * 6);
    Path skirt;
    skirt.polygon(robe);
    c.fill(skirt, kRobe);
    Path torso;
    torso.polygon({j.hip + side * 12, j.hip + up * 20 + side * 12, j.neck + side * 9,
                   j.neck - side * 11, j.hip + up * 20 - side * 13, j.hip - side * 12});
    c.fill(torso, kRobe);
    // Gold embroidery: a stole down the front and a belt.
    Path stole;
    stole.polygon({j.neck + side * 6, j.neck + side * 1, j.hip + side * 4 - up * 40,
                   j.hip + side * 10 - up * 40});
    // The belt is a rectangle in screen axes, so it stays level when the torso leans. Atop trims
    // its ends, and those of the stole, to what is already painted.
    stole.rect(j.hip.x - 13, j.hip.y - 3, 26, 4);
    c.fill(stole, kGold, Blend::Atop);
    // A high collar of spikes behind the head.
    Path collar;
    for (int k = 0; k < 5; ++k) {
        // The spikes start 8 behind the neck and step forward by 3, ending 4 in front of it. The
        // middle one is the tallest at 16 and the outer two rise 10.
        Vec2 b = j.neck - side * (8 - k * 3.0f) + up * 2;
        collar.polygon({b - side * 3,
                        b + up * (16 - std::abs(k - 2) * 3.0f) - side * (6 - k * 1.0f),
                        b + side * 3});
    }
    c.fill(collar, kRobeBack);

    // A goat's skull with great curled ram horns.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    float hs = screenAngle(180 + j.headAngle);
    // This far horn is filled before the skull and the near one after it, so the head sits between
    // the two.
    Path hornBack = horn(j.head + hu * (r * 0.6f) - hf * 4, hs - 20, 46, 9.0f, -300);
    c.fill(hornBack, scaled(kHorn, 0.8f));
    Path head;
    head.ellipse(j.head, r * 0.85f, r, hs + 90);
    head.polygon({j.head + hf * 2 + hu * (r * 0.5f), j.head + hf * (r + 9) - hu * (r * 0.6f),
                  j.head + hf * (r + 6) - hu * (r + 2), j.head - hf * 2 - hu * (r * 0.7f)});
    c.fill(head, kSkull);
    Path holes;
    // The eye drawn in drawGlow must fall inside this socket. With r = 10 the socket centre is 4
    // forward and 1.5 up, and the eye is at 4.5 and 1.2.
    holes.ellipse(j.head + hf * (r * 0.4f) + hu * 1.5f, 4.2f, 3.0f, hs + 70);
    holes.circle(j.head + hf * (r + 6) - hu * (r * 0.8f), 1.4f);
    c.fill(holes, rgb(0x0a0408), Blend::Atop);
    c.fill(horn(j.head + hu * (r * 0.7f) + hf * 1, hs - 10, 54, 10.0f, -310), kHorn);

    drawSleeve(c, j.shoulder, j.frontElbow, j.frontHand, kRobe);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    if (f.eyes > 0) {
        Path e;
        e.circle(j.head + hf * (r * 0.45f) + hu * 1.2f, 1.8f);
        c.fill(e, withAlpha(kViolet, f.eyes));
    }
    // A sigil on the chest.
    Vec2 s = lerp(j.hip, j.neck, 0.62f) + torsoForward(j) * 2;
    Path sigil;
    sigil.star(s, 5, 6, 2.4f, 0);
    // The sigil needs no test on f.eyes, because its alpha is scaled by that value and reaches
    // zero with it.
    c.fill(sigil, withAlpha(kViolet, 0.8f * f.eyes));
}

void drawHandFire(Canvas& c, Vec2 hand, float forearm, float amount, float phase) {
    // The fire sits 8 past the hand along the forearm, over the claws, and so follows the arm
    // through each pose.
    Vec2 at = hand + directionFromDown(forearm) * 8 + Vec2{0, -2};
    // An amount of 0.3 gives sizes of 17 and 29.8, and an amount of 1 gives 24 and 48.
    drawFlame(c, at + Vec2{0, 6}, 14 + 10 * amount, 22 + 26 * amount, phase, kVioletDeep, kViolet,
              0.85f);
    softLight(c, at, 16 + 16 * amount, withAlpha(kVioletDeep, 0.35f), Blend::Add);
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // Mixes the frame index with the wave, so the flames change shape even between frames that
    // hold the same pose.
    float phase = f.index * 1.7f + f.pose.wave;
    // The constant parts keep both hands burning when f.spell is 0. The far hand stays weaker, at
    // 0.8 against 1 for a full spell.
    drawHandFire(c, j.frontHand, j.frontForearm, 0.3f + 0.7f * f.spell, phase);
    drawHandFire(c, j.backHand, j.backForearm, 0.2f + 0.6f * f.spell, phase + 2);
    if (f.prop == 1) {
        // Pillars of hellfire rising on both sides.
        float ground = std::max(j.frontToe.y, j.backToe.y) + 2;
        for (float side : {-1.0f, 1.0f}) {
            Vec2 base{j.hip.x + side * 58, ground};
            float h = 130 * f.t;
            // Each side has its own seed, so the pillars are not copies of each other. Seeding
            // again in every frame keeps their flames in place while they rise.
            Rng rng(side > 0 ? 5 : 6);
            // Four overlapping flames make one pillar, each 60 to 100 percent of h. At t = 0.35
            // that is about 27 to 46 high, and at t = 1 it is 78 to 130.
            for (int k = 0; k < 4; ++k)
                drawFlame(c, base + Vec2{rng.uniform(-8, 8), 0}, 26, h * rng.uniform(0.6f, 1.0f),
                          phase + k * 1.3f, kVioletDeep, kViolet, 0.75f);
            Path ring;
            // The ring keeps its size whatever t is, so it marks the foot of the pillar from the
            // first frame in which the pillar is drawn.
            ring.ellipse(base, 26, 6);
            ring.ellipse(base, 21, 4).asHole();
            c.fill(ring, withAlpha(kVioletCore, 0.9f));
        }
    }
}

Character warlock() {
    Character ch;
    ch.rig = warlockRig();
    ch.scale = 2.2f;
    ch.style.rim = rgb(0xe0a8ff, 0.9f);
    ch.style.rimWidth = 4;
    ch.style.fill = rgb(0xff6a8a, 0.3f);
    ch.style.outlineRadius = 2.0f;
    ch.style.glowStrength = 1.6f;
    ch.smearColor = rgb(0xd8a0ff);
    ch.smearRadius = 50;
    ch.smearWidth = 18;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    return ch;
}

Pose stance() {
    Pose p;
    p.lean = 4;
    p.head = -2;
    p.lift = 6;  // it floats
    p.frontLeg = {10, 10, 0};
    p.backLeg = {-8, 8, 0};
    p.frontArm = {40, 50, 0};
    p.backArm = {20, 60, 0};
    return p;
}

std::vector<CharacterFrame> idle() {
    auto out = idleCycle(stance(), 4);
    // Replaces the lift after the cycle is built. It swings between 3 and 9, so the figure stays
    // off the ground.
    for (auto& f : out)
        f.pose.lift = 6 + 3 * std::sin(f.pose.wave);
    return out;
}

std::vector<CharacterFrame> walk() {
    // A glide: the robe sways, the body bobs, the hidden legs barely move.
    auto out = walkCycle(stance(), 8, 10, 8, 6, 10);
    // Doubling the wave gives two bobs for each full turn of it, against one in idle.
    for (auto& f : out)
        f.pose.lift = 6 + 3 * std::sin(f.pose.wave * 2);
    return out;
}

std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = -6;
    wind.frontArm = {-50, 110, 0};
    Pose rake = stance();
    rake.lean = 20;
    rake.head = -12;
    rake.frontArm = {100, 10, 0};
    rake.backArm = {-30, 40, 0};
    auto out = strikeFrames(stance(), wind, rake, 210, 90);
    // Flares the hand fire in frames 2 and 3, to 0.86 in front and 0.68 behind. This relies on
    // strikeFrames returning at least four frames.
    out[2].spell = out[3].spell = 0.8f;
    return out;
}

std::vector<CharacterFrame> cast() {
    Pose spread = stance();
    spread.lean = -4;
    spread.head = 10;
    spread.frontArm = {100, -10, 0};
    spread.backArm = {-100, 10, 0};
    spread.lift = 14;
    std::vector<CharacterFrame> out;
    // Both tables are read by frame number and must stay seven long, like the loops. The hand fire
    // builds up first, and the pillars start at frame 2, once the arms are fully spread.
    const float spells[7] = {0.3f, 0.6f, 1.0f, 1.0f, 1.0f, 0.7f, 0.3f};
    const float rise[7] = {0, 0, 0.35f, 0.75f, 1.0f, 1.0f, 0};
    for (int i = 0; i < 7; ++i) {
        // Frame 0 is halfway to the spread pose, frames 1 to 5 hold it, and frame 6 is 60 percent
        // of the way back.
        CharacterFrame f = frameOf(i < 2 ? blend(stance(), spread, (i + 1) / 2.0f)
                                         : (i < 6 ? spread : blend(spread, stance(), 0.6f)));
        f.spell = spells[i];
        f.prop = rise[i] > 0 ? 1 : 0;
        f.pose.wave = i * 1.1f;
        out.push_back(f);
    }
    out = numbered(out);
    // Set after numbered() so that the heights from the table are the ones that count. Frames with
    // a rise of 0 are skipped: their prop is 0, so drawFront does not read t for them.
    for (int i = 0; i < 7; ++i)
        if (rise[i] > 0)
            out[i].t = rise[i];
    return out;
}

std::vector<CharacterFrame> death() {
    // Burns away into violet fire where it stands.
    std::vector<CharacterFrame> out;
    const float fades[6] = {1.0f, 1.0f, 0.85f, 0.6f, 0.3f, 0.0f};
    for (int i = 0; i < 6; ++i) {
        CharacterFrame f = frameOf(stance());
        // k is 0, 0.5 and then 1 from the third frame on, so the body recoils, slumps and then
        // holds. The lean goes -20, 5, 30 while the fades and eyes carry on to the last frame.
        float k = std::min(1.0f, i / 2.0f);
        f.pose.lean = lerp(-20, 30, k);
        f.pose.head = lerp(20, 30, k);
        f.pose.frontArm = {lerp(120, 30, k), 20, 0};
        f.pose.backArm = {lerp(-80, 10, k), 20, 0};
        f.pose.lift = lerp(6, -8, k);
        f.fade = fades[i];
        f.spell = i >= 1 ? 1.0f : 0.5f;
        f.eyes = 1.0f - 0.2f * i;
        f.pose.wave = i * 1.3f;
        out.push_back(f);
    }
    return numbered(out);
}

// Takes the place of drawFront in the death sheet, so it calls that function itself to keep the
// hands burning. It tests f.index, so the frames must have been numbered.
void drawDeathFire(Canvas& c, const Joints& j, const CharacterFrame& f) {
    drawFront(c, j, f);
    if (f.index >= 2) {
        float ground = std::max(j.frontToe.y, j.backToe.y) + 2;
        // The last frame scales the fire down to flames 20 to 44 high, with alpha 0.28 instead of
        // 0.7.
        float amount = f.index == 5 ? 0.4f : 1.0f;
        Rng rng(9);
        for (int k = 0; k < 7; ++k)
            drawFlame(c, {j.hip.x + rng.uniform(-36, 36), ground}, 24,
                      rng.uniform(50, 110) * amount, f.index * 1.5f + k, kVioletDeep, kViolet,
                      0.7f * amount);
    }
}

}  // namespace

// The warlock given here keeps the normal drawFront; the death fire belongs to its own sheet.
BossLook boss5Look() {
    return {warlock, stance(), kViolet};
}

void addBoss5Recipes(std::vector<Recipe>& out) {
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(bossSheet("boss5_" + anim, warlock, std::move(f)));
    };
    sheet("idle", idle);
    sheet("walk", walk);
    sheet("attack", attack);
    sheet("cast", cast);
    sheet("hurt", [] { return recoilFrames(stance()); });
    // The sheet helper passes plain warlock, so this sheet is added directly with its own builder.
    // That builder changes a fresh Character, which leaves the other sheets as they are.
    out.push_back(bossSheet(
        "boss5_death",
        [] {
            Character ch = warlock();
            ch.front = drawDeathFire;
            return ch;
        },
        death));
}

}  // namespace artgen
