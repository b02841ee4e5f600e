// The melee enemy's third look: a succubus with horns, folded bat wings, a spaded tail and
// long claws.
#include <cmath>

#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kSkin = rgb(0x5e2c58);
// The Back colours are darker and go on the far limbs, so that the near ones stand out where they
// overlap.
const Rgba kSkinBack = rgb(0x3b1a3a);
const Rgba kLeather = rgb(0x1e1228);
const Rgba kLeatherBack = rgb(0x140b1b);
const Rgba kHair = rgb(0x2a1238);
const Rgba kWing = rgb(0x2c1431);
const Rgba kWingBack = rgb(0x1c0c21);
const Rgba kWingBone = rgb(0x4e2650);
const Rgba kHorn = rgb(0x2a1c2a);
const Rgba kClaw = rgb(0xe8c8e0);
const Rgba kEye = rgb(0xff7ae0);
const Rgba kGlowPink = rgb(0xff8ae8);

Rig succubusRig() {
    Rig r;
    r.torso = 30;
    r.headRadius = 10.5f;
    r.upperArm = 17;
    r.forearm = 16;
    r.thigh = 26;
    r.shin = 27;
    r.foot = 9;
    return r;
}

void drawWings(Canvas& c, const Joints& j, const CharacterFrame& f, bool back) {
    // Folded high behind the shoulders; `wing` opens them a little.
    Vec2 root = j.backShoulder + Vec2{-3, 2};
    // The wings stay half open at rest: wing 0 gives open 0.5 and a spread of 95, wing 1 gives
    // open 1 and a spread of 120.
    float open = 0.5f + 0.5f * f.wing;
    float angle = -100 - 18 * open + (back ? -8 : 0);
    float spread = 70 + 50 * open;
    // The far wing is smaller, shifted left and up, and has bones in its membrane colour, so it
    // reads as a plain shape behind the near one.
    drawBatWing(c, root + Vec2{back ? -4.0f : 0.0f, back ? -2.0f : 0.0f}, angle, spread,
                back ? 56 : 64, back ? kWingBack : kWing, back ? kWingBack : kWingBone);
}

void drawHeadAndHair(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 up = headUp(j), fwd = headForward(j);
    float r = rig.headRadius;
    // Hair streaming down the back.
    Vec2 root = j.head - fwd * (r * 0.5f) + up * (r * 0.4f);
    float angle = screenAngle(180 + j.headAngle) + 200;
    for (int k = 0; k < 2; ++k) {
        // The second lock hangs 14 degrees further round and gets a shifted wave value, so the two
        // do not move as one. The sine swings both by up to 5 degrees.
        auto lock = wavyRibbon(root - fwd * (k * 2.0f), angle + k * 14 + 5 * std::sin(f.pose.wave),
                               8, 5.0f - k, f.pose.wave + k, 10);
        Path p;
        p.stroke(lock, taper(lock.size(), 15.0f - 3 * k, 3.0f));
        c.fill(p, kHair);
    }
    Path head;
    head.circle(j.head, r);
    // A pointed chin.
    head.polygon(
        {j.head + fwd * (r * 0.3f) - up * (r * 0.4f), j.head + fwd * (r + 1) - up * (r * 0.6f),
         j.head + fwd * (r * 0.2f) - up * (r + 2.5f), j.head - fwd * (r * 0.5f) - up * (r * 0.6f)});
    c.fill(head, kSkin);
    // Fringe over the brow.
    Path fringe;
    // An inner radius of 0 makes the band a solid cap, 190 degrees wide and slightly larger than
    // the skull.
    fringe.arcBand(j.head + up * 1.0f, 0, r + 1.5f, screenAngle(180 + j.headAngle) - 150,
                   screenAngle(180 + j.headAngle) + 40);
    c.fill(fringe, kHair);
    // Horns sweeping back from the brow, and a pointed ear.
    float headScreen = screenAngle(180 + j.headAngle);
    c.fill(horn(j.head + up * (r * 0.75f) + fwd * (r * 0.35f), headScreen + 15, 25, 7.0f, -120),
           kHorn);
    // The second horn is shorter, thinner, set further back and darkened to 80 percent, which
    // suggests the far side of the head.
    c.fill(horn(j.head + up * (r * 0.8f) - fwd * (r * 0.1f), headScreen - 5, 19, 5.5f, -110),
           scaled(kHorn, 0.8f));
    Path ear;
    ear.polygon(
        {j.head - fwd * 2 + up * 1, j.head - fwd * (r + 6) + up * 5, j.head - fwd * 3 - up * 4});
    c.fill(ear, kSkin);
}

// The forearm angle sets the direction of the claws, so they follow the arm through each pose
// without a wrist joint.
void drawClaws(Canvas& c, Vec2 hand, float forearm, Rgba skin, float length) {
    Vec2 d = directionFromDown(forearm);
    Vec2 n = perpendicular(d);
    Path h;
    h.circle(hand, 3.4f);
    c.fill(h, skin);
    Path claws;
    for (int k = -1; k <= 1; ++k) {
        Vec2 base = hand + n * (k * 2.2f) + d * 2;
        // The tips fan out by k and share a sideways curl of a quarter of the length. For length 9
        // they end 11 along the arm from the hand and about -2.5, 2.3 and 7 across it.
        Vec2 tip = base + d * length + n * (k * 2.5f) + perpendicular(d) * (length * 0.25f);
        claws.capsule(base, tip, 1.1f, 0.3f);
    }
    c.fill(claws, kClaw);
}

// Paints from far to near: wings, tail, back arm and leg, torso and clothes, head, then the front
// leg and arm. The front leg comes after the skirt, so the thigh covers the hem.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    drawWings(c, j, f, true);
    drawWings(c, j, f, false);
    drawDevilTail(c, j.backHip + Vec2{-4, -2}, 160 + 10 * std::sin(f.pose.wave), 46, 3.4f,
                  f.pose.wave, kSkinBack);

    limb(c, j.backShoulder, j.backElbow, 3.4f, 3.0f, kSkinBack);
    limb(c, j.backElbow, j.backHand, 3.0f, 2.4f, kSkinBack);
    drawClaws(c, j.backHand, j.backForearm, kSkinBack, 7);
    limb(c, j.backHip, j.backKnee, 5.6f, 4.2f, kSkinBack);
    limb(c, j.backKnee, j.backAnkle, 4.4f, 3.0f, kLeatherBack);
    limb(c, j.backAnkle, j.backToe, 3.0f, 1.6f, kLeatherBack);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    Path torso;
    torso.polygon({j.hip + side * 8, j.hip + up * 12 + side * 5, j.hip + up * 22 + side * 8.5f,
                   j.neck + side * 4, j.neck - side * 5, j.hip + up * 14 - side * 6,
                   j.hip - side * 8});
    torso.circle(j.hip, 8);
    c.fill(torso, kSkin);
    // Bodice and a short ragged skirt.
    Path bodice;
    bodice.polygon({j.hip + up * 9 + side * 9, j.hip + up * 25 + side * 10,
                    j.hip + up * 27 - side * 7, j.hip + up * 9 - side * 8});
    // The bodice outline is wider than the torso, and Atop drops whatever falls on unpainted
    // pixels.
    c.fill(bodice, kLeather, Blend::Atop);
    Path skirt;
    // The lower points reach 9, 5, 12, 6 and 10 below the hip in turn, which gives the ragged hem.
    skirt.polygon({j.hip + up * 4 + side * 10, j.hip - up * 9 + side * 12,
                   j.hip - up * 5 + side * 4, j.hip - up * 12 - side * 1, j.hip - up * 6 - side * 6,
                   j.hip - up * 10 - side * 11, j.hip + up * 4 - side * 10});
    c.fill(skirt, kLeather);

    drawHeadAndHair(c, j, rig, f);

    limb(c, j.hip, j.frontKnee, 6.2f, 4.6f, kSkin);
    limb(c, j.frontKnee, j.frontAnkle, 4.8f, 3.2f, kLeather);
    limb(c, j.frontAnkle, j.frontToe, 3.2f, 1.8f, kLeather);
    // The boot's heel.
    Vec2 heelDir = normalized(j.frontToe - j.frontAnkle);
    // The heel goes 2 back against the foot's direction and 5 straight down the screen, whatever
    // the angle of the foot.
    limb(c, j.frontAnkle, j.frontAnkle - heelDir * 2 + Vec2{0, 5}, 1.6f, 1.0f, kLeather);
    limb(c, j.shoulder, j.frontElbow, 3.8f, 3.2f, kSkin);
    limb(c, j.frontElbow, j.frontHand, 3.2f, 2.6f, kSkin);
    // Bracer.
    limb(c, lerp(j.frontElbow, j.frontHand, 0.45f), lerp(j.frontElbow, j.frontHand, 0.85f), 3.5f,
         3.0f, kLeather);
    drawClaws(c, j.frontHand, j.frontForearm, kSkin, 9);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    // With the eyes shut nothing is painted here, the sigil included, because its opacity also
    // follows the eyes.
    if (f.eyes <= 0)
        return;
    Vec2 up = headUp(j), fwd = headForward(j);
    Path e;
    e.ellipse(j.head + fwd * (rig.headRadius * 0.6f) - up * 0.5f, 2.8f, 1.2f,
              screenAngle(180 + j.headAngle) + 90 + 12);
    c.fill(e, withAlpha(kEye, f.eyes));
    // A heart-shaped sigil on the bodice.
    Path sigil;
    // The centre moves with the torso, but the parts are offset along the screen axes, so the
    // heart stays upright when she leans.
    Vec2 s = j.hip + torsoUp(j) * 18 + torsoForward(j) * 2;
    sigil.circle(s + Vec2{-1.3f, -0.8f}, 1.5f);
    sigil.circle(s + Vec2{1.3f, -0.8f}, 1.5f);
    sigil.polygon({s + Vec2{-2.7f, -0.4f}, s + Vec2{2.7f, -0.4f}, s + Vec2{0, 2.8f}});
    c.fill(sigil, withAlpha(kEye, 0.8f * f.eyes));
}

Character succubus() {
    Character ch;
    ch.rig = succubusRig();
    ch.style.rim = rgb(0xff9ae6, 0.9f);
    ch.style.fill = rgb(0x9a6aff, 0.35f);
    ch.style.glowStrength = 1.5f;
    ch.smearColor = kGlowPink;
    ch.smearRadius = 40;
    ch.smearWidth = 14;
    // Both painters take a Rig besides the canvas, joints and frame, and ch.rig is already filled
    // in when the character is handed over here.
    paintWithRig(ch, drawBody, drawGlow);
    return ch;
}

// Base pose of all five animations below; a change here moves the idle, walk, attack, hurt and
// death sheets together.
Pose stance() {
    Pose p;
    p.lean = 2;
    p.head = -6;
    p.frontLeg = {16, 12, 0};
    p.backLeg = {-10, 8, 0};
    p.frontArm = {28, 55, 0};
    p.backArm = {-20, 35, 0};
    return p;
}

std::vector<CharacterFrame> attack() {
    // Both key poses start as copies of the stance, so a limb not set here keeps its resting
    // angles; the back leg stays put during the wind-up. Between the two poses the front arm's
    // first angle goes from -75 to 100.
    Pose wind = stance();
    wind.lean = -8;
    wind.head = 4;
    wind.frontArm = {-75, 115, 0};
    wind.backArm = {30, 40, 0};
    wind.frontLeg = {22, 30, 0};
    Pose strike = stance();
    strike.lean = 20;
    strike.head = -14;
    strike.frontArm = {100, 8, 0};
    strike.backArm = {-50, 30, 0};
    strike.frontLeg = {40, 45, 0};
    strike.backLeg = {-30, 10, 0};
    auto frames = strikeFrames(stance(), wind, strike, 215, 70);
    // Needs at least three frames from strikeFrames. The wings open fully on the second and fall
    // back on the third, where 0.6 gives open 0.8 in drawWings.
    frames[1].wing = 1;
    frames[2].wing = 0.6f;
    return frames;
}

}  // namespace

void addSuccubusRecipes(std::vector<Recipe>& out) {
    // Adds one sheet per call, naming it from the animation: "idle" becomes succubus_idle. It
    // holds out by reference, so it must not outlive this function.
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(characterSheet("enemies", "succubus_" + anim, succubus, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4); });
    sheet("walk", [] { return walkCycle(stance(), 8, 26, 4, 14, 36); });
    // attack takes no arguments and can be passed as it is; the others need a lambda to supply
    // theirs.
    sheet("attack", attack);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", [] { return fallFrames(stance(), {50, -8}); });
}

}  // namespace artgen
