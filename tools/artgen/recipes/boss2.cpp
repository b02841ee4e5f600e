// The second boss, the warlord of the graveyard: a horned death knight in black plate with a
// tattered cape and two great axes. It casts a storm of axes wrapped in a crimson aura.
// Signature colour: crimson.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Paints an armoured figure with an axe in each hand and registers its animation sheets. It is
// layered in passes, with the aura behind, then body and glow, then the thrown rings in front,
// each working from the joints of the current pose. The frame's spell value ties them together,
// raising the aura and lighting the blade edges, while prop releases the rings and t moves them
// outwards. The spell animation fills these fields by frame position, so its frame order and the
// drawing code have to be changed together.
const Rgba kPlate = rgb(0x2e3038);
const Rgba kPlateBack = rgb(0x1a1b21);
const Rgba kPlateLight = rgb(0x50535e);
const Rgba kTrim = rgb(0x8a2430);
const Rgba kCape = rgb(0x3a1018);
const Rgba kCapeBack = rgb(0x240a10);
const Rgba kHorn = rgb(0x2a2226);
const Rgba kSteel = rgb(0x9aa0aa);
const Rgba kCrimson = rgb(0xff3a4a);
const Rgba kCrimsonCore = rgb(0xffc0c0);

Rig warlordRig() {
    Rig r;
    r.torso = 32;
    r.neck = 2;
    r.headRadius = 10;
    r.upperArm = 18;
    r.forearm = 17;
    r.thigh = 25;
    r.shin = 25;
    r.foot = 11;
    r.hipSpread = 4;
    return r;
}

// The haft runs from 10 behind the hand to 34 beyond it, and the head is built around that far
// end, top. The spike adds 10 more, which puts the full reach at 44 from the hand.
void drawAxe(Canvas& c, Vec2 hand, float angle, Rgba haft, Rgba head) {
    Vec2 d = directionFromDown(angle), n = perpendicular(d);
    Path pole;
    pole.capsule(hand - d * 10, hand + d * 34, 2.2f);
    c.fill(pole, haft);
    // A bearded crescent blade at the end, its edge facing forward of the swing.
    Vec2 top = hand + d * 34;
    Path blade;
    // The glow pass strokes this outer curve from its own copy of the control points and of the
    // haft length 34. Change both together, or the burning edge leaves the blade.
    blade.moveTo(top + n * 2 + d * 2);
    blade.cubicTo(top + n * 16 + d * 10, top + n * 22 - d * 2, top + n * 18 - d * 18);
    blade.quadTo(top + n * 12 - d * 8, top + n * 2 - d * 8);
    c.fill(blade, head);
    Path spike;
    spike.polygon({top - n * 2 + d * 2, top - n * 10 - d * 1, top - n * 2 - d * 5});
    spike.polygon({top + d * 2 - n * 1.5f, top + d * 10, top + d * 2 + n * 1.5f});
    c.fill(spike, head);
}

// Builds the cape as a single outline: two points at the shoulders, the hem from back to front,
// then one point by the hip. The polygon depends on that order to run round the cloth without
// crossing itself. Only the hem tips move with the wave, so the cape stays fixed at the shoulders.
void drawCape(Canvas& c, const Joints& j, const CharacterFrame& f) {
    Vec2 up = torsoUp(j), side = torsoForward(j);
    // Streams back from the shoulders in ragged strips.
    std::vector<Vec2> top = {j.neck + side * 4 + up * 2, j.neck - side * 10 + up * 1};
    Path cape;
    std::vector<Vec2> pts = top;
    float w = f.pose.wave;
    for (int k = 0; k <= 6; ++k) {
        float s = k / 6.0f;
        // The tips hang 26 plus or minus 8 below the hip, so between 18 and 34, while the notches
        // stay at 16. A swing above 10 would let a tip rise past its notches and turn the strip
        // inside out.
        Vec2 base = lerp(j.hip - side * 22, j.hip - side * 6, s) - up * (26 + 8 * std::sin(w + k));
        pts.push_back(base + Vec2{-6 * std::sin(w * 0.7f + k * 0.9f), 0});
        // A notch follows each tip but the last. The tips are 1/6 apart, so adding 1/12 puts the
        // notch midway to the next one.
        if (k < 6)
            pts.push_back(lerp(j.hip - side * 22, j.hip - side * 6, s + 1 / 12.0f) - up * 16);
    }
    pts.push_back(j.hip + side * 2 + up * 6);
    cape.polygon(pts);
    c.fill(cape, kCapeBack);
}

// The horns are filled first so that the helm covers their roots. The second horn uses a lighter
// tone, which sets it apart from the one behind.
void drawHelm(Canvas& c, const Joints& j, const Rig& rig) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    float hs = screenAngle(180 + j.headAngle);
    // Great horns sweeping out and forward.
    c.fill(horn(j.head + hu * (r * 0.4f) - hf * 4, hs - 80, 34, 9.0f, 150), kHorn);
    c.fill(horn(j.head + hu * (r * 0.5f) + hf * 1, hs - 70, 30, 8.0f, 150), scaled(kHorn, 1.4f));
    Path helm;
    helm.circle(j.head, r + 1);
    helm.polygon({j.head + hf * (r * 0.4f) - hu * (r * 0.2f),
                  j.head + hf * (r + 3) - hu * (r * 0.3f), j.head + hf * (r + 1) - hu * (r + 4),
                  j.head - hf * (r * 0.4f) - hu * (r + 2)});
    c.fill(helm, kPlate);
    Path ridge;
    // The band reaches r + 1.5 while the helm circle ends at r + 1, so the Atop fill is what trims
    // the extra half unit where the background is empty.
    ridge.arcBand(j.head, r - 2, r + 1.5f, hs - 80, hs + 40);
    c.fill(ridge, kPlateLight, Blend::Atop);
    // A T-shaped slit.
    Path slit;
    // The bar spans 1.5 above to 0.8 below the eye line. The stem starts at 0.5 below, inside the
    // bar, so no seam shows between them.
    slit.polygon({j.head + hf * 1 + hu * 1.5f, j.head + hf * (r + 2) + hu * 1.5f,
                  j.head + hf * (r + 2) - hu * 0.8f, j.head + hf * 1 - hu * 0.8f});
    slit.polygon({j.head + hf * (r * 0.6f) - hu * 0.5f, j.head + hf * (r * 0.6f + 2.2f) - hu * 0.5f,
                  j.head + hf * (r * 0.6f + 2.2f) - hu * (r * 0.8f),
                  j.head + hf * (r * 0.6f) - hu * (r * 0.8f)});
    c.fill(slit, rgb(0x050406), Blend::Atop);
}

void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    drawCape(c, j, f);
    // The frame's weapon angle belongs to the front hand, so the back axe follows its forearm with
    // a fixed 20 degree offset. drawGlow repeats the same sum to find the blade.
    drawAxe(c, j.backHand, j.backForearm + 20, rgb(0x2a1e18), scaled(kSteel, 0.6f));
    limb(c, j.backShoulder, j.backElbow, 6.0f, 5.2f, kPlateBack);
    limb(c, j.backElbow, j.backHand, 5.2f, 4.4f, kPlateBack);
    Path fist;
    fist.circle(j.backHand, 4.8f);
    c.fill(fist, kPlateBack);
    limb(c, j.backHip, j.backKnee, 7.4f, 6.0f, kPlateBack);
    limb(c, j.backKnee, j.backAnkle, 6.0f, 4.8f, kPlateBack);
    limb(c, j.backAnkle, j.backToe, 4.8f, 3.6f, kPlateBack);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    Path torso;
    torso.polygon({j.hip + side * 10, j.hip + up * 20 + side * 13, j.neck + side * 11,
                   j.neck - side * 12, j.hip + up * 18 - side * 12, j.hip - side * 10});
    c.fill(torso, kPlate);
    Path plates;
    // These bands are plain canvas rectangles and stay level when the torso leans. At 28 wide they
    // pass the edges of the breastplate and rely on the Atop fill to be cut back to painted
    // pixels.
    for (int k = 0; k < 3; ++k)
        plates.rect(j.hip.x - 14, j.hip.y - 6 - k * 6.0f, 28, 1.6f);
    plates.polygon({j.hip + up * 20 + side * 13, j.neck + side * 11, j.neck + side * 2,
                    j.hip + up * 16 + side * 4});
    c.fill(plates, kPlateLight, Blend::Atop);
    // Tassets, a crimson sash, spiked pauldrons.
    float sway = 2 * std::sin(f.pose.wave);
    Path tassets;
    tassets.polygon({j.hip + side * 12 + up * 4, j.hip + side * (14 + sway) - up * 16,
                     j.hip + side * 2 - up * 14, j.hip - side * 4 - up * 18,
                     j.hip - side * 12 + up * 4});
    c.fill(tassets, kPlate);
    Path sash;
    sash.polygon({j.hip + side * 4 + up * 2, j.hip + side * (6 + sway) - up * 20, j.hip - up * 18,
                  j.hip - side * 3 + up * 2});
    c.fill(sash, kTrim);
    Path pauldron;
    pauldron.ellipse(j.shoulder + up * 2, 12, 8, screenAngle(180 + j.lean) + 90);
    for (int k = 0; k < 3; ++k) {
        // The spikes stand 6 behind, level with and 6 in front of the shoulder, and shrink towards
        // the front: 9, 7.5, then 6 high.
        Vec2 b = j.shoulder + up * 6 - side * (6 - k * 6.0f);
        pauldron.polygon({b - side * 2.5f, b + up * (9 - k * 1.5f) - side * 2, b + side * 2.5f});
    }
    c.fill(pauldron, kPlate);

    // The helm goes over the torso but before the near arm, so a raised arm passes in front of the
    // face.
    drawHelm(c, j, rig);

    limb(c, j.hip, j.frontKnee, 7.8f, 6.4f, kPlate);
    limb(c, j.frontKnee, j.frontAnkle, 6.4f, 5.0f, kPlate);
    limb(c, j.frontAnkle, j.frontToe, 5.0f, 3.8f, kPlate);
    Path knee;
    knee.circle(j.frontKnee, 5.6f);
    // These offsets are in canvas axes, so the knee spike points towards positive x whatever the
    // angle of the leg.
    knee.polygon({j.frontKnee + Vec2{3, -3}, j.frontKnee + Vec2{10, -1}, j.frontKnee + Vec2{3, 3}});
    c.fill(knee, kPlateLight);
    drawAxe(c, j.frontHand, j.weapon, rgb(0x3a2a20), kSteel);
    limb(c, j.shoulder, j.frontElbow, 6.2f, 5.4f, kPlate);
    limb(c, j.frontElbow, j.frontHand, 5.4f, 4.6f, kPlate);
    Path hand;
    hand.circle(j.frontHand, 5.0f);
    c.fill(hand, kPlate);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    if (f.eyes > 0) {
        Path e;
        // Centred 0.4 above the eye line with a half height of 1, the glow spans -0.6 to 1.4 and
        // stays within the slit's -0.8 to 1.5. Move the slit and the eye together.
        e.ellipse(j.head + hf * (r * 0.65f) + hu * 0.4f, 3.0f, 1.0f,
                  screenAngle(180 + j.headAngle) + 90);
        c.fill(e, withAlpha(kCrimsonCore, f.eyes));
    }
    // Runes burning along the blades while the aura is up.
    if (f.spell > 0) {
        for (auto [hand, angle] :
             {std::pair{j.frontHand, j.weapon}, std::pair{j.backHand, j.backForearm + 20}}) {
            Vec2 d = directionFromDown(angle), n = perpendicular(d);
            Vec2 top = hand + d * 34;
            Path edge;
            edge.stroke(sampleCubic(top + n * 2 + d * 2, top + n * 16 + d * 10,
                                    top + n * 22 - d * 2, top + n * 18 - d * 18, 8),
                        {2.2f});
            c.fill(edge, withAlpha(kCrimson, f.spell));
        }
    }
}

void drawBehind(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.spell <= 0)
        return;
    // The crimson aura rising round the body.
    Vec2 centre = lerp(j.hip, j.neck, 0.4f);
    softLight(c, centre, 70 * (0.6f + 0.4f * f.spell), withAlpha(kCrimson, 0.45f * f.spell),
              Blend::Add);
    // Seeding from the frame index gives each frame its own flames, yet the same ones whenever the
    // sheet is drawn again. Each flame takes x first and its height second; swapping or adding a
    // draw changes all that follow.
    Rng rng(12 + f.index);
    for (int k = 0; k < 7; ++k) {
        float x = centre.x + rng.uniform(-30, 30);
        float base = std::max(j.frontToe.y, j.backToe.y);
        drawFlame(c, {x, base}, 16, rng.uniform(40, 80) * f.spell, f.index * 1.7f + k, kCrimson,
                  kCrimsonCore, 0.35f * f.spell);
    }
}

// Needs prop 1 and reads f.t for the distance: 40 + 50 * t from the neck, so 50 at t 0.2 and 80 at
// t 0.8, mirrored by side.
void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.prop != 1)
        return;
    // The axes thrown: spinning crimson rings flying out to both sides.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 at = j.neck + Vec2{side * (40 + 50 * f.t), -10 - 10 * f.t};
        Path ring;
        // The band covers 250 degrees and leaves a gap of 110, without which the turn of 70
        // degrees per frame could not be seen.
        ring.arcBand(at, 12, 16, f.index * 70.0f, f.index * 70.0f + 250);
        c.fill(ring, withAlpha(kCrimsonCore, 0.9f));
        softLight(c, at, 22, withAlpha(kCrimson, 0.6f), Blend::Add);
    }
}

Character warlord() {
    Character ch;
    ch.rig = warlordRig();
    ch.scale = 2.25f;
    ch.style.rim = rgb(0xff7a8a, 0.9f);
    ch.style.rimWidth = 4;
    ch.style.fill = rgb(0x8aa8ff, 0.3f);
    ch.style.outlineRadius = 2.0f;
    ch.style.glowStrength = 1.6f;
    ch.smearColor = rgb(0xff8a90);
    ch.smearRadius = 60;
    ch.smearWidth = 20;
    paintWithRig(ch, drawBody, drawGlow);
    ch.behind = drawBehind;
    ch.front = drawFront;
    return ch;
}

Pose stance() {
    Pose p;
    p.lean = 6;
    p.head = -4;
    p.frontLeg = {22, 24, 0};
    p.backLeg = {-18, 14, 0};
    p.frontArm = {30, 40, 0};
    p.backArm = {-20, 40, 0};
    p.weapon = 110;
    return p;
}

// Both arms go up in the wind-up, and the back axe rises with its forearm although only the front
// one has an angle set.
std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = -6;
    wind.frontArm = {170, 20, 0};
    wind.backArm = {150, 30, 0};
    wind.weapon = 200;
    Pose chop = stance();
    chop.lean = 26;
    chop.head = -12;
    chop.frontArm = {85, 0, 0};
    chop.backArm = {60, 10, 0};
    chop.weapon = 80;
    chop.frontLeg = {40, 44, 0};
    chop.backLeg = {-28, 12, 0};
    return strikeFrames(stance(), wind, chop, 210, 80);
}

// Seven frames: three thirds of the way up to the raised pose, three held in the fling, one easing
// back. The spell strength peaks on frames 3 and 4, and the rings appear on 4 and 5, so the first
// fling frame shows the aura alone.
std::vector<CharacterFrame> cast() {
    Pose raise = stance();
    raise.lean = -8;
    raise.head = 10;
    raise.frontArm = {165, 15, 0};
    raise.backArm = {175, 15, 0};
    raise.weapon = 190;
    raise.frontLeg = {26, 30, 0};
    raise.backLeg = {-24, 20, 0};
    Pose fling = stance();
    fling.lean = 14;
    fling.head = -8;
    fling.frontArm = {95, 0, 0};
    fling.backArm = {-80, 0, 0};
    fling.weapon = 95;
    fling.frontLeg = {34, 40, 0};
    fling.backLeg = {-30, 12, 0};
    std::vector<CharacterFrame> out;
    const float spells[7] = {0.2f, 0.5f, 0.8f, 1.0f, 1.0f, 0.7f, 0.3f};
    for (int i = 0; i < 7; ++i) {
        // At i = 2 the blend factor is 3 / 3, so the full raised pose is shown once before the
        // jump to the fling.
        Pose p = i < 3 ? blend(stance(), raise, (i + 1) / 3.0f)
                       : (i < 6 ? fling : blend(fling, stance(), 0.6f));
        CharacterFrame f = frameOf(p);
        f.spell = spells[i];
        f.prop = (i == 4 || i == 5) ? 1 : 0;
        f.pose.wave = i * 1.1f;
        out.push_back(f);
    }
    out = numbered(out);
    // The thrown axes travel on from frame to frame.
    out[4].t = 0.2f;
    out[5].t = 0.8f;
    return out;
}

}  // namespace

BossLook boss2Look() {
    // portraitShift is left out here and falls back to its default of zero.
    return {warlord, stance(), kCrimson};
}

void addBoss2Recipes(std::vector<Recipe>& out) {
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(bossSheet("boss2_" + anim, warlord, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4); });
    sheet("walk", [] { return walkCycle(stance(), 8, 26, 8, 10, 36); });
    sheet("attack", attack);
    sheet("cast", cast);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", [] { return fallFrames(stance(), {112, -28}); });
}

}  // namespace artgen
