// The hero: a dark ninja with a glowing cyan scarf and eyes and a katana.
#include "artgen/recipes/hero.h"

#include <algorithm>
#include <cmath>

#include "artgen/figure_style.h"
#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/pose.h"
#include "artgen/recipe.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Draws a sword-carrying figure from joint angles and registers its animation sheets. Each
// animation function returns a list of HeroFrame values, usually made by editing a base pose and
// blending between key poses. heroSheet() wraps such a function in a recipe, which passes the
// frames to drawHero() one by one. drawHero() solves the joints, paints a body pass and a glow
// pass onto a separate canvas, then composes that onto the frame, with afterimages for a blink.
// The functions at the end let other code borrow poses or draw a single figure.
constexpr int kFrameW = 224;
constexpr int kFrameH = 176;
// Half of the 224 frame width, so the figure stands centred. The vertical pivot of 170 leaves 6
// pixels below the feet in a 176 high frame.
constexpr int kPivotX = 112;
constexpr int kPivotY = 170;

const Rgba kBody = rgb(0x151a28);
const Rgba kBodyBack = rgb(0x0d1019);
const Rgba kCloth = rgb(0x2c3956);
const Rgba kClothBack = rgb(0x1c2538);
const Rgba kScarf = rgb(0x22d3ee);
const Rgba kScarfCore = rgb(0xa5f8ff);
const Rgba kEye = rgb(0xb8fcff);
const Rgba kBlade = rgb(0xdbe7f0);
const Rgba kBladeEdge = rgb(0xffffff);
const Rgba kHilt = rgb(0x3b2c4a);
const Rgba kGuard = rgb(0xd0a85c);
const Rgba kSmear = rgb(0xc8fbff);

// Lengths are in sheet pixels at scale 1. drawHero() enlarges the figure through the canvas
// transform, so these stay the same at any scale.
Rig heroRig() {
    Rig r;
    r.torso = 31;
    r.neck = 3;
    r.headRadius = 12;
    r.upperArm = 17;
    r.forearm = 16;
    r.thigh = 24;
    r.shin = 25;
    r.foot = 11;
    return r;
}

// Everything one hero frame shows beyond the pose.
struct HeroFrame {
    Pose pose;
    float tilt = 0;      // whole figure turned around the pivot (falls)
    Vec2 offset{0, 0};   // whole figure moved after turning
    bool smear = false;  // blade trail, in blade angles
    // The angles count from straight down, like Pose::weapon, and are read only when smear is set.
    // Builders that set just the two angles get the radius, width and alpha given here.
    float smearFrom = 0, smearTo = 0, smearRadius = 52, smearWidth = 16, smearAlpha = 0.9f;
    float ghost = 0;  // 0 solid .. 1 dissolved into the blink streak
    float frost = 0;  // ice over the body
    bool shurikenInHand = false;
    // Read only when shurikenThrown is set. Being relative to the pivot, it does not follow the
    // hand or the pose.
    Vec2 shurikenFlying{0, 0};  // released shuriken, relative to the pivot
    bool shurikenThrown = false;
    float eyes = 1;  // eye glow
    float scarfAlpha = 1;
    float impact = 0;  // sparks at the blade tip
    float wall = 0;    // wall slide: dust at the front foot (phase)
};

// Base of the ground animations: attacks, throw, recoil, death and blink copy it and override some
// fields, so a change here also shifts every field they leave alone.
Pose stance() {
    Pose p;
    p.lean = 8;
    p.head = -4;
    p.frontLeg = {22, 28, 0};
    p.backLeg = {-20, 16, 0};
    p.frontArm = {30, 70, 0};
    p.backArm = {-18, 40, 0};
    p.weapon = 128;
    p.wind = -55;
    return p;
}

// Passing the same point twice gives a round blob, which is how drawBody makes the fists.
void limb(Canvas& c, Vec2 a, Vec2 b, float r0, float r1, Rgba color) {
    Path p;
    p.capsule(a, b, r0, r1);
    c.fill(p, color);
}

// A few wrap bands across a limb, in the cloth mid-tone, clipped to the limb.
void wraps(Canvas& c, Vec2 a, Vec2 b, float r, Rgba color, int count) {
    // a and b must differ, or there is no direction to lay the bands across.
    Vec2 dir = normalized(b - a);
    Vec2 n = perpendicular(dir);
    for (int i = 0; i < count; ++i) {
        float t = 0.55f + 0.14f * i;
        Vec2 m = lerp(a, b, t);
        Path p;
        // Reaches one pixel past r on both sides so the band covers the full width; Atop then
        // trims the excess. It trims against everything painted so far, not just this limb, so the
        // limb must be drawn first and r kept close to its real width.
        p.polygon({m + n * (r + 1) - dir * 1.2f, m + n * (r + 1) + dir * 1.2f,
                   m - n * (r + 1) + dir * 2.2f, m - n * (r + 1) + dir * 0.2f});
        c.fill(p, color, Blend::Atop);
    }
}

// Returns one width per ribbon point, evenly spaced. Three points from 10 to 3 give 10, 6.5 and 3.
// A single point gets the first width, which avoids dividing by zero, and a count of 0 returns an
// empty list.
std::vector<float> taper(size_t count, float from, float to) {
    std::vector<float> w;
    for (size_t i = 0; i < count; ++i)
        w.push_back(lerp(from, to, count > 1 ? static_cast<float>(i) / (count - 1) : 0));
    return w;
}

// angle counts from straight down. Hilt and guard are placed along the blade's direction, so the
// hand stays the fixed point as the sword turns.
void drawKatana(Canvas& c, Vec2 hand, float angle, float alpha) {
    Vec2 dir = directionFromDown(angle);
    Vec2 n = perpendicular(dir);
    // Hilt behind the hand, guard, then a slightly curved blade.
    limb(c, hand - dir * 9, hand + dir * 3, 2.4f, 2.4f, withAlpha(kHilt, alpha));
    Path guard;
    guard.ellipse(hand + dir * 4, 1.8f, 4.6f, screenAngle(angle));
    c.fill(guard, withAlpha(kGuard, alpha));
    std::vector<Vec2> spine, edge;
    const int n_ = 12;
    for (int i = 0; i <= n_; ++i) {
        float t = static_cast<float>(i) / n_;
        // Grows with the square of t: 0.9 halfway along and 3.5 at the tip, so the blade leaves
        // the guard straight and curves towards its end.
        float bend = 3.5f * t * t;  // the curve of the blade, towards its back
        Vec2 p = hand + dir * (5 + 46 * t) - n * bend;
        // The sixth power keeps the blade almost full width for most of its length: about 2.26 of
        // 2.3 at the middle, then 0 at the tip, where spine and edge meet in a point.
        float w = 2.3f * (1 - std::pow(t, 6.0f));
        spine.push_back(p - n * w * 0.4f);
        edge.push_back(p + n * w);
    }
    // Runs out along the spine and back along the edge, which makes one closed loop that does not
    // cross itself. Both lists need the same n_ + 1 points.
    std::vector<Vec2> outline = spine;
    for (int i = n_; i >= 0; --i)
        outline.push_back(edge[i]);
    Path blade;
    blade.polygon(outline);
    c.fill(blade, withAlpha(kBlade, alpha));
    Path edgeLine;
    edgeLine.stroke(edge, {0.9f});
    c.fill(edgeLine, withAlpha(kBladeEdge, alpha));
}

void drawShuriken(Canvas& c, Vec2 centre, float size, float rotation, Rgba color) {
    Path s;
    s.star(centre, 4, size, size * 0.3f, rotation);
    // Cut out of the star, so whatever lies behind shows through the middle.
    s.circle(centre, size * 0.18f).asHole();
    c.fill(s, color);
}

std::vector<Vec2> scarfTail(const Joints& j, const Pose& pose, float angleOffset, float phase,
                            int count) {
    // The offset is in frame axes, so the scarf stays knotted behind and below the neck however
    // far the body leans.
    Vec2 root = j.neck + Vec2{-3, 3};
    // Straight back is 180 on screen; wind lifts it (negative screen angle is up).
    float angle = 180.0f + pose.wind + angleOffset;
    // Screen y grows downwards, so positive wind lifts the tail and negative wind lets it hang. A
    // wind of 70 gives 250 degrees, nearly straight up; the stance's -55 gives 125, down and back.
    return wavyRibbon(root, angle, count, 6.0f, pose.wave + phase, 22.0f);
}

// drawHero() calls this twice: wide and cyan on the body canvas, then with core set for a thin
// bright line on the glow canvas. Both calls build the same ribbons, so the core runs along the
// middle of the cloth.
void drawScarf(Canvas& c, const Joints& j, const Pose& pose, float alpha, bool core) {
    auto a = scarfTail(j, pose, 0, 0, 10);
    // The second tail is shorter, 14 degrees off and 1.3 out of phase, so the two separate and do
    // not ripple together.
    auto b = scarfTail(j, pose, 14, 1.3f, 8);
    Path p;
    p.stroke(a, taper(a.size(), core ? 3.5f : 10.0f, core ? 1.0f : 3.0f));
    p.stroke(b, taper(b.size(), core ? 2.6f : 8.0f, core ? 0.8f : 2.5f));
    // The wrap round the neck.
    p.capsule(j.neck + Vec2{-5, 1}, j.neck + Vec2{5, 1}, core ? 1.5f : 4.5f);
    c.fill(p, withAlpha(core ? kScarfCore : kScarf, alpha));
}

void drawHead(Canvas& c, const Joints& j, const Rig& rig, const Pose& pose) {
    Vec2 up = directionFromDown(180 + j.headAngle);
    Vec2 fwd = perpendicular(up);  // facing side
    float r = rig.headRadius;
    // Headband tails behind the head, in the same wind as the scarf.
    Vec2 knot = j.head - fwd * (r - 2) + up * 3;
    // Takes only 0.6 of the wind, so the headband swings less than the scarf. The stance's -55
    // gives 159 degrees, and the second tail is 22 further on.
    float angle = 180.0f + pose.wind * 0.6f + 12;
    for (int k = 0; k < 2; ++k) {
        auto tail = wavyRibbon(knot, angle + k * 22, 6, 5.5f, pose.wave + k * 1.7f, 30);
        Path t;
        t.stroke(tail, taper(tail.size(), 4.5f, 1.2f));
        c.fill(t, kCloth);
    }
    Path head;
    head.circle(j.head, r);
    c.fill(head, kBody);
    // Mask band across the eyes.
    Path band;
    // The front end runs one pixel past the head's radius so that Atop cuts it off along the curve
    // of the face. The head must be painted first.
    band.polygon({j.head + up * 1.5f - fwd * 3, j.head + up * 1.5f + fwd * (r + 1),
                  j.head - up * 4.5f + fwd * (r + 1), j.head - up * 4.0f - fwd * 3});
    c.fill(band, kCloth, Blend::Atop);
}

void drawEyes(Canvas& c, const Joints& j, const Rig& rig, float glow) {
    // Callers may pass values below zero: the last frame of deathFrames() works out to -0.35 and
    // ends here with no eyes drawn.
    if (glow <= 0)
        return;
    Vec2 up = directionFromDown(180 + j.headAngle);
    Vec2 fwd = perpendicular(up);
    float r = rig.headRadius;
    float screen = screenAngle(180 + j.headAngle) + 90;
    Path eyes;
    // Both eyes lie 1.3 below the head's centre, inside the mask band, which runs from 1.5 above
    // to about 4.5 below. The larger one is nearer the front of the face.
    eyes.ellipse(j.head + fwd * (r * 0.62f) - up * 1.3f, 3.2f, 1.3f, screen + 8);
    eyes.ellipse(j.head + fwd * (r * 0.15f) - up * 1.3f, 2.4f, 1.1f, screen + 8);
    c.fill(eyes, withAlpha(kEye, glow));
}

void drawBody(Canvas& c, const Rig& rig, const Joints& j, const HeroFrame& f) {
    // Back limbs first, in the darker tone, so the figure reads front to back.
    limb(c, j.backShoulder, j.backElbow, 4.3f, 3.8f, kBodyBack);
    limb(c, j.backElbow, j.backHand, 3.8f, 3.2f, kBodyBack);
    limb(c, j.backHand, j.backHand, 4.0f, 4.0f, kClothBack);
    limb(c, j.backHip, j.backKnee, 6.5f, 5.0f, kBodyBack);
    limb(c, j.backKnee, j.backAnkle, 5.0f, 3.6f, kBodyBack);
    limb(c, j.backAnkle, j.backToe, 3.6f, 2.6f, kClothBack);
    wraps(c, j.backKnee, j.backAnkle, 4.5f, kClothBack, 2);

    // Torso: narrow waist, broader chest.
    Vec2 up = normalized(j.neck - j.hip);
    Vec2 side = perpendicular(up);
    Path torso;
    torso.polygon({j.hip + side * 7.0f, j.hip + up * 14 + side * 8.5f, j.neck + side * 7.5f,
                   j.neck - side * 7.0f, j.hip + up * 14 - side * 9.0f, j.hip - side * 7.5f});
    torso.circle(j.hip, 7.5f);
    c.fill(torso, kBody);
    // Sash and its tails.
    Path sash;
    sash.polygon({j.hip + side * 9 + up * 4, j.hip - side * 9 + up * 4, j.hip - side * 9 - up * 1,
                  j.hip + side * 9 - up * 1});
    // Atop keeps the sash within what is already painted, so the torso has to come first. The
    // tails below are filled normally because they hang clear of the body.
    c.fill(sash, kCloth, Blend::Atop);
    Path sashTails;
    Vec2 knot = j.hip + side * 7 + up * 1.5f;
    // The offsets are in frame axes, so the tails trail back and down whatever the lean. Only the
    // last point moves, by up to 2 pixels with the wave.
    sashTails.stroke({knot, knot + Vec2{-8, 5}, knot + Vec2{-14, 9 + 2 * std::sin(f.pose.wave)}},
                     {3.5f, 3.0f, 1.5f});
    c.fill(sashTails, kCloth);
    // A fold of the jacket across the chest.
    Path lapel;
    lapel.polygon({j.neck + side * 1, j.neck - side * 6, j.hip + up * 12 - side * 2,
                   j.hip + up * 12 + side * 1});
    c.fill(lapel, kCloth, Blend::Atop);

    drawHead(c, j, rig, f.pose);

    limb(c, j.hip, j.frontKnee, 7.0f, 5.4f, kBody);
    limb(c, j.frontKnee, j.frontAnkle, 5.4f, 3.8f, kBody);
    limb(c, j.frontAnkle, j.frontToe, 3.8f, 2.8f, kCloth);
    wraps(c, j.frontKnee, j.frontAnkle, 4.8f, kCloth, 2);

    if (f.shurikenInHand)
        drawShuriken(c, j.backHand + Vec2{0, -2}, 7, 10, kBlade);
    // Comes before the front arm so that the forearm and fist cover the hilt and the sword looks
    // held.
    drawKatana(c, j.frontHand, j.weapon, 1.0f);
    limb(c, j.shoulder, j.frontElbow, 4.8f, 4.0f, kBody);
    limb(c, j.frontElbow, j.frontHand, 4.0f, 3.4f, kBody);
    wraps(c, j.frontElbow, j.frontHand, 3.6f, kCloth, 2);
    limb(c, j.frontHand, j.frontHand, 4.3f, 4.3f, kCloth);
}

void drawGlow(Canvas& c, const Rig& rig, const Joints& j, const HeroFrame& f, Vec2 pivot) {
    drawEyes(c, j, rig, f.eyes);
    if (f.smear) {
        // The trail is centred near the shoulder, not the hand, because the whole arm swings. Its
        // angles are set by the builders and are not worked out from the blade, so they need
        // adjusting when a pose changes.
        Vec2 centre = j.shoulder + Vec2{2, 4};
        float a0 = screenAngle(f.smearFrom), a1 = screenAngle(f.smearTo);
        Path outer = crescent(centre, f.smearRadius, f.smearWidth, a0, a1);
        // The gradient is clear up to 0.55 of the radius and brightest at the rim. At the default
        // radius of 52 the colour starts about 29 pixels out, which leaves the body uncovered.
        c.fill(outer, Paint::radial(centre, f.smearRadius,
                                    {{0.55f, withAlpha(kScarf, 0.0f)},
                                     {0.85f, withAlpha(kScarf, 0.55f * f.smearAlpha)},
                                     {1.0f, withAlpha(kSmear, f.smearAlpha)}}));
    }
    if (f.impact > 0) {
        Vec2 tip = j.frontHand + directionFromDown(j.weapon) * 50;
        // A fixed seed gives the same spark directions on every run and every hit frame; impact
        // only changes their length and strength.
        Rng rng(77);
        for (int i = 0; i < 7; ++i) {
            float a = rng.uniform(0, 360);
            float len = rng.uniform(6, 16) * f.impact;
            Vec2 d{std::cos(radians(a)), std::sin(radians(a))};
            Path spark;
            spark.capsule(tip + d * 3, tip + d * (3 + len), 1.2f, 0.3f);
            c.fill(spark, withAlpha(kScarfCore, f.impact));
        }
    }
    if (f.wall > 0) {
        // Wall slide: dust scraped off the wall at the front foot, drifting up behind.
        Rng rng(60 + static_cast<int>(f.wall));
        for (int k = 0; k < 5; ++k) {
            Vec2 p = j.frontToe + Vec2{rng.uniform(-8, 2), rng.uniform(-14, 4)};
            softLight(c, p, rng.uniform(3, 6), rgb(0xb9c4d8, 0.55f), Blend::Normal);
        }
    }
    if (f.shurikenThrown) {
        // In the throw, {62, -86} from the pivot (112, 170) lands at (174, 84) on the sheet.
        Vec2 s = pivot + f.shurikenFlying;
        Path trail;
        trail.capsule(s - Vec2{34, 0}, s, 0.5f, 4.0f);
        c.fill(trail, Paint::linear(s - Vec2{34, 0}, s,
                                    {{0, withAlpha(kScarf, 0)}, {1, withAlpha(kScarf, 0.8f)}}));
        // The spin comes from the distance flown: 62 gives 186 degrees and 96 gives 288, so the
        // star turns as it travels.
        drawShuriken(c, s, 9, f.shurikenFlying.x * 3, kScarfCore);
    }
}

// Ice over a frozen hero: a pale tint on the body and a few translucent shards.
void drawFrost(Canvas& body, const Joints& j, float amount, int frame) {
    Path all;
    // Covers the whole canvas, but Atop limits the tint to pixels that are already painted. This
    // is why frost goes on after scarf and body.
    all.rect(0, 0, static_cast<float>(body.width()), static_cast<float>(body.height()));
    body.fill(all, rgb(0xbfe9ff, 0.55f * amount), Blend::Atop);
    Rng rng(400 + frame);
    Path shards;
    for (int i = 0; i < 9; ++i) {
        // Negative fractions run past the hip, away from the head, so shards also form over the
        // legs.
        Vec2 base = lerp(j.hip, j.head, rng.uniform(-0.9f, 1.0f)) + Vec2{rng.uniform(-18, 18), 0};
        // Negative screen angles point up, so the shards stand upwards, fanned to both sides. They
        // are filled normally and may stick out past the body.
        float a = rng.uniform(-150, -30);
        float len = rng.uniform(10, 22);
        Vec2 d{std::cos(radians(a)), std::sin(radians(a))};
        Vec2 n = perpendicular(d);
        shards.polygon({base - n * 4, base + d * len, base + n * 4, base - d * 3});
    }
    body.fill(shards, rgb(0xdff6ff, 0.75f * amount));
}

// Returns a separate canvas so that the caller can add the streaks as light. Their length scales
// with ghost: 36 to 90 pixels at 0.9, and half that at 0.45.
Canvas ghostStreaks(int w, int h, const Joints& j, float ghost, int frame) {
    Canvas streaks(w, h);
    Rng rng(900 + frame);
    for (int i = 0; i < 9; ++i) {
        // Spreads the streaks from just above the centre of the head to just below the front
        // ankle, so they follow the height of the pose.
        float y = lerp(j.head.y - 8, j.frontAnkle.y + 2, rng.unit());
        float len = rng.uniform(40, 100) * ghost;
        float x = j.hip.x + rng.uniform(-10, 20);
        Path s;
        s.capsule({x - len, y}, {x, y}, 0.4f, rng.uniform(1.2f, 3.0f));
        // Transparent at the far left end and bright near the body, so the light trails behind a
        // figure that faces right.
        streaks.fill(s,
                     Paint::linear({x - len, y}, {x, y},
                                   {{0, withAlpha(kScarf, 0)}, {1, withAlpha(kScarfCore, 0.9f)}}));
    }
    return streaks;
}

// Draws the hero standing on `pivot`, `scale` times the size of the sheets.
void drawHero(Canvas& frame, const HeroFrame& f, int index, Vec2 pivot, float scale) {
    Rig rig = heroRig();
    // Solved around the untransformed pivot. Tilt, offset and scale are applied by the canvas
    // transform below, so the drawing functions need not know about them.
    Joints j = solve(rig, f.pose, pivot);
    FigureStyle style;
    style.rim = rgb(0x7ff0ff, 0.95f);
    style.fill = rgb(0x8d7bff, 0.45f);
    if (scale > 1) {
        // Close up, the rim, outline and bloom grow a little with the figure.
        float k = std::min(2.5f, 0.5f + 0.5f * scale);
        style.rimWidth *= k;
        style.fillWidth *= k;
        style.outlineRadius *= k;
        style.glowRadius = static_cast<int>(style.glowRadius * k);
    }

    TransformScope scope(frame);
    if (f.tilt != 0 || f.offset.x != 0 || f.offset.y != 0 || scale != 1) {
        // Read from the last line up: the pivot goes to the origin, the figure is scaled and
        // turned there, then moved to the pivot plus the offset. The offset is therefore neither
        // scaled nor turned.
        frame.concat(Affine::translation(pivot.x + f.offset.x, pivot.y + f.offset.y)
                         .compose(Affine::rotation(f.tilt))
                         .compose(Affine::scaling(scale, scale))
                         .compose(Affine::translation(-pivot.x, -pivot.y)));
    }
    // The figure gets its own canvas so that it can be faded and tinted as a whole. It takes over
    // the frame's transform, since a new canvas does not have it.
    Canvas figure(frame.width(), frame.height());
    figure.setTransform(frame.transform());
    drawFigureFrame(
        figure, style,
        [&](Canvas& body) {
            if (f.scarfAlpha > 0)
                drawScarf(body, j, f.pose, f.scarfAlpha, false);
            drawBody(body, rig, j, f);
            if (f.frost > 0)
                drawFrost(body, j, f.frost, index);
        },
        [&](Canvas& glow) {
            if (f.scarfAlpha > 0)
                drawScarf(glow, j, f.pose, f.scarfAlpha, true);
            drawGlow(glow, rig, j, f, pivot);
        });
    if (f.ghost > 0) {
        // Blink: the body thins into cyan light and leaves afterimages behind.
        Canvas tint = silhouette(figure, kScarf);
        // The further afterimage goes first so the nearer one lies over it. At ghost 0.9 they sit
        // 36 and 18 pixels behind, with alphas of about 0.11 and 0.23.
        for (int k = 2; k >= 1; --k)
            frame.draw(tint, -k * 18, 0, 0.25f * f.ghost / k);
        Canvas streaks = ghostStreaks(frame.width(), frame.height(), j, f.ghost, index);
        frame.draw(streaks, 0, 0, 1.0f, Blend::Add);
        // At the blink's peak of 0.9 the solid figure keeps an alpha of 0.28, so it never vanishes
        // completely.
        frame.draw(figure, 0, 0, 1.0f - 0.8f * f.ghost);
        frame.draw(tint, 0, 0, 0.6f * f.ghost, Blend::Add);
    } else {
        frame.draw(figure, 0, 0);
    }
}

// ---- Animations ---------------------------------------------------------------------------

std::vector<HeroFrame> idleFrames() {
    std::vector<HeroFrame> out;
    for (int i = 0; i < 6; ++i) {
        // Six even steps of one full turn; a seventh would repeat the first, so the breath loops
        // without a jump.
        float t = 2 * kPi * i / 6;
        HeroFrame f;
        f.pose = stance();
        float breath = std::sin(t);
        f.pose.frontLeg.lower += 3 * breath;
        f.pose.backLeg.lower += 3 * breath;
        f.pose.lean += 1.5f * breath;
        f.pose.frontArm.upper += 2 * breath;
        f.pose.weapon += 2 * breath;
        // Takes off exactly what lean gains, so the head counters the sway of the body.
        f.pose.head -= 1.5f * breath;
        f.pose.wave = t;
        f.pose.wind = -60 + 6 * std::sin(t + 1);
        out.push_back(f);
    }
    return out;
}

Pose runPose(float phase) {
    Pose p;
    p.lean = 24;
    p.head = -14;
    auto leg = [&](float ph) {
        LimbPose l;
        // The thigh swings between -32 and 52 degrees on the sine. The knee folds only while the
        // cosine is positive, which is while the thigh moves forward, so the foot is tucked on the
        // way through and the leg is straighter on the way back.
        l.upper = 10 + 42 * std::sin(ph);
        l.lower = 22 + 75 * std::max(0.0f, std::cos(ph));
        l.end = -10 * std::sin(ph);
        return l;
    };
    p.frontLeg = leg(phase);
    // Half a cycle later, so the legs alternate.
    p.backLeg = leg(phase + kPi);
    // Ninja run: both arms swept back, katana trailing.
    p.frontArm = {-62 + 6 * std::sin(phase), 18, 0};
    p.backArm = {-72 - 6 * std::sin(phase), 22, 0};
    p.weapon = -108 + 4 * std::sin(phase);
    // Doubling the phase gives two small hops per cycle, one for each step. The max keeps the body
    // from sinking between them.
    p.lift = 3.0f * std::max(0.0f, std::sin(2 * phase));
    p.wind = 6 + 5 * std::sin(2 * phase);
    // Two whole turns per run cycle. It has to stay a whole number for the scarf to meet its first
    // frame again.
    p.wave = phase * 2;
    return p;
}

std::vector<HeroFrame> runFrames() {
    std::vector<HeroFrame> out;
    for (int i = 0; i < 8; ++i) {
        HeroFrame f;
        f.pose = runPose(2 * kPi * i / 8);
        out.push_back(f);
    }
    return out;
}

// Shared by the jump, fall, air attacks and air blink. No foot stands on the ground here, so the
// height is given by hipY, where negative is up.
Pose airPose() {
    Pose p;
    p.grounded = false;
    p.hipY = -66;
    p.lean = 10;
    p.head = -6;
    p.frontLeg = {75, 105, 10};
    p.backLeg = {-5, 45, 0};
    p.frontArm = {40, 60, 0};
    p.backArm = {-40, 50, 0};
    p.weapon = -120;
    return p;
}

std::vector<HeroFrame> jumpFrames() {
    std::vector<HeroFrame> out;
    for (int i = 0; i < 4; ++i) {
        HeroFrame f;
        f.pose = airPose();
        // Runs from 0 to 1 inclusive over the four frames, so this is a one-way movement and not a
        // loop: the front thigh rises from 60 to 78 degrees.
        float t = static_cast<float>(i) / 3;
        f.pose.frontLeg.upper = 60 + 18 * t;
        f.pose.backLeg.upper = -15 + 10 * t;
        f.pose.backLeg.lower = 25 + 25 * t;
        f.pose.frontArm = {-35 + 10 * t, 25, 0};
        f.pose.backArm = {-55 + 15 * t, 40, 0};
        f.pose.weapon = -105;
        f.pose.wind = -35 + 10 * t;
        f.pose.wave = i * 1.4f;
        out.push_back(f);
    }
    return out;
}

std::vector<HeroFrame> fallFrames() {
    std::vector<HeroFrame> out;
    for (int i = 0; i < 4; ++i) {
        // Quarter turns give sines of 0, 1, 0 and -1. Frames 0 and 2 therefore share their limb
        // angles and differ only in the wave.
        float t = 2 * kPi * i / 4;
        HeroFrame f;
        f.pose = airPose();
        f.pose.lean = 2;
        f.pose.head = 4;
        f.pose.frontLeg = {25 + 4 * std::sin(t), 40, -10};
        f.pose.backLeg = {-12 - 4 * std::sin(t), 30, -10};
        f.pose.frontArm = {120 + 6 * std::sin(t), 20, 0};
        f.pose.backArm = {-125 - 6 * std::sin(t), -20, 0};
        f.pose.weapon = 160;
        f.pose.wind = 45;
        f.pose.wave = t;
        out.push_back(f);
    }
    return out;
}

std::vector<HeroFrame> slipFrames() {
    // Sliding down a wall on the facing side: a hand and a foot on it, scarf streaming up.
    std::vector<HeroFrame> out;
    for (int i = 0; i < 4; ++i) {
        float t = 2 * kPi * i / 4;
        HeroFrame f;
        // A reference, so the assignments below write straight into the frame.
        Pose& p = f.pose;
        p.grounded = false;
        p.hipY = -58;
        p.shiftX = -2;
        p.lean = -6;
        p.head = 10;
        p.frontArm = {150, -25, 0};
        p.backArm = {-20, 60, 0};
        p.frontLeg = {80, 85, -20};
        p.backLeg = {10, 55, 0};
        p.weapon = -150;
        p.wind = 70 + 5 * std::sin(t);
        p.wave = t;
        // Starts at 1 because drawGlow reads 0 as no wall. The number also picks the dust pattern.
        f.wall = static_cast<float>(i + 1);
        out.push_back(f);
    }
    return out;
}

std::vector<HeroFrame> blinkFrames(bool air) {
    std::vector<HeroFrame> out;
    Pose base = air ? airPose() : stance();
    // Starts as a copy of the base, so the air version keeps its height and ungrounded state
    // through the blend.
    Pose dash = base;
    dash.lean = 40;
    dash.head = -24;
    dash.frontArm = {-70, 10, 0};
    dash.backArm = {-80, 15, 0};
    dash.weapon = -100;
    dash.wind = 0;
    if (!air) {
        dash.frontLeg = {55, 70, 0};
        dash.backLeg = {-40, 20, 0};
    } else {
        dash.frontLeg = {60, 80, 0};
        dash.backLeg = {-30, 30, 0};
    }
    const float ghosts[5] = {0.0f, 0.45f, 0.9f, 0.45f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        HeroFrame f;
        // The first frame is 0.6 of the way into the dash, the middle three hold it in full, and
        // the last has come back to 0.4. The first and last have no ghost, so the blink begins and
        // ends solid.
        float t = i == 0 ? 0.6f : (i == 4 ? 0.4f : 1.0f);
        f.pose = blend(base, dash, t);
        f.pose.wave = i * 1.2f;
        f.ghost = ghosts[i];
        // On the ground a plain blend from 128 towards -100 would give about -9 here, with the
        // sword hanging straight down; this sweeps it back instead.
        if (i == 0)
            f.pose.weapon = -70;
        out.push_back(f);
    }
    return out;
}

HeroFrame attackFrame(const Pose& p) {
    HeroFrame f;
    f.pose = p;
    return f;
}

std::vector<HeroFrame> attack1Frames() {
    Pose wind = stance();
    wind.lean = -4;
    wind.head = 0;
    wind.frontArm = {-40, 125, 0};
    wind.weapon = -150;
    wind.frontLeg = {25, 40, 0};
    wind.backLeg = {-18, 25, 0};
    Pose cut = stance();
    cut.lean = 22;
    cut.head = -14;
    cut.frontArm = {95, 0, 0};
    cut.backArm = {-50, 30, 0};
    cut.frontLeg = {42, 50, 0};
    cut.backLeg = {-32, 10, 0};
    // -268 is the same direction as 92, but blend() then moves down from -150 through -180, which
    // is straight up. With 92 it would pass 0 and swing under the body. At 0.8 the blade stands at
    // about -244.
    cut.weapon = 92 - 360;  // over the top, not under
    cut.wind = -10;
    Pose follow = cut;
    follow.frontArm = {70, 0, 0};
    follow.weapon = 58 - 360;
    std::vector<HeroFrame> out;
    out.push_back(attackFrame(wind));
    HeroFrame smear = attackFrame(blend(wind, cut, 0.8f));
    smear.smear = true;
    smear.smearFrom = -140;
    smear.smearTo = 95 - 360;
    out.push_back(smear);
    HeroFrame hit = attackFrame(follow);
    hit.smear = true;
    // Stays in the same shifted range as the blade, from -210 to -302. The thinner, weaker trail
    // shows the swing dying away.
    hit.smearFrom = 150 - 360;
    hit.smearTo = 58 - 360;
    hit.smearAlpha = 0.45f;
    hit.smearWidth = 8;
    hit.impact = 1;
    out.push_back(hit);
    Pose rest = stance();
    // Brings the stance to -232, only 70 degrees from the follow-through at -302. Left at 128, the
    // recovery would whirl the sword through 430 degrees.
    rest.weapon -= 360;
    out.push_back(attackFrame(blend(follow, rest, 0.45f)));
    out.push_back(attackFrame(blend(follow, rest, 0.85f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return out;
}

std::vector<HeroFrame> attack2Frames() {
    Pose low = stance();
    low.lean = 18;
    low.head = -8;
    low.frontArm = {-20, 10, 0};
    low.weapon = -35;
    low.frontLeg = {35, 70, 0};
    low.backLeg = {-25, 40, 0};
    Pose rise = stance();
    rise.lean = -6;
    rise.head = 8;
    rise.frontArm = {135, 15, 0};
    rise.backArm = {-30, 50, 0};
    rise.frontLeg = {30, 20, 0};
    rise.backLeg = {-22, 8, 0};
    // The blend from -35 to 165 passes through 0, so this cut comes up from below. At 0.8 the
    // blade is at 125, inside the trail from 20 to 175.
    rise.weapon = 165;
    rise.lift = 0;
    rise.wind = -30;
    std::vector<HeroFrame> out;
    out.push_back(attackFrame(low));
    HeroFrame smear = attackFrame(blend(low, rise, 0.8f));
    smear.smear = true;
    smear.smearFrom = 20;
    smear.smearTo = 175;
    out.push_back(smear);
    HeroFrame hit = attackFrame(rise);
    hit.smear = true;
    hit.smearFrom = 135;
    hit.smearTo = 166;
    hit.smearAlpha = 0.6f;
    hit.smearWidth = 10;
    hit.impact = 1;
    out.push_back(hit);
    out.push_back(attackFrame(blend(rise, stance(), 0.45f)));
    out.push_back(attackFrame(blend(rise, stance(), 0.85f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return out;
}

std::vector<HeroFrame> attack3Frames() {
    Pose coil = stance();
    coil.lean = -14;
    coil.head = 6;
    coil.frontArm = {160, 45, 0};
    coil.backArm = {160, 50, 0};
    coil.weapon = -160;
    coil.frontLeg = {30, 60, 0};
    coil.backLeg = {-25, 50, 0};
    Pose leap = coil;
    leap.lean = 0;
    leap.frontArm = {165, 10, 0};
    // Coil at -160 and leap at 160 are only 40 degrees apart on the circle but 320 apart as
    // numbers. They are separate frames and are not blended with each other; a blend between them
    // would send the blade the long way round.
    leap.weapon = 160;
    leap.lift = 6;
    leap.frontLeg = {50, 90, 0};
    leap.backLeg = {-10, 60, 0};
    Pose slam = stance();
    slam.lean = 34;
    slam.head = -18;
    slam.frontArm = {70, -5, 0};
    slam.backArm = {40, 30, 0};
    slam.frontLeg = {55, 80, 0};
    slam.backLeg = {-45, 15, 0};
    slam.weapon = 35;
    slam.wind = 40;
    std::vector<HeroFrame> out;
    out.push_back(attackFrame(coil));
    out.push_back(attackFrame(leap));
    // At 0.75 the blade has come from 160 down to about 66, part of the way along the trail from
    // 200 to 35.
    HeroFrame smear = attackFrame(blend(leap, slam, 0.75f));
    smear.smear = true;
    smear.smearFrom = 200;
    smear.smearTo = 35;
    smear.smearRadius = 58;
    smear.smearWidth = 22;
    out.push_back(smear);
    HeroFrame hit = attackFrame(slam);
    hit.smear = true;
    hit.smearFrom = 70;
    hit.smearTo = 36;
    hit.smearAlpha = 0.6f;
    hit.smearRadius = 58;
    hit.impact = 1.4f;
    out.push_back(hit);
    out.push_back(attackFrame(blend(slam, stance(), 0.4f)));
    out.push_back(attackFrame(blend(slam, stance(), 0.8f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return out;
}

std::vector<HeroFrame> airAttack1Frames() {
    Pose wind = airPose();
    wind.frontArm = {-50, 120, 0};
    wind.weapon = -150;
    wind.lean = -4;
    Pose cut = airPose();
    cut.lean = 20;
    cut.head = -10;
    cut.frontArm = {95, 0, 0};
    cut.backArm = {-60, 30, 0};
    // Given without the -360 shift used in attack1Frames(), so the blade passes under the body
    // from -150 to 88 and the trail spans the same side.
    cut.weapon = 88;
    cut.frontLeg = {70, 110, 0};
    cut.backLeg = {-20, 60, 0};
    std::vector<HeroFrame> out;
    out.push_back(attackFrame(wind));
    HeroFrame smear = attackFrame(blend(wind, cut, 0.8f));
    smear.smear = true;
    smear.smearFrom = -150;
    smear.smearTo = 92;
    out.push_back(smear);
    HeroFrame hit = attackFrame(cut);
    hit.impact = 1;
    hit.smear = true;
    hit.smearFrom = 50;
    hit.smearTo = 88;
    hit.smearAlpha = 0.5f;
    out.push_back(hit);
    out.push_back(attackFrame(blend(cut, airPose(), 0.6f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.3f;
    return out;
}

std::vector<HeroFrame> airAttack2Frames() {
    Pose up = airPose();
    up.lean = -10;
    up.frontArm = {185, 10, 0};
    up.backArm = {150, 20, 0};
    // 195 lies just past straight up. Staying above 180 lets the blend fall steadily to 12 through
    // the front, where 195 - 360 would come round from behind.
    up.weapon = 195;
    up.frontLeg = {60, 100, 0};
    up.backLeg = {20, 80, 0};
    Pose down = airPose();
    down.lean = 42;
    down.head = -20;
    down.frontArm = {55, 0, 0};
    down.backArm = {20, 40, 0};
    down.weapon = 12;
    down.frontLeg = {85, 120, 0};
    down.backLeg = {40, 100, 0};
    down.wind = 60;
    std::vector<HeroFrame> out;
    out.push_back(attackFrame(up));
    HeroFrame smear = attackFrame(blend(up, down, 0.7f));
    smear.smear = true;
    smear.smearFrom = 200;
    smear.smearTo = 5;
    smear.smearRadius = 56;
    smear.smearWidth = 22;
    out.push_back(smear);
    HeroFrame hit = attackFrame(down);
    hit.smear = true;
    hit.smearFrom = 40;
    hit.smearTo = 10;
    hit.smearAlpha = 0.6f;
    hit.impact = 1.2f;
    out.push_back(hit);
    out.push_back(attackFrame(blend(down, airPose(), 0.6f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.3f;
    return out;
}

std::vector<HeroFrame> throwFrames() {
    Pose wind = stance();
    wind.lean = -8;
    // The back hand throws, which is where drawBody puts the held shuriken; the sword stays in the
    // front hand.
    wind.backArm = {175, 70, 0};
    wind.frontArm = {40, 40, 0};
    wind.weapon = 140;
    wind.frontLeg = {30, 35, 0};
    Pose release = stance();
    release.lean = 20;
    release.head = -10;
    release.backArm = {100, 0, 0};
    release.frontArm = {-30, 40, 0};
    release.weapon = -120;
    release.frontLeg = {40, 45, 0};
    release.backLeg = {-30, 10, 0};
    std::vector<HeroFrame> out;
    HeroFrame a = attackFrame(wind);
    a.shurikenInHand = true;
    out.push_back(a);
    HeroFrame b = attackFrame(blend(wind, release, 0.55f));
    b.shurikenInHand = true;
    out.push_back(b);
    HeroFrame c = attackFrame(release);
    c.shurikenThrown = true;
    c.shurikenFlying = {62, -86};
    out.push_back(c);
    HeroFrame d = attackFrame(blend(release, stance(), 0.4f));
    d.shurikenThrown = true;
    // 34 pixels further than the frame before, the same as the length of the trail in drawGlow, so
    // the trail reaches back to where the star just was.
    d.shurikenFlying = {96, -86};
    out.push_back(d);
    out.push_back(attackFrame(blend(release, stance(), 0.85f)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 1.1f;
    return out;
}

// k sets how hard the hit is, with 1 the strongest. Shared by hurtFrames(), frozenFrames() and the
// first frame of deathFrames(). At 0 it is still not the stance: the sword, for one, is at 150 and
// not 128.
Pose recoilPose(float k) {
    Pose p = stance();
    p.lean = -22 * k;
    p.head = 18 * k;
    p.frontArm = {60 * k + 20, 30, 0};
    p.backArm = {-70 * k, 40, 0};
    p.weapon = 150 + 20 * k;
    p.frontLeg = {30, 30, 0};
    p.backLeg = {-28, 25, 0};
    p.wind = 10;
    return p;
}

std::vector<HeroFrame> hurtFrames() {
    std::vector<HeroFrame> out;
    for (float k : {1.0f, 0.8f, 0.35f}) {
        HeroFrame f = attackFrame(recoilPose(k));
        // Only the first and strongest recoil passes 0.9, so the eyes dim for one frame.
        f.eyes = k > 0.9f ? 0.5f : 1.0f;
        f.pose.wave = k * 3;
        out.push_back(f);
    }
    return out;
}

std::vector<HeroFrame> frozenFrames() {
    std::vector<HeroFrame> out;
    for (int i = 0; i < 2; ++i) {
        // Both frames hold the same pose, as a frozen body should. They differ in the strength of
        // the ice and in the shards, which drawFrost seeds with the frame index.
        HeroFrame f = attackFrame(recoilPose(0.4f));
        f.frost = i == 0 ? 1.0f : 0.85f;
        f.pose.wind = -70;
        out.push_back(f);
    }
    return out;
}

std::vector<HeroFrame> deathFrames() {
    Pose kneel = stance();
    kneel.lean = 20;
    kneel.head = 20;
    kneel.frontLeg = {80, 95, 0};
    kneel.backLeg = {10, 120, -40};
    kneel.frontArm = {20, 20, 0};
    kneel.backArm = {-10, 20, 0};
    kneel.weapon = 60;
    kneel.wind = -70;
    Pose lying = stance();
    lying.lean = 0;
    lying.head = 8;
    lying.frontLeg = {10, 15, -30};
    lying.backLeg = {-4, 10, -30};
    lying.frontArm = {60, 20, 0};
    lying.backArm = {-30, 20, 0};
    lying.weapon = 100;
    lying.wind = 90;
    std::vector<HeroFrame> out;
    out.push_back(attackFrame(recoilPose(1.0f)));
    out.push_back(attackFrame(kneel));
    // Turned only 40 of the full 90 degrees, which links the kneeling frame to the lying ones.
    HeroFrame falling = attackFrame(blend(kneel, lying, 0.6f));
    falling.tilt = 40;
    falling.offset = {0, -6};
    out.push_back(falling);
    for (int i = 0; i < 3; ++i) {
        HeroFrame down = attackFrame(lying);
        down.tilt = 90;
        down.offset = {-50, -9};
        // Gives 0.55, 0.1 and -0.35, so the eyes are out on the last frame. The scarf goes through
        // 0.7 and 0.4 and still shows faintly at 0.1.
        down.eyes = 1.0f - 0.45f * (i + 1);
        down.scarfAlpha = 1.0f - 0.3f * (i + 1);
        out.push_back(down);
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i].pose.wave = i * 0.8f;
    return out;
}

// Takes a plain function pointer, so only free functions and lambdas without captures fit. The
// frames are built when the recipe runs, not when it is registered, and the sheet's frame count
// comes from the list, so an animation can change length without other edits.
Recipe heroSheet(const std::string& name, std::vector<HeroFrame> (*frames)()) {
    return {"hero", name,
            [frames] {
                auto list = frames();
                return drawFrames(kFrameW, kFrameH, static_cast<int>(list.size()), kPivotX, kPivotY,
                                  [&](Canvas& c, int i) {
                                      drawHero(c, list[i], i, {kPivotX, kPivotY}, 1);
                                  });
            },
            0, true};
}

}  // namespace

Pose heroStancePose() {
    return stance();
}
Pose heroRunPose(float phase) {
    return runPose(phase);
}

// Everything not passed in keeps its HeroFrame default: solid, with full scarf and no trail, frost
// or sparks. The index of 0 would only seed frost and streaks, which are off here.
void drawHeroFigure(Canvas& c, const Pose& pose, Vec2 pivot, float scale, float tilt, float eyes) {
    HeroFrame f;
    f.pose = pose;
    f.tilt = tilt;
    f.eyes = eyes;
    drawHero(c, f, 0, pivot, scale);
}

void addHeroRecipes(std::vector<Recipe>& out) {
    out.push_back(heroSheet("idle", idleFrames));
    out.push_back(heroSheet("run", runFrames));
    out.push_back(heroSheet("jump", jumpFrames));
    out.push_back(heroSheet("fall", fallFrames));
    out.push_back(heroSheet("slip", slipFrames));
    // The lambda fixes the air argument, since heroSheet() accepts only functions without
    // parameters.
    out.push_back(heroSheet("blink", [] { return blinkFrames(false); }));
    out.push_back(heroSheet("blink_air", [] { return blinkFrames(true); }));
    out.push_back(heroSheet("attack1", attack1Frames));
    out.push_back(heroSheet("attack2", attack2Frames));
    out.push_back(heroSheet("attack3", attack3Frames));
    out.push_back(heroSheet("air_attack1", airAttack1Frames));
    out.push_back(heroSheet("air_attack2", airAttack2Frames));
    out.push_back(heroSheet("throw", throwFrames));
    out.push_back(heroSheet("hurt", hurtFrames));
    out.push_back(heroSheet("frozen", frozenFrames));
    out.push_back(heroSheet("death", deathFrames));
}

}  // namespace artgen
