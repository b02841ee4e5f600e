// The archer: a hooded skeleton with a longbow, who shoots from afar and clubs with the bow
// up close.
#include <cmath>

#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kBone = rgb(0x8e8772);
const Rgba kBoneBack = rgb(0x58523f);
const Rgba kHood = rgb(0x243128);
const Rgba kHoodBack = rgb(0x18211b);
const Rgba kWood = rgb(0x5a3b26);
const Rgba kString = rgb(0xd8d2c0);
const Rgba kEye = rgb(0xc8ff5a);
const Rgba kArrowGlow = rgb(0xb8ff6a);

// What the frame's `prop` says about the bow.
enum BowState { kBowSlack = 0, kBowNocked = 1, kBowDrawn = 2, kBowReleased = 3 };

Rig archerRig() {
    Rig r;
    r.torso = 31;
    // The skull and hood are sized from this radius and the eye glow is placed by it, so the three
    // keep together when it changes.
    r.headRadius = 10.5f;
    r.upperArm = 18;
    r.forearm = 17;
    r.thigh = 25;
    r.shin = 25;
    r.foot = 10;
    return r;
}

// The bow's geometry for one pose. drawBow and drawGlow both get it from bowAt, so the arrow and
// its glowing head share one grip and nock.
struct Bow {
    Vec2 top, bottom, grip, nock;
    std::vector<Vec2> limbs;
};

// The bow stands across the aiming line through the front hand; the string meets the back
// hand when drawn.
Bow bowAt(const Joints& j, int state) {
    Bow b;
    Vec2 aim = directionFromDown(j.frontForearm);
    Vec2 n = perpendicular(aim);
    b.grip = j.frontHand;
    // Drawing pulls the tips back further: at k = -1 and k = 1 they lie 27 units to either side of
    // the grip and 12 behind it, against 7 in the other states.
    float bend = state == kBowDrawn ? 12.0f : 7.0f;
    // Thirteen points from k = -1 to 1; i = 6 gives k = 0, the grip itself, and the k * k term
    // curves both limbs backwards. drawBow passes thirteen widths to match, so change the two
    // together.
    for (int i = 0; i <= 12; ++i) {
        float k = -1 + 2.0f * i / 12;
        b.limbs.push_back(b.grip + n * (k * 27) - aim * (bend * k * k));
    }
    b.top = b.limbs.front();
    b.bottom = b.limbs.back();
    // With an arrow on the string the nock is wherever the back hand is, so the pose must bring
    // that hand to the string. Otherwise it sits 7 * 0.3 = 2.1 units behind the grip.
    b.nock = (state == kBowDrawn || state == kBowNocked) ? j.backHand : b.grip - aim * bend * 0.3f;
    return b;
}

void drawBow(Canvas& c, const Joints& j, int state) {
    Bow b = bowAt(j, state);
    Path string;
    string.stroke({b.top, b.nock, b.bottom}, {1.0f});
    c.fill(string, kString);
    Path wood;
    wood.stroke(b.limbs,
                {2.0f, 2.8f, 3.4f, 3.8f, 4.0f, 4.4f, 4.6f, 4.4f, 4.0f, 3.8f, 3.4f, 2.8f, 2.0f});
    c.fill(wood, kWood);
    if (state == kBowNocked || state == kBowDrawn) {
        // Taken from nock to grip rather than from the forearm, so the shaft passes through both
        // hands even when the forearm is not quite in line with them.
        Vec2 aim = normalized(b.grip - b.nock);
        Path arrow;
        arrow.capsule(b.nock, b.grip + aim * 10, 1.0f, 1.0f);
        c.fill(arrow, rgb(0x7a6248));
        Path fletch;
        Vec2 n = perpendicular(aim);
        fletch.polygon({b.nock + aim * 2, b.nock + aim * 9 + n * 3, b.nock + aim * 9 - n * 3});
        c.fill(fletch, rgb(0x3a4a36));
    }
}

// Everything is placed along the head's own up and forward axes, so the drawing tips with the
// head. Later fills cover earlier ones: bone, then the dark hollows, then the hood over the back
// of the skull.
void drawHoodedSkull(Canvas& c, const Joints& j, const Rig& rig) {
    Vec2 up = headUp(j), fwd = headForward(j);
    float r = rig.headRadius;
    Path skull;
    skull.circle(j.head, r);
    skull.polygon({j.head + fwd * (r * 0.2f) - up * (r * 0.3f),
                   j.head + fwd * (r + 2) - up * (r * 0.2f), j.head + fwd * (r + 1) - up * (r + 3),
                   j.head - fwd * 2 - up * (r + 2)});
    c.fill(skull, kBone);
    Path sockets;
    sockets.ellipse(j.head + fwd * (r * 0.45f) - up * 1.0f, 3.2f, 2.8f);
    sockets.polygon(
        {j.head + fwd * (r * 0.3f) - up * (r - 1), j.head + fwd * (r + 1.2f) - up * (r - 1.5f),
         j.head + fwd * (r + 1.2f) - up * (r - 0.5f), j.head + fwd * (r * 0.3f) - up * (r - 0.2f)});
    c.fill(sockets, rgb(0x111410));
    // The hood: larger than the skull, open at the face, peaked at the back.
    Path hood;
    hood.moveTo(j.head + fwd * (r * 0.55f) + up * (r + 3));
    hood.quadTo(j.head - fwd * (r + 4) + up * (r + 6), j.head - fwd * (r + 9) - up * 2);
    hood.lineTo(j.head - fwd * (r + 3) - up * (r + 7));
    hood.quadTo(j.head - up * (r + 4), j.head + fwd * (r * 0.1f) - up * (r * 0.6f));
    hood.quadTo(j.head - fwd * (r * 0.4f), j.head + fwd * (r * 0.55f) + up * (r + 3));
    c.fill(hood, kHood);
}

// Painted from the far side to the near: cloak, back limbs, trunk, quiver, head, front leg, bow,
// then the front arm and hand, which close over the grip. Moving a call changes what hides what.
void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    float r = 2.6f;
    Vec2 up = torsoUp(j), side = torsoForward(j);
    // The cloak hangs behind from the shoulders.
    float sway = 3 * std::sin(f.pose.wave);
    Path cloak;
    // The sway stays within 3 units either way. It is added to four hem points while those at the
    // neck stay put, so the cloak swings from the shoulders.
    cloak.polygon({j.neck + side * 3, j.neck - side * 8, j.hip - side * (14 + sway) - up * 6,
                   j.hip - side * (10 + sway) - up * 20, j.hip - side * (5 + sway) - up * 15,
                   j.hip - side * (1 + sway) - up * 22, j.hip + side * 2 - up * 12,
                   j.hip + side * 4 + up * 8});
    c.fill(cloak, kHoodBack);

    bone(c, j.backShoulder, j.backElbow, r, kBoneBack);
    bone(c, j.backElbow, j.backHand, r * 0.9f, kBoneBack);
    bone(c, j.backHip, j.backKnee, r * 1.15f, kBoneBack);
    bone(c, j.backKnee, j.backAnkle, r, kBoneBack);
    limb(c, j.backAnkle, j.backToe, 2.6f, 1.8f, kBoneBack);

    limb(c, j.hip, j.neck, 2.6f, 2.2f, kBone);
    Path ribs;
    for (int i = 0; i < 4; ++i) {
        Vec2 root = lerp(j.hip, j.neck, 0.5f + 0.13f * i);
        float w = 8.5f - i * 0.6f;
        ribs.stroke(
            sampleQuad(root, root + side * w + up * 2.0f, root + side * (w * 0.9f) - up * 5.0f, 6),
            {2.3f});
    }
    c.fill(ribs, kBone);
    Path pelvis;
    pelvis.polygon({j.hip - side * 7 + up * 3, j.hip + side * 8 + up * 3, j.hip + side * 6 - up * 4,
                    j.hip - side * 5 - up * 4});
    c.fill(pelvis, kBone);
    // Quiver on the back, a strap across the chest.
    Vec2 q = lerp(j.hip, j.neck, 0.65f) - side * 8;
    Path quiver;
    quiver.capsule(q + up * 14 - side * 3, q - up * 8 + side * 2, 4.0f, 3.4f);
    c.fill(quiver, rgb(0x3a2a1e));
    Path fletches;
    for (int k = 0; k < 3; ++k)
        fletches.polygon({q + up * (14 + k) - side * (3 + k * 2.5f),
                          q + up * (22 + k) - side * (6 + k * 2.5f),
                          q + up * (15 + k) - side * (k * 2.5f)});
    c.fill(fletches, rgb(0x4a5e44));
    Path strap;
    strap.stroke({j.neck - side * 4, lerp(j.hip, j.neck, 0.4f) + side * 6}, {2.4f});
    c.fill(strap, rgb(0x2a1e16));

    drawHoodedSkull(c, j, rig);

    bone(c, j.hip, j.frontKnee, r * 1.2f, kBone);
    bone(c, j.frontKnee, j.frontAnkle, r * 1.05f, kBone);
    limb(c, j.frontAnkle, j.frontToe, 2.8f, 2.0f, kBone);

    drawBow(c, j, f.prop);
    bone(c, j.shoulder, j.frontElbow, r, kBone);
    bone(c, j.frontElbow, j.frontHand, r * 0.9f, kBone);
    Path hand;
    hand.circle(j.frontHand, 3.2f);
    c.fill(hand, kBone);
    Path shade;
    // Atop tints only pixels that are already painted, so this must come after the body; the wide
    // rectangle then darkens whatever lies 30 units or more below the hip and leaves the empty
    // background alone.
    shade.rect(0, j.hip.y + 30, static_cast<float>(c.width()), 200);
    c.fill(shade, withAlpha(rgb(0x4f4a3c), 0.35f), Blend::Atop);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 up = headUp(j), fwd = headForward(j);
    if (f.eyes > 0) {
        Path e;
        // The same offset as the eye socket in drawHoodedSkull; move one and the other must
        // follow, or the light leaves its socket.
        e.circle(j.head + fwd * (rig.headRadius * 0.45f) - up * 1.0f, 1.9f);
        c.fill(e, withAlpha(kEye, f.eyes));
    }
    if (f.prop == kBowDrawn) {
        // The drawn arrow's head gathers light before the shot.
        Bow b = bowAt(j, kBowDrawn);
        Vec2 aim = normalized(b.grip - b.nock);
        Vec2 tip = b.grip + aim * 12;
        Vec2 n = perpendicular(aim);
        Path head;
        head.polygon({tip + aim * 5, tip + n * 2.6f, tip - n * 2.6f});
        c.fill(head, kArrowGlow);
    }
}

// The loosed arrow streaking out of the frame.
void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.prop != kBowReleased)
        return;
    Vec2 aim = directionFromDown(j.frontForearm);
    // The streak runs from 58 - 46 = 12 units ahead of the hand to 58, fading in from nothing at
    // the tail, and the head's point reaches 64.
    Vec2 tip = j.frontHand + aim * 58;
    Path streak;
    streak.capsule(tip - aim * 46, tip, 0.4f, 2.2f);
    c.fill(streak,
           Paint::linear(tip - aim * 46, tip,
                         {{0, withAlpha(kArrowGlow, 0)}, {1, withAlpha(kArrowGlow, 0.9f)}}));
    Path head;
    Vec2 n = perpendicular(aim);
    head.polygon({tip + aim * 6, tip + n * 3, tip - n * 3});
    c.fill(head, rgb(0xeaffd0));
}

Character archer() {
    Character ch;
    ch.rig = archerRig();
    ch.style.rim = rgb(0xd4f5a0, 0.85f);
    ch.style.fill = rgb(0x6ad0a0, 0.3f);
    ch.style.glowStrength = 1.5f;
    ch.smearColor = rgb(0xd8ffa0);
    ch.smearRadius = 46;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    return ch;
}

// Every animation of the archer is built on this pose, so a change here moves them all; shoot and
// attack override single limbs of it.
Pose stance() {
    Pose p;
    p.lean = 4;
    p.head = 4;
    p.frontLeg = {16, 16, 0};
    p.backLeg = {-14, 10, 0};
    p.frontArm = {25, 30, 0};  // bow held low in front
    p.backArm = {-12, 30, 0};
    return p;
}

// Six frames: raise, pull, two of full draw, release, recover. The prop set on the first five
// picks what is drawn: the arrow on the string in frames 0 to 3, the lit head in 2 and 3, the
// flying streak in 4.
std::vector<CharacterFrame> shoot() {
    Pose nock = stance();
    nock.frontArm = {70, 10, 0};
    nock.backArm = {40, 100, 0};
    nock.lean = 0;
    Pose draw = stance();
    draw.lean = -4;
    draw.head = -2;
    draw.frontArm = {94, 0, 0};
    draw.backArm = {75, 150, 0};
    draw.frontLeg = {26, 20, 0};
    draw.backLeg = {-22, 8, 0};
    Pose loose = draw;
    loose.backArm = {40, 120, 0};
    loose.lean = -8;
    std::vector<CharacterFrame> out;
    CharacterFrame a = frameOf(blend(stance(), nock, 0.7f));
    a.prop = kBowNocked;
    out.push_back(a);
    CharacterFrame b = frameOf(blend(nock, draw, 0.6f));
    // Already well on towards the draw but still marked nocked, so the limbs keep the shallow bend
    // and the arrowhead stays unlit until the next frame.
    b.prop = kBowNocked;
    out.push_back(b);
    CharacterFrame c = frameOf(draw);
    c.prop = kBowDrawn;
    out.push_back(c);
    // The same pose twice holds the draw for a frame longer; the wave set below still differs, 2.2
    // against 3.3, so the cloak keeps moving.
    out.push_back(c);
    CharacterFrame d = frameOf(loose);
    d.prop = kBowReleased;
    out.push_back(d);
    out.push_back(frameOf(blend(loose, stance(), 0.6f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numbered(out);
}

std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = -8;
    // The front arm goes from -60 here to 100 in the strike, and since bowAt hangs the bow on the
    // front hand, the bow swings with it as the club.
    wind.frontArm = {-60, 110, 0};
    wind.backArm = {20, 40, 0};
    Pose strike = stance();
    strike.lean = 20;
    strike.head = -8;
    strike.frontArm = {100, 5, 0};
    strike.frontLeg = {38, 40, 0};
    strike.backLeg = {-28, 10, 0};
    return strikeFrames(stance(), wind, strike, 210, 70);
}

}  // namespace

void addArcherRecipes(std::vector<Recipe>& out) {
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(characterSheet("enemies", "archer_" + anim, archer, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4); });
    sheet("walk", [] { return walkCycle(stance(), 8, 30, 6); });
    sheet("attack", attack);
    sheet("shoot", shoot);
    sheet("hurt", [] { return recoilFrames(stance()); });
    sheet("death", [] { return fallFrames(stance(), {48, -8}); });
}

}  // namespace artgen
