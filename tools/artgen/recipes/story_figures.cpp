/*
 * Paints the girl from a solved skeleton and places her, any other character or the hero in a
 * picture at a chosen size. girlCharacter bundles rig, style and two paint callbacks; drawLarge
 * enlarges a character and passes it to drawCharacter. Facing left is done on pixels: the figure
 * is painted on a blank layer of the target's size at the reflected position, then the layer is
 * reversed and composited. placedJoint repeats the solve and the scaling without painting, and
 * gives the position for the unmirrored figure.
 */
#include "artgen/recipes/story_figures.h"

#include <algorithm>
#include <cmath>

#include "artgen/recipes/hero.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kDress = rgb(0x3e3660);
const Rgba kDressBack = rgb(0x2a2444);
const Rgba kSkin = rgb(0x7a6470);
const Rgba kSkinBack = rgb(0x56444e);
const Rgba kHair = rgb(0x1c1422);
const Rgba kFlower = rgb(0xffa8d8);
const Rgba kPendant = rgb(0x8ad8ff);

Rig girlRig() {
    Rig r;
    r.torso = 28;
    r.headRadius = 10;
    r.upperArm = 16;
    r.forearm = 15;
    r.thigh = 24;
    r.shin = 25;
    r.foot = 8;
    return r;
}

// Later fills cover earlier ones, so the order runs from far to near: hair, back arm, dress, feet,
// head, front arm. The legs are not painted; their joints only shape the skirt.
void drawGirl(Canvas& c, const Joints& j, const CharacterFrame& f, const Rig& rig) {
    Vec2 up = torsoUp(j), side = torsoForward(j);
    Vec2 hu = headUp(j), hf = headForward(j);
    float r = rig.headRadius;
    // Long hair streaming behind.
    for (int k = 0; k < 3; ++k) {
        auto lock =
            wavyRibbon(j.head - hf * 4 + hu * 3, screenAngle(180 + j.headAngle) + 205 + k * 10, 10,
                       6.0f - k, f.pose.wave + k, 14);
        Path p;
        p.stroke(lock, taper(lock.size(), 14.0f - 2 * k, 2.5f));
        c.fill(p, kHair);
    }
    limb(c, j.backShoulder, j.backElbow, 3.0f, 2.6f, kSkinBack);
    limb(c, j.backElbow, j.backHand, 2.6f, 2.2f, kSkinBack);
    // A long dress flaring to the ankles.
    float front = std::max({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    // The skirt takes its width from the outermost knee and ankle, so it widens with the stride.
    // Treating the largest x as the front assumes a figure facing right.
    float back = std::min({j.frontAnkle.x, j.frontKnee.x, j.backAnkle.x, j.backKnee.x});
    // Y grows downwards, so the larger ankle value is the lower foot.
    float hemY = std::max(j.frontAnkle.y, j.backAnkle.y) - 2;
    float sway = 4 * std::sin(f.pose.wave);
    Path dress;
    dress.polygon({j.hip + side * 8 + up * 8,
                   {front + 8, lerp(j.hip.y, hemY, 0.5f)},
                   {front + 12, hemY},
                   {lerp(front, back, 0.5f) + sway, hemY + 3},
                   {back - 14 - sway, hemY},
                   {back - 9 - sway, lerp(j.hip.y, hemY, 0.5f)},
                   j.hip - side * 9 + up * 8});
    c.fill(dress, kDress);
    Path bodice;
    bodice.polygon({j.hip + side * 7 + up * 4, j.hip + up * 16 + side * 8, j.neck + side * 4,
                    j.neck - side * 5, j.hip + up * 14 - side * 7, j.hip - side * 7 + up * 4});
    c.fill(bodice, kDress);
    Path sash;
    sash.polygon({j.hip + side * 9 + up * 9, j.hip - side * 9 + up * 9, j.hip - side * 9 + up * 6,
                  j.hip + side * 9 + up * 6});
    // Atop colours only pixels already painted, which trims the ends of the sash.
    c.fill(sash, kDressBack, Blend::Atop);
    limb(c, j.backAnkle, j.backToe, 2.4f, 1.6f, kSkinBack);
    limb(c, j.frontAnkle, j.frontToe, 2.4f, 1.6f, kSkin);
    Path neck;
    neck.capsule(j.neck, j.head - hu * (r * 0.5f), 3.0f);
    c.fill(neck, kSkin);
    Path head;
    head.circle(j.head, r);
    head.polygon({j.head + hf * (r * 0.4f) - hu * (r * 0.3f),
                  j.head + hf * (r + 1) - hu * (r * 0.45f),
                  j.head + hf * (r * 0.2f) - hu * (r + 1.5f)});
    c.fill(head, kSkin);
    Path fringe;
    fringe.arcBand(j.head + hu * 1.0f, 0, r + 2, screenAngle(180 + j.headAngle) - 170,
                   screenAngle(180 + j.headAngle) + 30);
    c.fill(fringe, kHair);
    Path eye;
    eye.ellipse(j.head + hf * (r * 0.6f) - hu * 0.5f, 1.4f, 0.8f);
    c.fill(eye, rgb(0x140c14));
    limb(c, j.shoulder, j.frontElbow, 3.2f, 2.8f, kSkin);
    limb(c, j.frontElbow, j.frontHand, 2.8f, 2.3f, kSkin);
    Path hand;
    hand.circle(j.frontHand, 2.8f);
    c.fill(hand, kSkin);
}

void drawGirlGlow(Canvas& c, const Joints& j, const CharacterFrame& f) {
    // A flower in her hair and a pendant like a soul.
    Vec2 hu = headUp(j), hf = headForward(j);
    Path flower;
    flower.star(j.head - hf * 6 + hu * 7, 5, 4.5f, 2.0f, 10);
    c.fill(flower, withAlpha(kFlower, 0.95f * f.eyes));
    Path pendant;
    pendant.circle(j.neck - torsoUp(j) * 6 + torsoForward(j) * 4, 2.4f);
    c.fill(pendant, withAlpha(kPendant, f.eyes));
}

// Scales the rim, outline and bloom with the figure, so a close-up keeps the look.
void scaleStyle(FigureStyle& s, float scale) {
    // Line widths grow half as fast as the figure and stop at 2.5 times: scale 1 gives 1, scale 3
    // gives 2, scale 4 and above give 2.5.
    float k = std::min(2.5f, 0.5f + 0.5f * scale);
    s.rimWidth *= k;
    s.fillWidth *= k;
    s.outlineRadius *= k;
    s.glowRadius = static_cast<int>(s.glowRadius * k);
}

// Column x goes to width - 1 - x. A second canvas is needed because writing in place would
// overwrite columns not yet read.
void flipInto(Canvas& c, const Canvas& layer) {
    Canvas flipped(layer.width(), layer.height());
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            flipped.at(layer.width() - 1 - x, y) = layer.at(x, y);
    c.draw(flipped, 0, 0);
}

}  // namespace

Character girlCharacter() {
    Character ch;
    ch.rig = girlRig();
    ch.style.rim = rgb(0xffd6e8, 0.9f);
    ch.style.fill = rgb(0x8ad8ff, 0.35f);
    ch.style.glowStrength = 1.4f;
    // The callback keeps its own copy of the rig, since this local is gone when it runs. Changing
    // ch.rig later does not reach drawGirl.
    Rig rig = ch.rig;
    ch.body = [rig](Canvas& c, const Joints& j, const CharacterFrame& f) {
        drawGirl(c, j, f, rig);
    };
    ch.glow = drawGirlGlow;
    return ch;
}

Pose girlStance() {
    Pose p;
    p.lean = 0;
    p.head = -4;
    p.frontLeg = {8, 8, 0};
    p.backLeg = {-6, 6, 0};
    p.frontArm = {14, 20, 0};
    p.backArm = {-8, 20, 0};
    return p;
}

void drawLarge(Canvas& c, Character ch, CharacterFrame f, Vec2 pivot, float scale, bool mirror) {
    ch.scale *= scale;
    // Uses the combined scale, not just the argument: a character of scale 1.5 drawn at 2 gets
    // line widths for 3.
    scaleStyle(ch.style, ch.scale);
    if (!mirror) {
        drawCharacter(c, ch, f, pivot);
        return;
    }
    // Drawn facing right at the mirror of where it stands in the picture, then flipped over.
    Canvas layer(c.width(), c.height());
    // The new layer lacks the target's transform, so the pivot is converted to picture pixels
    // first. At width 400, x 100 is painted at 299 and flips back to 100.
    const Vec2 at = c.transform().apply(pivot);
    drawCharacter(layer, ch, f, {c.width() - 1 - at.x, at.y});
    flipInto(c, layer);
}

void drawHeroLarge(Canvas& c, const Pose& pose, Vec2 pivot, float scale, bool mirror, float tilt) {
    if (!mirror) {
        drawHeroFigure(c, pose, pivot, scale, tilt);
        return;
    }
    Canvas layer(c.width(), c.height());
    const Vec2 at = c.transform().apply(pivot);
    // Flipping reverses the sense of rotation, so the tilt is negated beforehand.
    drawHeroFigure(layer, pose, {c.width() - 1 - at.x, at.y}, scale, -tilt);
    flipInto(c, layer);
}

Vec2 placedJoint(const Character& ch, const CharacterFrame& f, Vec2 pivot, float scale,
                 Vec2 Joints::*joint) {
    Joints j = solve(ch.rig, f.pose, pivot);
    float s = ch.scale * scale;
    // Only the offset from the pivot is scaled: with s at 2, a joint 40 above the pivot lands 80
    // above it.
    return pivot + (j.*joint - pivot) * s;
}

}  // namespace artgen
