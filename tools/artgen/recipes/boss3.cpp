// The third boss, the bone colossus of the catacombs: a giant heaped together from bones and
// skulls around a burning green soul. Struck down, it cracks and splits in two. Signature
// colour: bile green.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Paints a giant out of separate bones and skulls and builds its sheets, with a death scene
// assembled in its own way. Ordinary frames go from pose to joints to layered painting. The death
// sheet uses that painting for its first frames, then cuts a finished picture into two halves, and
// at last replaces the figure with two heaps. The frame's prop has two meanings, 1 for a ground
// shock and 2 for an open jaw. Random shapes come from fixed seeds, so they hold still between
// frames.
const Rgba kBone = rgb(0x9c957e);
const Rgba kBoneBack = rgb(0x5e5848);
const Rgba kBoneDark = rgb(0x3e3a30);
const Rgba kSocket = rgb(0x0c100a);
const Rgba kGreen = rgb(0x9dff5a);
const Rgba kGreenCore = rgb(0xe8ffd0);

Rig colossusRig() {
    Rig r;
    r.torso = 30;
    r.neck = 2;
    r.headRadius = 12;
    r.shoulderDrop = 6;
    r.upperArm = 20;
    r.forearm = 22;
    r.thigh = 18;
    r.shin = 19;
    r.foot = 10;
    r.footThickness = 4;
    r.hipSpread = 5;
    return r;
}

// All sizes scale with r. With facing 1, as the callers here pass, the jaw block spans 0.1r to
// 1.2r in front of the centre, which pushes it past the round skull. The sockets use Atop so that
// they stay on painted pixels.
void skull(Canvas& c, Vec2 at, float r, Rgba tone, float facing) {
    Path s;
    s.circle(at, r);
    s.roundRect(at.x - r * 0.2f + facing * r * 0.3f, at.y + r * 0.4f, r * 1.1f, r * 0.7f, r * 0.2f);
    c.fill(s, tone);
    Path holes;
    holes.circle(at + Vec2{facing * r * 0.45f, 0}, r * 0.3f);
    holes.circle(at + Vec2{-facing * r * 0.05f, -r * 0.05f}, r * 0.25f);
    c.fill(holes, kSocket, Blend::Atop);
}

// A fist made of a cluster of skulls.
void skullFist(Canvas& c, Vec2 hand, Rgba tone) {
    // The order matters: each skull partly covers the ones before it, and the last is a little
    // darker so the cluster does not merge into one blob.
    skull(c, hand + Vec2{-4, -3}, 6.5f, tone, 1);
    skull(c, hand + Vec2{4, 2}, 7.0f, tone, 1);
    skull(c, hand + Vec2{-3, 6}, 5.5f, scaled(tone, 0.9f), 1);
}

void drawBody(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    bone(c, j.backShoulder, j.backElbow, 4.4f, kBoneBack);
    bone(c, j.backElbow, j.backHand, 4.0f, kBoneBack);
    // A thinner second bone, shifted by 2 in both canvas directions, makes the forearm read as a
    // pair. The front arm does the same.
    bone(c, j.backElbow + Vec2{2, 2}, j.backHand + Vec2{2, 2}, 2.6f, kBoneBack);
    skullFist(c, j.backHand, kBoneBack);
    bone(c, j.backHip, j.backKnee, 5.0f, kBoneBack);
    bone(c, j.backKnee, j.backAnkle, 4.4f, kBoneBack);
    limb(c, j.backAnkle, j.backToe, 4.0f, 3.0f, kBoneBack);

    Vec2 up = torsoUp(j), side = torsoForward(j);
    // A ridge of long bones jutting from the back.
    Path spikes;
    for (int k = 0; k < 5; ++k) {
        // Roots climb from 0.3 to 0.94 of the way from hip to neck. The tips move out faster, from
        // 10 back and 6 up to 22 back and 22 up, so the spikes fan out towards the shoulders.
        Vec2 root = lerp(j.hip, j.neck, 0.3f + 0.16f * k) - side * 8;
        Vec2 tip = root - side * (10 + 3 * k) + up * (6 + 4 * k);
        spikes.capsule(root, tip, 2.6f, 1.0f);
        spikes.circle(tip, 1.8f);
    }
    c.fill(spikes, kBoneBack);
    // A dark hollow inside the ribcage, where the soul burns.
    Path cavity;
    // Filled before the spine and ribs so that they cross in front of the dark. drawGlow centres
    // the soul at 0.6 and 8 forward, close to this 0.62 and 6; move the two together.
    cavity.ellipse(lerp(j.hip, j.neck, 0.62f) + side * 6, 14, 17, screenAngle(180 + j.lean) + 90);
    c.fill(cavity, rgb(0x141a10));
    // Spine, a vast ribcage, the pelvis.
    Path spine;
    for (int k = 0; k <= 8; ++k)
        spine.circle(lerp(j.hip, j.neck, k / 8.0f) - side * 4, 4.2f);
    c.fill(spine, kBone);
    Path ribs;
    for (int k = 0; k < 4; ++k) {
        // Ribs start at 0.42, 0.58, 0.74 and 0.90 of the way up and narrow from 22 to 17.5. Each
        // bows forward, then ends 8 below its root.
        Vec2 root = lerp(j.hip, j.neck, 0.42f + 0.16f * k) - side * 4;
        float w = 22 - k * 1.5f;
        ribs.stroke(
            sampleQuad(root, root + side * w + up * 4, root + side * (w * 0.85f) - up * 8, 8),
            taper(9, 3.4f, 1.8f));
    }
    c.fill(ribs, kBone);
    Path pelvis;
    pelvis.polygon({j.hip - side * 12 + up * 4, j.hip + side * 13 + up * 4,
                    j.hip + side * 10 - up * 7, j.hip - side * 9 - up * 7});
    c.fill(pelvis, kBone);
    // Skull pauldron on the front shoulder.
    skull(c, j.shoulder + up * 5 - side * 2, 8, kBone, 1);
    skull(c, j.shoulder + up * 2 + side * 8, 6, scaled(kBone, 0.9f), 1);

    // The great horned skull.
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    float hs = screenAngle(180 + j.headAngle);
    // The far horn goes in before the skull, which hides its root. The near horn is filled after
    // the teeth so that it lies on top.
    c.fill(horn(j.head + hu * (r * 0.4f) - hf * (r * 0.4f), hs - 130, 32, 9.0f, 110), kBoneBack);
    Path head;
    head.circle(j.head, r);
    head.polygon({j.head + hf * (r * 0.2f) - hu * (r * 0.2f),
                  j.head + hf * (r + 3) - hu * (r * 0.2f), j.head + hf * (r + 2) - hu * (r + 2),
                  j.head - hf * (r * 0.3f) - hu * (r + 1)});
    c.fill(head, kBone);
    Path jaw;
    // Opening lowers only the two front corners, so the jaw swings from its rear end. With a
    // radius of 12 its upper front corner drops from 15 to 21 below the head centre.
    float open = f.prop == 2 ? 8.0f : 2.0f;
    jaw.polygon(
        {j.head - hf * (r * 0.5f) - hu * (r * 0.6f), j.head + hf * (r + 2) - hu * (r + 1 + open),
         j.head + hf * (r + 1) - hu * (r + 5 + open), j.head - hf * (r * 0.4f) - hu * (r + 2)});
    c.fill(jaw, kBone);
    Path holes;
    holes.ellipse(j.head + hf * (r * 0.45f) + hu * 1.0f, 4.4f, 3.6f, hs + 90);
    holes.polygon({j.head + hf * (r + 1) - hu * (r * 0.3f),
                   j.head + hf * (r * 0.75f) - hu * (r * 0.5f),
                   j.head + hf * (r + 1.5f) - hu * (r * 0.6f)});
    c.fill(holes, kSocket);
    Path teeth;
    // Dividing by 3.5 rather than 3 puts the last tooth at 0.86 of the row, short of the front
    // edge.
    for (int k = 0; k < 4; ++k) {
        Vec2 t = lerp(j.head + hf * (r * 0.1f) - hu * (r + 0.5f),
                      j.head + hf * (r + 1.5f) - hu * (r + 0.5f), k / 3.5f);
        teeth.rect(t.x - 1, t.y - 1.5f, 2, 3);
    }
    c.fill(teeth, kBoneDark);
    c.fill(horn(j.head + hu * (r * 0.5f) + hf * (r * 0.1f), hs - 35, 36, 10.0f, 110), kBone);

    bone(c, j.hip, j.frontKnee, 5.4f, kBone);
    bone(c, j.frontKnee, j.frontAnkle, 4.8f, kBone);
    limb(c, j.frontAnkle, j.frontToe, 4.4f, 3.2f, kBone);
    bone(c, j.shoulder, j.frontElbow, 4.8f, kBone);
    bone(c, j.frontElbow, j.frontHand, 4.4f, kBone);
    bone(c, j.frontElbow + Vec2{2, 2}, j.frontHand + Vec2{2, 2}, 2.8f, kBone);
    skullFist(c, j.frontHand, kBone);
    Path shade;
    // Darkens what lies more than 20 below the hip, across the full width. It has to come last to
    // tint all layers, and Atop keeps the empty background clear.
    shade.rect(0, j.hip.y + 20, static_cast<float>(c.width()), 400);
    c.fill(shade, withAlpha(kBoneDark, 0.35f), Blend::Atop);
}

void drawGlow(Canvas& c, const Joints& j, const Rig& rig, const CharacterFrame& f) {
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    if (f.eyes > 0) {
        Path e;
        e.circle(j.head + hf * (r * 0.5f) + hu * 1.0f, 2.4f);
        c.fill(e, withAlpha(kGreenCore, f.eyes));
    }
    // The soul burning in the ribcage.
    Vec2 up = torsoUp(j), side = torsoForward(j);
    Vec2 heart = lerp(j.hip, j.neck, 0.6f) + side * 8;
    // The flame height swings between 16 and 24 with the wave. The floor of 0.3 keeps the soul
    // alight at an alpha of 0.24 even when the eyes have gone out.
    drawFlame(c, heart + up * -8, 12, 20 + 4 * std::sin(f.pose.wave * 2), f.pose.wave * 2,
              rgb(0x4ac830), kGreen, 0.8f * std::max(0.3f, f.eyes));
    // Cracks of light when it is about to split.
    if (f.spell > 0) {
        Path crack;
        Vec2 top = j.head + hu * r, bottom = j.hip - up * 6;
        std::vector<Vec2> pts;
        // The fixed seed gives the crack the same zigzag in each frame, so it seems to brighten in
        // place. Width and alpha both follow f.spell: at 0.6 the line is 1.8 wide.
        Rng rng(5);
        for (int k = 0; k <= 8; ++k)
            pts.push_back(lerp(top, bottom, k / 8.0f) + side * rng.uniform(-4, 4));
        crack.stroke(pts, {3.0f * f.spell});
        c.fill(crack, withAlpha(kGreenCore, f.spell));
    }
}

void drawFront(Canvas& c, const Joints& j, const CharacterFrame& f) {
    if (f.prop == 1) {
        // The larger y is the lower foot, since canvas y grows downwards. The shock takes its x
        // from the fist and its height from the feet.
        float ground = std::max(j.frontToe.y, j.backToe.y);
        drawGroundImpact(c, {j.frontHand.x + 6, ground}, f.spell, kGreen, 3);
    }
}

Character colossus() {
    Character ch;
    ch.rig = colossusRig();
    ch.scale = 2.3f;
    ch.style.rim = rgb(0xc8ff9a, 0.85f);
    ch.style.rimWidth = 4;
    ch.style.fill = rgb(0x6a7aff, 0.3f);
    ch.style.outlineRadius = 2.0f;
    ch.style.glowStrength = 1.1f;
    ch.smearColor = rgb(0xc8ffa0);
    ch.smearRadius = 56;
    ch.smearWidth = 20;
    paintWithRig(ch, drawBody, drawGlow);
    ch.front = drawFront;
    return ch;
}

// No weapon angle is set, as this boss strikes with its fists and the drawing code here does not
// read one. The sheets, the look and the start of the death scene all build on this pose.
Pose stance() {
    Pose p;
    p.lean = 14;
    p.head = -14;
    p.frontLeg = {20, 26, 0};
    p.backLeg = {-16, 18, 0};
    p.frontArm = {20, 30, 0};
    p.backArm = {-10, 30, 0};
    return p;
}

std::vector<CharacterFrame> attack() {
    Pose wind = stance();
    wind.lean = -4;
    wind.frontArm = {-70, 100, 0};
    wind.backArm = {40, 30, 0};
    Pose swing = stance();
    swing.lean = 28;
    swing.head = -20;
    swing.frontArm = {100, 5, 0};
    swing.backArm = {-40, 30, 0};
    swing.frontLeg = {36, 42, 0};
    swing.backLeg = {-26, 14, 0};
    auto out = strikeFrames(stance(), wind, swing, 210, 100);
    // The loop needs a reference to change the stored frames. It marks the whole strike, so the
    // mouth is open from the first frame to the last.
    for (auto& f : out)
        f.prop = 2;  // jaws agape
    return out;
}

std::vector<CharacterFrame> attack2() {
    // Both fists raised and hammered into the ground.
    Pose raise = stance();
    raise.lean = -8;
    raise.head = 0;
    raise.frontArm = {170, 20, 0};
    raise.backArm = {160, 20, 0};
    raise.frontLeg = {24, 30, 0};
    Pose slam = stance();
    slam.lean = 40;
    slam.head = -30;
    slam.frontArm = {60, 10, 0};
    slam.backArm = {50, 10, 0};
    slam.frontLeg = {40, 60, 0};
    slam.backLeg = {-20, 30, 0};
    // The beats are half raise, full raise, smeared fall, two hits and recovery. Only the hits set
    // prop 1, and their spell of 1 then 0.6 lets the shock fade while the pose holds.
    std::vector<CharacterFrame> out;
    out.push_back(frameOf(blend(stance(), raise, 0.5f)));
    out.push_back(frameOf(raise));
    CharacterFrame fall = frameOf(blend(raise, slam, 0.6f));
    fall.smear = true;
    fall.smearFrom = 180;
    fall.smearTo = 70;
    out.push_back(fall);
    for (float s : {1.0f, 0.6f}) {
        CharacterFrame hit = frameOf(slam);
        hit.prop = 1;
        hit.spell = s;
        out.push_back(hit);
    }
    out.push_back(frameOf(blend(slam, stance(), 0.6f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return numbered(out);
}

// Copies the part of `src` left (or right) of column `x` into `dst`, moved by `shift`.
void copyHalf(Canvas& dst, const Canvas& src, int x, bool left, Vec2 shift) {
    // A scratch canvas of the source's size keeps each pixel at its own place, so shift is
    // measured from the original position. Column x itself goes to the right half: the two calls
    // together cover each pixel once, with neither gap nor overlap. Fractions in shift are cut off
    // by the casts.
    Canvas half(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int px = 0; px < src.width(); ++px)
            if ((px < x) == left)
                half.at(px, y) = src.at(px, y);
    dst.draw(half, static_cast<int>(shift.x), static_cast<int>(shift.y));
}

void drawBonePile(Canvas& c, Vec2 at, int seed, float eyes) {
    FigureStyle style;
    style.rim = rgb(0xc8ff9a, 0.85f);
    style.rimWidth = 4;
    style.outlineRadius = 2;
    drawFigureFrame(
        c, style,
        [&](Canvas& b) {
            // The generator is created inside the callback, so the heap depends on the seed alone
            // and is the same in each frame that draws it.
            Rng rng(seed);
            for (int k = 0; k < 14; ++k) {
                // Braces evaluate their values from left to right, so x is drawn before y for
                // certain. Ordinary call arguments would not promise that order.
                Vec2 p = at + Vec2{rng.uniform(-44, 44), -rng.uniform(4, 26)};
                // Half a turn is enough because the bone extends equally to both sides of p. The
                // 14 by 6 spread flattens the directions, so the bones lie low instead of standing
                // up.
                float a = rng.uniform(0, kPi);
                Vec2 d{std::cos(a) * 14, std::sin(a) * 6};
                bone(b, p - d, p + d, 4.0f, k % 2 ? kBone : kBoneBack);
            }
            skull(b, at + Vec2{6, -30}, 14, kBone, 1);
        },
        [&](Canvas& g) {
            if (eyes <= 0)
                return;
            Path e;
            // The skull's near socket is centred at 6 + 0.45 * 14 = 12.3 with a radius of 4.2, so
            // this light at 12 with radius 3.5 fits inside it. Move both together.
            e.circle(at + Vec2{12, -30}, 3.5f);
            g.fill(e, withAlpha(kGreenCore, eyes));
        });
}

// Three frames: the recoil, then the same body with arms flung wide and the crack at 0.6 and 1.
// The recoil is relative to the resting arms, 20 + 50 = 70 in front and -10 - 30 = -40 behind.
// push_back stores a copy, so changing crack afterwards leaves the earlier frame alone.
std::vector<CharacterFrame> deathPoses() {
    std::vector<CharacterFrame> out;
    CharacterFrame hit = frameOf(stance());
    hit.pose.lean = -10;
    hit.pose.head = 14;
    hit.pose.frontArm.upper += 50;
    hit.pose.backArm.upper -= 30;
    out.push_back(hit);
    CharacterFrame crack = hit;
    crack.pose.frontArm = {140, 40, 0};
    crack.pose.backArm = {-140, 40, 0};
    crack.spell = 0.6f;
    out.push_back(crack);
    crack.spell = 1;
    out.push_back(crack);
    return numbered(out);
}

// Cracks down the middle, bursts into two halves with green light between, and the halves
// fall into two heaps of bones: where the two smaller copies rise.
Recipe deathSheet() {
    return {
        "bosses", "boss3_death",
        [] {
            Character ch = colossus();
            auto poses = deathPoses();
            Vec2 pivot{kBossPivotX, kBossPivotY};
            // Frames 0 to 2 are posed, 3 and 4 show the halves, 5 and 6 the heaps. The count of 3
            // here and the index 2 below depend on the length of deathPoses().
            return drawFrames(kBossW, kBossH, 7, kBossPivotX, kBossPivotY, [&](Canvas& c, int i) {
                if (i < 3) {
                    drawCharacter(c, ch, poses[i], pivot);
                    return;
                }
                if (i < 5) {
                    // The fully cracked pose is painted whole on its own canvas and then cut, so
                    // both halves come from one picture and match along the split.
                    Canvas whole(c.width(), c.height());
                    drawCharacter(whole, ch, poses[2], pivot);
                    float apart = i == 3 ? 18.0f : 48.0f;
                    // The light is painted first so that the halves lie over it. Its radius widens
                    // with the gap, 58 and then 88.
                    softLight(c, pivot + Vec2{0, -120}, 40 + apart, withAlpha(kGreen, 0.7f),
                              Blend::Add);
                    // Both calls need the same cut column, or a strip would be lost or doubled.
                    // The halves move 18 and then 48 each way, and sink by 10 in the second step.
                    copyHalf(c, whole, kBossPivotX + 8, true, {-apart, i == 4 ? 10.0f : 0.0f});
                    copyHalf(c, whole, kBossPivotX + 8, false, {apart, i == 4 ? 10.0f : 0.0f});
                    return;
                }
                float eyes = i == 5 ? 0.7f : 0.3f;
                // The seeds 3 and 4 make the heaps differ from each other while staying the same
                // over both frames; only the eyes dim, from 0.7 to 0.3.
                drawBonePile(c, pivot + Vec2{-80, -2}, 3, eyes);
                drawBonePile(c, pivot + Vec2{80, -2}, 4, eyes);
                if (i == 5)
                    softLight(c, pivot + Vec2{0, -40}, 80, withAlpha(kGreen, 0.35f), Blend::Add);
            });
        },
        0, true};
}

}  // namespace

BossLook boss3Look() {
    return {colossus, stance(), kGreen};
}

void addBoss3Recipes(std::vector<Recipe>& out) {
    auto sheet = [&](const std::string& anim, std::function<std::vector<CharacterFrame>()> f) {
        out.push_back(bossSheet("boss3_" + anim, colossus, std::move(f)));
    };
    sheet("idle", [] { return idleCycle(stance(), 4); });
    sheet("walk", [] { return walkCycle(stance(), 8, 22, 16, 10, 34); });
    sheet("attack", attack);
    sheet("attack2", attack2);
    sheet("hurt", [] { return recoilFrames(stance()); });
    // Added directly because this sheet mixes posed frames with other pictures, while the helper
    // takes only a character and its frames. It therefore carries its full name itself.
    out.push_back(deathSheet());
}

}  // namespace artgen
