// The melee enemy in its two looks: a skeleton swordsman and a shambling zombie.
#include <cmath>

#include "artgen/figure_style.h"
#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/pose.h"
#include "artgen/recipe.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// The pivot sits at half the frame width (224 / 2 = 112) and 6 above the bottom edge. drawUndead
// stands and turns the figure on it, and undeadSheet hands the same values to drawFrames, so
// drawing and sheet agree on where the feet are.
constexpr int kFrameW = 224;
constexpr int kFrameH = 176;
constexpr int kPivotX = 112;
constexpr int kPivotY = 170;

// One frame of animation. The defaults mean upright, unsmeared and eyes fully lit, so frame
// builders set just what differs.
struct UndeadFrame {
    Pose pose;
    // Turns the whole solved figure about the pivot, unlike pose.lean, which goes into solving the
    // joints.
    float tilt = 0;
    Vec2 offset{0, 0};
    // The two angles below are read only while this is true.
    bool smear = false;
    float smearFrom = 0, smearTo = 0;
    // Alpha of the eye glow. At zero or less the eye painters draw nothing.
    float eyes = 1;
    // drawUndead tests only for 1 or more, and only on a kind with bonePile set; lower values draw
    // the ordinary body.
    float collapse = 0;  // skeleton: 0 standing .. 1 a heap of bones
};

// Each call is its own fill, so a later limb covers an earlier one. The body painters rely on that
// for depth.
void limb(Canvas& c, Vec2 a, Vec2 b, float r0, float r1, Rgba color) {
    Path p;
    p.capsule(a, b, r0, r1);
    c.fill(p, color);
}

// ---- Skeleton -----------------------------------------------------------------------------

const Rgba kBone = rgb(0x8a8271);
// The darker tone is used for the limbs on the far side, which separates them from the near ones.
const Rgba kBoneBack = rgb(0x565043);
const Rgba kBoneShade = rgb(0x5a5347);
const Rgba kRag = rgb(0x3a2a35);
const Rgba kRust = rgb(0x7d5a43);
const Rgba kSteel = rgb(0xa3a7a8);
const Rgba kRedEye = rgb(0xff4a36);

Rig skeletonRig() {
    Rig r;
    r.torso = 31;
    r.headRadius = 11;
    r.upperArm = 18;
    r.forearm = 17;
    r.thigh = 25;
    r.shin = 25;
    r.foot = 10;
    return r;
}

// The shaft tapers to 85% and the knobs are wider than it at both ends. With r = 2.6 the shaft
// runs from 2.6 to 2.21 and the knobs are 3.51 and 3.25.
void bone(Canvas& c, Vec2 a, Vec2 b, float r, Rgba color) {
    limb(c, a, b, r, r * 0.85f, color);
    Path knobs;
    knobs.circle(a, r * 1.35f);
    knobs.circle(b, r * 1.25f);
    c.fill(knobs, color);
}

// Everything is measured from the hand along dir and across it along n, so the sword turns as one
// piece. The grip runs from 8 behind the hand to 2 ahead, and the blade from 4 to 44.
void drawRustySword(Canvas& c, Vec2 hand, float angle) {
    Vec2 dir = directionFromDown(angle);
    Vec2 n = perpendicular(dir);
    limb(c, hand - dir * 8, hand + dir * 2, 2.2f, 2.2f, kRag);
    Path guard;
    guard.capsule(hand + dir * 3 - n * 6, hand + dir * 3 + n * 6, 1.8f);
    c.fill(guard, kRust);
    // A broad, notched blade.
    Vec2 base = hand + dir * 4, tip = hand + dir * 44;
    Path blade;
    // The outline goes up the +n edge and back down the other. The notch is the dip in half-width
    // from 3.2 to 1.6 and back to 3.0, between 18 and 24 along the blade.
    blade.polygon({base - n * 3.6f, base + n * 3.6f, base + dir * 18 + n * 3.2f,
                   base + dir * 21 + n * 1.6f, base + dir * 24 + n * 3.0f, tip + n * 1.0f - dir * 4,
                   tip, tip - n * 2.6f - dir * 6, base - n * 3.2f + dir * 10});
    c.fill(blade, kSteel);
    Path rust;
    // This spot reaches 4.0 from the centre line where the blade edge is at about 3.3. Blend::Atop
    // keeps the overhang from painting on empty canvas.
    rust.circle(base + dir * 12 + n * 1.5f, 2.5f);
    rust.circle(base + dir * 27 - n * 1.0f, 1.8f);
    c.fill(rust, withAlpha(kRust, 0.8f), Blend::Atop);
}

void drawSkull(Canvas& c, const Joints& j, const Rig& rig) {
    // Angles are measured from straight down, so adding 180 makes a head angle of 0 point up. All
    // features are placed with up and fwd, which tilts the face as a whole.
    Vec2 up = directionFromDown(180 + j.headAngle);
    Vec2 fwd = perpendicular(up);
    float r = rig.headRadius;
    Path skull;
    skull.circle(j.head, r);
    // Jaw and cheek, jutting forward.
    skull.polygon({j.head + fwd * (r * 0.2f) - up * (r * 0.3f),
                   j.head + fwd * (r + 2) - up * (r * 0.2f), j.head + fwd * (r + 1) - up * (r + 3),
                   j.head - fwd * 2 - up * (r + 2)});
    c.fill(skull, kBone);
    Path sockets;
    // drawSkeletonEyes puts its glow at this same offset, 0.45 of the radius forward and 1 down.
    // Move both together or the light leaves the socket.
    sockets.ellipse(j.head + fwd * (r * 0.45f) - up * 1.0f, 3.4f, 3.0f);
    sockets.circle(j.head + fwd * (r * 0.95f) - up * 5.0f, 1.3f);
    sockets.polygon(
        {j.head + fwd * (r * 0.3f) - up * (r - 1), j.head + fwd * (r + 1.2f) - up * (r - 1.5f),
         j.head + fwd * (r + 1.2f) - up * (r - 0.5f), j.head + fwd * (r * 0.3f) - up * (r - 0.2f)});
    c.fill(sockets, rgb(0x16121a));
    // A battered iron cap.
    Path cap;
    // An inner radius of 0 makes the band a solid wedge, reaching 100 degrees to either side of
    // the head's up direction. The extra 1.5 of radius makes the cap stand out past the skull.
    cap.arcBand(j.head + up * 1.5f, 0, r + 1.5f, screenAngle(180 + j.headAngle) - 100,
                screenAngle(180 + j.headAngle) + 100);
    c.fill(cap, rgb(0x4a4a52));
}

// There is no depth test, so the call order is the layering: far limbs, trunk, skull, near leg,
// then sword and near arm. Moving a call changes what hides what.
void drawSkeletonBody(Canvas& c, const Rig& rig, const Joints& j, const UndeadFrame& f) {
    float r = 2.6f;
    bone(c, j.backShoulder, j.backElbow, r, kBoneBack);
    bone(c, j.backElbow, j.backHand, r * 0.9f, kBoneBack);
    bone(c, j.backHip, j.backKnee, r * 1.15f, kBoneBack);
    bone(c, j.backKnee, j.backAnkle, r, kBoneBack);
    limb(c, j.backAnkle, j.backToe, 2.6f, 1.8f, kBoneBack);

    // Spine, ribs and pelvis.
    Vec2 up = normalized(j.neck - j.hip);
    // The trunk is built from up and side, taken from hip to neck, so ribs, pelvis and cloth
    // follow the lean. Hip and neck must not coincide, or there is no direction to normalize.
    Vec2 side = perpendicular(up);
    limb(c, j.hip, j.neck, 2.6f, 2.2f, kBone);
    Path ribs;
    for (int i = 0; i < 4; ++i) {
        // The ribs leave the spine at 0.5, 0.63, 0.76 and 0.89 of the way to the neck, and their
        // widths shrink from 9.0 to 7.2.
        Vec2 root = lerp(j.hip, j.neck, 0.5f + 0.13f * i);
        float w = 9.0f - i * 0.6f;
        auto arc =
            sampleQuad(root, root + side * w + up * 2.0f, root + side * (w * 0.9f) - up * 5.0f, 6);
        // The rear half of each rib is shorter and thinner than the front half, which suggests a
        // trunk seen partly from the side.
        auto back = sampleQuad(root, root - side * (w * 0.6f) + up * 1.0f,
                               root - side * (w * 0.5f) - up * 4.0f, 4);
        ribs.stroke(arc, {2.4f});
        ribs.stroke(back, {2.0f});
    }
    c.fill(ribs, kBone);
    Path pelvis;
    pelvis.polygon({j.hip - side * 7 + up * 3, j.hip + side * 8 + up * 3, j.hip + side * 6 - up * 4,
                    j.hip - side * 5 - up * 4});
    c.fill(pelvis, kBone);
    // Tattered loincloth.
    Path rag;
    // Only two hem points use the sway, and they move in opposite directions while the waist stays
    // put. At sway 2 the middle point sits at +2 and the rear corner at -10, so the cloth spreads
    // and narrows.
    float sway = 2.0f * std::sin(f.pose.wave);
    rag.polygon({j.hip - side * 8 + up * 2, j.hip + side * 9 + up * 2, j.hip + side * 7 - up * 14,
                 j.hip + side * 3 - up * 10, j.hip + side * (0 + sway) - up * 17,
                 j.hip - side * 3 - up * 11, j.hip - side * (8 + sway) - up * 15});
    c.fill(rag, kRag);

    drawSkull(c, j, rig);

    bone(c, j.hip, j.frontKnee, r * 1.2f, kBone);
    bone(c, j.frontKnee, j.frontAnkle, r * 1.05f, kBone);
    limb(c, j.frontAnkle, j.frontToe, 2.8f, 2.0f, kBone);

    // The sword comes before the arm and fist so that the fingers cover the grip.
    drawRustySword(c, j.frontHand, j.weapon);
    bone(c, j.shoulder, j.frontElbow, r, kBone);
    bone(c, j.frontElbow, j.frontHand, r * 0.9f, kBone);
    Path hand;
    hand.circle(j.frontHand, 3.3f);
    c.fill(hand, kBone);
    // Shading: the lower half of every bone a step darker.
    Path shade;
    // The band starts 30 below the hip and spans the canvas width. Atop tints only what is already
    // painted, so this has to stay the last fill.
    shade.rect(0, j.hip.y + 30, static_cast<float>(c.width()), 200);
    c.fill(shade, withAlpha(kBoneShade, 0.35f), Blend::Atop);
}

// Kept apart from the body painter because drawUndead sends it to the glow callback. It recomputes
// the head axes from the same joints, so it stays lined up with the skull.
void drawSkeletonEyes(Canvas& c, const Joints& j, const Rig& rig, float glow) {
    if (glow <= 0)
        return;
    Vec2 up = directionFromDown(180 + j.headAngle);
    Vec2 fwd = perpendicular(up);
    Path e;
    e.circle(j.head + fwd * (rig.headRadius * 0.45f) - up * 1.0f, 1.9f);
    c.fill(e, withAlpha(kRedEye, glow));
}

// A heap of bones for the end of the skeleton's death.
void drawBonePile(Canvas& c, Vec2 pivot, float amount, float eyes) {
    // The fixed seed gives the same heap on every call, so the bones do not jump between frames.
    // Adding or reordering the random draws below reshuffles all of them.
    Rng rng(31);
    for (int i = 0; i < 9; ++i) {
        // The amount scales the scatter around the pivot. At 1 the bone centres lie up to 30 to
        // either side and between 4 and 12 above the ground line.
        float x = pivot.x + rng.uniform(-30, 30) * amount;
        float y = pivot.y - 4 - rng.uniform(0, 8) * amount;
        float a = rng.uniform(-40, 40);
        float len = rng.uniform(12, 22);
        // Half the length, because the bone is drawn from the centre minus d to the centre plus d.
        Vec2 d = Vec2{std::cos(radians(a)), std::sin(radians(a))} * (len / 2);
        bone(c, Vec2{x, y} - d, Vec2{x, y} + d, 2.4f, i % 2 ? kBone : kBoneBack);
    }
    // At amount 1 the centre is 10 above the pivot, so the circle of radius 10 just touches the
    // ground line.
    Vec2 skull = pivot + Vec2{10 * amount, -10 - 2 * (1 - amount)};
    Path s;
    s.circle(skull, 10);
    s.roundRect(skull.x + 2, skull.y + 4, 11, 8, 2);
    c.fill(s, kBone);
    Path sock;
    sock.ellipse(skull + Vec2{5, 0}, 3.2f, 2.8f);
    c.fill(sock, rgb(0x16121a));
    (void)eyes;
}

// ---- Zombie -------------------------------------------------------------------------------

const Rgba kSkin = rgb(0x4b633a);
const Rgba kSkinBack = rgb(0x2f3f25);
const Rgba kShirt = rgb(0x3d3146);
const Rgba kShirtBack = rgb(0x2a2131);
const Rgba kPants = rgb(0x2b3445);
const Rgba kPantsBack = rgb(0x1c2230);
const Rgba kWound = rgb(0x5a1f24);
const Rgba kYellowEye = rgb(0xe9ff63);

// The legs add up to 47 against the skeleton's 50, so the zombie stands slightly lower on the same
// pivot.
Rig zombieRig() {
    Rig r;
    r.torso = 30;
    r.headRadius = 11.5f;
    r.upperArm = 18;
    r.forearm = 18;
    r.thigh = 23;
    r.shin = 24;
    r.foot = 11;
    return r;
}

// Layered by call order like the skeleton: far limbs, trunk, head, near leg, near arm. The frame
// argument goes unused but must stay, because UndeadKind::body fixes the signature for both
// painters.
void drawZombieBody(Canvas& c, const Rig& rig, const Joints& j, const UndeadFrame& f) {
    limb(c, j.backShoulder, j.backElbow, 5.0f, 4.2f, kShirtBack);
    limb(c, j.backElbow, j.backHand, 4.0f, 3.4f, kSkinBack);
    Path backClaw;
    backClaw.circle(j.backHand, 4.4f);
    c.fill(backClaw, kSkinBack);
    limb(c, j.backHip, j.backKnee, 7.0f, 5.6f, kPantsBack);
    limb(c, j.backKnee, j.backAnkle, 5.6f, 4.0f, kPantsBack);
    limb(c, j.backAnkle, j.backToe, 4.0f, 3.2f, kSkinBack);

    Vec2 up = normalized(j.neck - j.hip);
    Vec2 side = perpendicular(up);
    Path torso;
    // The chest is widest 16 above the hip (23 across, against 18 at the hip and 19 at the neck).
    // The circle rounds off the bottom, where the thighs join.
    torso.polygon({j.hip + side * 9, j.hip + up * 16 + side * 12, j.neck + side * 9,
                   j.neck - side * 10, j.hip + up * 16 - side * 11, j.hip - side * 9});
    torso.circle(j.hip, 9);
    c.fill(torso, kShirt);
    // Torn shirt hem and a wound showing through.
    Path hem;
    // The lower edge goes from 9 to 3 to 10 below the hip, which leaves two hanging rags. The near
    // thigh is painted later and covers part of them.
    hem.polygon({j.hip + side * 10 - up * 1, j.hip + side * 6 - up * 9, j.hip + side * 2 - up * 3,
                 j.hip - side * 3 - up * 10, j.hip - side * 10 - up * 2});
    c.fill(hem, kShirt);
    Path wound;
    // Atop keeps the wound, and the belt after it, on pixels that are already painted.
    wound.ellipse(j.hip + up * 18 + side * 3, 4.0f, 2.6f, screenAngle(0) + 20);
    c.fill(wound, kWound, Blend::Atop);
    Path belt;
    belt.polygon({j.hip + side * 10 + up * 3, j.hip - side * 10 + up * 3,
                  j.hip - side * 10 - up * 1, j.hip + side * 10 - up * 1});
    c.fill(belt, rgb(0x241b1e), Blend::Atop);

    // Head: lopsided, with a jutting jaw and sparse hair.
    Vec2 hu = directionFromDown(180 + j.headAngle);
    Vec2 hf = perpendicular(hu);
    float r = rig.headRadius;
    Path head;
    head.ellipse(j.head, r, r * 0.95f, screenAngle(180 + j.headAngle) + 90);
    head.polygon({j.head + hf * 2 - hu * 2, j.head + hf * (r + 3) - hu * 4,
                  j.head + hf * (r + 1) - hu * (r + 2), j.head - hf * 3 - hu * (r + 1)});
    c.fill(head, kSkin);
    Path hair;
    // The band runs from 120 degrees on one side of the crown to 30 on the other, which makes the
    // hair lopsided. It extends 1.5 beyond the head radius, and Atop drops what falls on empty
    // canvas.
    hair.arcBand(j.head + hu * 1, r - 2, r + 1.5f, screenAngle(180 + j.headAngle) - 120,
                 screenAngle(180 + j.headAngle) + 30);
    c.fill(hair, rgb(0x1d1a16), Blend::Atop);
    Path mouth;
    mouth.polygon({j.head + hf * (r * 0.4f) - hu * (r * 0.55f),
                   j.head + hf * (r + 2.5f) - hu * (r * 0.5f),
                   j.head + hf * (r + 1.5f) - hu * (r * 0.75f)});
    c.fill(mouth, rgb(0x1a0f10), Blend::Atop);

    limb(c, j.hip, j.frontKnee, 7.5f, 6.0f, kPants);
    limb(c, j.frontKnee, j.frontAnkle, 6.0f, 4.2f, kPants);
    limb(c, j.frontAnkle, j.frontToe, 4.2f, 3.4f, kSkin);
    Path patch;
    // A hole in the trousers 30% of the way down the shin. It must follow the leg fills, or they
    // would cover it.
    patch.circle(lerp(j.frontKnee, j.frontAnkle, 0.3f), 3.0f);
    c.fill(patch, kSkin, Blend::Atop);

    limb(c, j.shoulder, j.frontElbow, 5.4f, 4.6f, kShirt);
    limb(c, j.frontElbow, j.frontHand, 4.4f, 3.6f, kSkin);
    // Clawed hand.
    Vec2 fd = directionFromDown(j.frontForearm);
    Vec2 fn = perpendicular(fd);
    Path claw;
    claw.circle(j.frontHand, 4.6f);
    // The three claws start 2.6 apart and end 3.4 apart, so they splay outward over their length
    // of 8.
    for (int k = -1; k <= 1; ++k)
        claw.capsule(j.frontHand + fn * (k * 2.6f), j.frontHand + fd * 8 + fn * (k * 3.4f), 1.5f,
                     0.6f);
    c.fill(claw, kSkin);
    (void)f;
}

// The body painter draws no eyes, so these two spots are all there is, and a glow of 0 leaves the
// face blank. The second spot is smaller and farther back.
void drawZombieEyes(Canvas& c, const Joints& j, const Rig& rig, float glow) {
    if (glow <= 0)
        return;
    Vec2 up = directionFromDown(180 + j.headAngle);
    Vec2 fwd = perpendicular(up);
    Path e;
    e.circle(j.head + fwd * (rig.headRadius * 0.55f) - up * 0.5f, 2.0f);
    e.circle(j.head + fwd * (rig.headRadius * 0.05f) - up * 0.8f, 1.5f);
    c.fill(e, withAlpha(kYellowEye, glow));
}

// ---- Shared drawing and animations ---------------------------------------------------------

struct UndeadKind {
    Rig rig;
    FigureStyle style;
    void (*body)(Canvas&, const Rig&, const Joints&, const UndeadFrame&);
    void (*eyes)(Canvas&, const Joints&, const Rig&, float);
    Rgba smear;
    // Besides allowing the heap of bones, this flag picks the size of the attack smear in
    // drawUndead.
    bool bonePile;
};

UndeadKind skeletonKind() {
    // The values are matched to members by position, so reordering UndeadKind means reordering
    // this list and the zombie's. The empty braces leave the style at its defaults for the lines
    // below to adjust.
    UndeadKind k{skeletonRig(), {}, drawSkeletonBody, drawSkeletonEyes, rgb(0xffb28a), true};
    k.style.rim = rgb(0xffc58f, 0.85f);
    k.style.fill = rgb(0xff5a3c, 0.35f);
    k.style.glowStrength = 1.6f;
    return k;
}

UndeadKind zombieKind() {
    UndeadKind k{zombieRig(), {}, drawZombieBody, drawZombieEyes, rgb(0xc8ff8a), false};
    k.style.rim = rgb(0xb4ff7a, 0.8f);
    k.style.fill = rgb(0x7a6aff, 0.3f);
    k.style.glowStrength = 1.4f;
    return k;
}

void drawUndead(Canvas& frame, const UndeadKind& kind, const UndeadFrame& f) {
    Vec2 pivot{kPivotX, kPivotY};
    // Joints are solved for the upright, unshifted figure. Tilt and offset come afterwards through
    // the canvas transform, so body, eyes and smear all move together.
    Joints j = solve(kind.rig, f.pose, pivot);
    TransformScope scope(frame);
    // Moves the pivot to the origin, rotates, then puts it back with the offset added. With offset
    // {48, -10} the pivot lands at (160, 160) whatever the tilt.
    frame.concat(Affine::translation(pivot.x + f.offset.x, pivot.y + f.offset.y)
                     .compose(Affine::rotation(f.tilt))
                     .compose(Affine::translation(-pivot.x, -pivot.y)));
    drawFigureFrame(
        frame, kind.style,
        [&](Canvas& body) {
            if (f.collapse >= 1 && kind.bonePile)
                drawBonePile(body, pivot, 1.0f, f.eyes);
            else
                kind.body(body, kind.rig, j, f);
        },
        [&](Canvas& glow) {
            // The joints still describe a standing figure when the heap is drawn, so eyes placed
            // from them would hang in the air above it.
            if (!(f.collapse >= 1 && kind.bonePile))
                kind.eyes(glow, j, kind.rig, f.eyes);
            if (f.smear) {
                Vec2 centre = j.shoulder + Vec2{2, 4};
                float radius = kind.bonePile ? 50.0f : 30.0f;
                Path s = crescent(centre, radius, kind.bonePile ? 14.0f : 18.0f,
                                  screenAngle(f.smearFrom), screenAngle(f.smearTo));
                // The smear is transparent up to half its radius and rises to 0.85 alpha at the
                // rim. For the skeleton's radius of 50 the fade begins at 25.
                glow.fill(s, Paint::radial(centre, radius,
                                           {{0.5f, withAlpha(kind.smear, 0)},
                                            {1.0f, withAlpha(kind.smear, 0.85f)}}));
            }
        });
}

Pose skeletonStance() {
    Pose p;
    p.lean = 4;
    p.head = 6;
    p.frontLeg = {16, 18, 0};
    p.backLeg = {-16, 12, 0};
    p.frontArm = {20, 60, 0};
    p.backArm = {-10, 25, 0};
    p.weapon = 110;
    return p;
}

Pose zombieStance() {
    Pose p;
    p.lean = 20;
    p.head = 12;
    p.frontLeg = {18, 25, 0};
    p.backLeg = {-14, 20, 0};
    p.frontArm = {60, 25, 0};
    p.backArm = {45, 30, 0};
    return p;
}

// The key poses and walk settings of one enemy, which the frame builders below blend and vary.
struct Moves {
    Pose stance;
    Pose windUp, strike;
    float smearFrom, smearTo;
    float walkStride, walkLean;
};

Moves skeletonMoves() {
    // Wind-up and strike start as copies of the stance, so the lines below list only the changes.
    // The smear ends at 80 - 360 = -280, which makes it sweep 130 degrees over the top from -150.
    // A plain 80 would send it 230 degrees the other way, through straight down.
    Moves m{skeletonStance(), skeletonStance(), skeletonStance(), -150, 80 - 360, 32, 6};
    m.windUp.lean = -8;
    m.windUp.frontArm = {-60, 120, 0};
    m.windUp.weapon = -150;
    m.windUp.head = 0;
    m.strike.lean = 20;
    m.strike.frontArm = {80, 0, 0};
    // Also 360 lower, so the blade goes from -150 to -290 overhead. attackFrames recognises this
    // wrapped range by the value being below -180.
    m.strike.weapon = 70 - 360;
    m.strike.frontLeg = {38, 40, 0};
    m.strike.backLeg = {-28, 10, 0};
    return m;
}

Moves zombieMoves() {
    // Both arms go from nearly straight up (175 and 160) to the front. The smear goes from 200
    // down to 60, the same overhead way, so no wrapping is needed.
    Moves m{zombieStance(), zombieStance(), zombieStance(), 200, 60, 24, 22};
    m.windUp.lean = 0;
    m.windUp.head = 0;
    m.windUp.frontArm = {175, 30, 0};
    m.windUp.backArm = {160, 30, 0};
    m.strike.lean = 34;
    m.strike.head = 0;
    m.strike.frontArm = {75, 5, 0};
    m.strike.backArm = {55, 10, 0};
    m.strike.frontLeg = {35, 40, 0};
    m.strike.backLeg = {-25, 15, 0};
    return m;
}

UndeadFrame frameOf(const Pose& p) {
    UndeadFrame f;
    f.pose = p;
    return f;
}

std::vector<UndeadFrame> idleFrames(const Moves& m) {
    std::vector<UndeadFrame> out;
    for (int i = 0; i < 4; ++i) {
        // The four frames are a quarter turn apart and stop short of the full circle, so the last
        // leads back into the first without a repeated frame.
        float t = 2 * kPi * i / 4;
        UndeadFrame f = frameOf(m.stance);
        f.pose.frontLeg.lower += 4 * std::sin(t);
        f.pose.backLeg.lower += 4 * std::sin(t);
        f.pose.head += 4 * std::sin(t);
        // The arms are 1 and 2 radians out of step with the legs, so the body does not move in
        // lockstep. The weapon shares the front arm's phase and amount.
        f.pose.frontArm.upper += 3 * std::sin(t + 1);
        f.pose.backArm.upper += 3 * std::sin(t + 2);
        f.pose.weapon += 3 * std::sin(t + 1);
        f.pose.wave = t;
        // Ranges from 0.7 to 1.0, so the eyes flicker but never go out while idle.
        f.eyes = 0.85f + 0.15f * std::sin(t);
        out.push_back(f);
    }
    return out;
}

std::vector<UndeadFrame> walkFrames(const Moves& m) {
    std::vector<UndeadFrame> out;
    for (int i = 0; i < 8; ++i) {
        float t = 2 * kPi * i / 8;
        UndeadFrame f = frameOf(m.stance);
        // The knee bends only while the cosine is positive, which is when the thigh swings
        // forward. For the skeleton, phase 0 gives 4 and 52, and a quarter turn later 36 and 12:
        // the leg lifts through and lands nearly straight.
        auto leg = [&](float ph) {
            return LimbPose{4 + m.walkStride * std::sin(ph), 12 + 40 * std::max(0.0f, std::cos(ph)),
                            0};
        };
        f.pose.frontLeg = leg(t);
        // Half a cycle apart, so one leg swings while the other pushes back.
        f.pose.backLeg = leg(t + kPi);
        // Each arm swings against the leg on its own side.
        f.pose.frontArm.upper = m.stance.frontArm.upper - 12 * std::sin(t);
        f.pose.backArm.upper = m.stance.backArm.upper + 12 * std::sin(t);
        // walkLean replaces the stance's lean here. The doubled angle makes the body bob twice per
        // cycle, once for each step.
        f.pose.lean = m.walkLean + 2 * std::sin(2 * t);
        f.pose.head = m.stance.head + 5 * std::sin(t);
        f.pose.wave = t;
        out.push_back(f);
    }
    return out;
}

std::vector<UndeadFrame> attackFrames(const Moves& m) {
    std::vector<UndeadFrame> out;
    out.push_back(frameOf(blend(m.stance, m.windUp, 0.6f)));
    out.push_back(frameOf(m.windUp));
    // Taken 80% of the way to the strike, so the smear trails an arm that has almost landed.
    UndeadFrame smear = frameOf(blend(m.windUp, m.strike, 0.8f));
    smear.smear = true;
    smear.smearFrom = m.smearFrom;
    smear.smearTo = m.smearTo;
    out.push_back(smear);
    out.push_back(frameOf(m.strike));
    UndeadFrame recover = frameOf(blend(m.strike, m.stance, 0.5f));
    // Halfway from the strike's -290 to the stance's 110 would be -90, most of a turn away. Taking
    // 360 off the stance gives -250, and the midpoint -270 lies 20 degrees from either end.
    recover.pose.weapon =
        lerp(m.strike.weapon, m.stance.weapon - (m.strike.weapon < -180 ? 360 : 0), 0.5f);
    out.push_back(recover);
    // Gives each frame its own cloth phase, 1.2 radians after the one before.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.2f;
    return out;
}

std::vector<UndeadFrame> hurtFrames(const Moves& m) {
    std::vector<UndeadFrame> out;
    // The recoil is strongest in the first frame and then eases off. The skeleton's lean goes -20,
    // -12.8, -3.2 on its way back to 4.
    for (float k : {1.0f, 0.7f, 0.3f}) {
        UndeadFrame f = frameOf(m.stance);
        f.pose.lean = m.stance.lean - 24 * k;
        f.pose.head = m.stance.head + 20 * k;
        f.pose.frontArm.upper = m.stance.frontArm.upper + 40 * k;
        f.pose.backArm.upper = m.stance.backArm.upper - 40 * k;
        f.pose.shiftX = -6 * k;
        f.eyes = 1.0f - 0.4f * k;
        out.push_back(f);
    }
    return out;
}

// Both branches give six frames and end with the eyes at 0. The flag must match
// UndeadKind::bonePile, or the collapsed frames would be drawn standing.
std::vector<UndeadFrame> deathFrames(const Moves& m, bool bonePile) {
    std::vector<UndeadFrame> out;
    UndeadFrame hit = frameOf(m.stance);
    hit.pose.lean = m.stance.lean - 25;
    hit.pose.head = m.stance.head + 25;
    hit.pose.frontArm.upper += 50;
    out.push_back(hit);
    // Each falling frame copies the one before it, so the thrown-back head and raised arm carry on
    // through the fall.
    UndeadFrame buckle = hit;
    buckle.pose.frontLeg = {70, 110, 0};
    buckle.pose.backLeg = {0, 120, -30};
    buckle.pose.lean = -30;
    buckle.eyes = 0.8f;
    out.push_back(buckle);
    if (bonePile) {
        UndeadFrame crumble = buckle;
        crumble.tilt = -35;
        crumble.offset = {-6, -4};
        crumble.eyes = 0.6f;
        out.push_back(crumble);
        for (float eyes : {0.5f, 0.25f, 0.0f}) {
            // The pose is not visible in a heap, but drawUndead still solves it, so a valid stance
            // is supplied.
            UndeadFrame pile = frameOf(m.stance);
            pile.collapse = 1;
            pile.eyes = eyes;
            out.push_back(pile);
        }
    } else {
        UndeadFrame falling = buckle;
        falling.tilt = -50;
        falling.offset = {4, -8};
        out.push_back(falling);
        for (float eyes : {0.6f, 0.3f, 0.0f}) {
            UndeadFrame lying = frameOf(m.stance);
            lying.pose.frontArm = {120, 10, 0};
            lying.pose.backArm = {150, 10, 0};
            lying.pose.frontLeg = {10, 10, 0};
            lying.pose.backLeg = {-6, 20, 0};
            lying.pose.lean = 0;
            lying.pose.head = 10;
            // Lays a nearly straight pose flat. It then stretches sideways from the pivot, so the
            // offset shifts it 48 across and lifts it 10 to leave room for its thickness.
            lying.tilt = -90;
            lying.offset = {48, -10};
            lying.eyes = eyes;
            out.push_back(lying);
        }
    }
    return out;
}

// A plain function pointer is enough because the builders passed in capture nothing. They share
// one signature, though only the death builder uses the flag.
Recipe undeadSheet(const std::string& prefix, const std::string& anim, bool skeleton,
                   std::vector<UndeadFrame> (*frames)(const Moves&, bool)) {
    return {"enemies", prefix + "_" + anim,
            [skeleton, frames] {
                // Kind and moves are built when the recipe runs, not when it is registered. The
                // outer lambda copies its two captures, since it outlives this call.
                UndeadKind kind = skeleton ? skeletonKind() : zombieKind();
                Moves moves = skeleton ? skeletonMoves() : zombieMoves();
                auto list = frames(moves, skeleton);
                return drawFrames(kFrameW, kFrameH, static_cast<int>(list.size()), kPivotX, kPivotY,
                                  [&](Canvas& c, int i) { drawUndead(c, kind, list[i]); });
            },
            0, true};
}

}  // namespace

// Adds five sheets for the skeleton and then five for the zombie, with names such as
// skeleton_idle.
void addUndeadRecipes(std::vector<Recipe>& out) {
    for (bool skeleton : {true, false}) {
        std::string prefix = skeleton ? "skeleton" : "zombie";
        out.push_back(undeadSheet(prefix, "idle", skeleton,
                                  [](const Moves& m, bool) { return idleFrames(m); }));
        out.push_back(undeadSheet(prefix, "walk", skeleton,
                                  [](const Moves& m, bool) { return walkFrames(m); }));
        out.push_back(undeadSheet(prefix, "attack", skeleton,
                                  [](const Moves& m, bool) { return attackFrames(m); }));
        out.push_back(undeadSheet(prefix, "hurt", skeleton,
                                  [](const Moves& m, bool) { return hurtFrames(m); }));
        out.push_back(undeadSheet(prefix, "death", skeleton, deathFrames));
    }
}

}  // namespace artgen
