// The story pictures: a ninja and the girl he loves, the demon who takes her, the road through
// six worlds, the last battle and the reunion. Painted scenes in the game's look: dark
// silhouettes with coloured rims against skies that fade into mist. Each is painted 1600x720
// for a 20:9 phone; a 16:9 phone shows its middle 1280x720, where the characters and what the
// page is about stand. The scenes are drawn in the coordinates of that middle (x 0 to 1280):
// the strips a 20:9 screen adds run from x -160 and to x 1440, and the sky, the land, the
// forests, the halls and the drifting lights go on into them.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipes/backdrop.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/hero.h"
#include "artgen/recipes/shapes.h"
#include "artgen/recipes/story_figures.h"

namespace artgen {
namespace {

// Paints the story scenes and the menu backdrop as single-frame recipes. addStoryRecipes appends
// one Recipe per picture, and running it makes a canvas and calls the matching part function, or
// menuBackground. Those build a picture from back to front: sky, distant land, fog, near ground,
// figures, lights, and a vignette at the end. Later paint covers earlier paint, so the order of
// calls decides what hides what. Scenes share no state but constants. Their randomness comes from
// seeds written into the calls, so land, trees and figures line up only while they pass the same
// numbers to hillY.
constexpr int kSW = 1280;  // the middle a 16:9 screen shows
constexpr int kSH = 720;
constexpr int kWideW = 1600;  // 20:9
constexpr float kPad = (kWideW - kSW) / 2.0f;
constexpr float kLeft = -kPad;
constexpr float kRight = kSW + kPad;

const Rgba kCyan = rgb(0x3ee8ff);
const Rgba kSoul = rgb(0x6ab8ff);
const Rgba kFire = rgb(0xff5a1e);
const Rgba kFireCore = rgb(0xffd080);

// ---- Painting helpers ---------------------------------------------------------------------

// Things scattered over the middle (`count` of them, placed as they were when the pictures were
// 16:9) are as dense over the two side strips: their own number, from their own seed, at an x
// in either strip.
int sideCount(int count) {
    // The strips together are 320 wide against 1280, so this is a quarter of the count, rounded:
    // 160 stars give 40, and 30 motes give 7.5, which lround takes up to 8.
    return static_cast<int>(std::lround(count * 2 * kPad / kSW));
}
Rng sideRng(uint32_t seed) {
    // The unsigned product wraps around by design. The multiplier is odd, so two different seeds
    // cannot end up with the same side seed.
    return Rng(seed * 2654435761u + 97);
}
// Draws one number over both strips laid end to end and then splits it, so each x costs a single
// draw. The inset narrows a strip at its inner edge, next to the middle, and not at the picture's
// outer edge. With inset 10 the draw runs over 300: 100 becomes -60 and 200 becomes 1340.
float sideX(Rng& rng, float inset = 0) {
    const float u = rng.uniform(0, 2 * (kPad - inset));
    return u < kPad - inset ? kLeft + u : kSW + inset + (u - (kPad - inset));
}

// The layer a helper paints apart and then lays on the picture shares its coordinates.
Canvas layerLike(const Canvas& c) {
    Canvas layer(c.width(), c.height());
    layer.setTransform(c.transform());
    return layer;
}

// Where the canvas's left edge lies in the coordinates it is drawn in.
float canvasLeft(const Canvas& c) {
    // Scenes are shifted right by 160, so this gives -160; the menu's canvas is not shifted and
    // gives 0. It holds for a plain shift only: under a scale the offset would still be in pixels
    // and would have to be divided by that scale.
    return -c.transform().apply({0, 0}).x;
}

void sky(Canvas& c, Rgba top, Rgba middle, Rgba horizon, float horizonY = kSH * 0.75f) {
    Path all;
    all.rect(canvasLeft(c), 0, static_cast<float>(c.width()), kSH);
    // With the default horizon at y 540, the middle colour sits at 0.55 of that, y 297, and the
    // horizon colour is reached at 540. The rectangle spans the canvas's own width from its left
    // edge, so the same code serves the shifted scenes and the menu.
    c.fill(all, Paint::linear({0, 0}, {0, horizonY}, {{0, top}, {0.55f, middle}, {1, horizon}}));
}

// Over the picture; `width` and no strips for a picture drawn without them.
void stars(Canvas& c, int count, uint32_t seed, float alpha = 0.75f, int width = kSW,
           bool strips = true) {
    Rng rng(seed);
    Path p;
    // The stars gather in one path that is filled once, so overlapping ones do not add up their
    // alpha. They keep to the upper half, y 0 to 360.
    for (int k = 0; k < count; ++k)
        p.circle({rng.uniform(0, static_cast<float>(width)), rng.uniform(0, kSH * 0.5f)},
                 rng.uniform(0.6f, 1.6f));
    Rng side = sideRng(seed);
    for (int k = 0; strips && k < sideCount(count); ++k)
        p.circle({sideX(side), side.uniform(0, kSH * 0.5f)}, side.uniform(0.6f, 1.6f));
    c.fill(p, rgb(0xffffff, alpha));
}

void moon(Canvas& c, Vec2 at, float r, Rgba color, Rgba haze) {
    softLight(c, at, r * 3.5f, withAlpha(color, 0.25f), Blend::Normal);
    Path disc;
    disc.circle(at, r);
    // The gradient's centre is shifted up and left by a quarter radius each way, about 0.35 r in
    // all, so the far side of the disc is 1.35 r from it. The 1.4 r radius therefore spans the
    // whole disc, and the haze tint deepens towards the lower right.
    c.fill(disc, Paint::radial(at - Vec2{r * 0.25f, r * 0.25f}, r * 1.4f,
                               {{0, color}, {1, mix(color, haze, 0.4f)}}));
    Path craters;
    craters.circle(at + Vec2{r * 0.28f, r * 0.12f}, r * 0.18f);
    craters.circle(at + Vec2{-r * 0.3f, r * 0.32f}, r * 0.11f);
    // Both craters lie wholly inside the disc: the farther-reaching one ends at about 0.55 r from
    // the centre and the other at 0.49 r. Moving or enlarging them must keep them within r, since
    // the sky behind is painted too.
    c.fill(craters, withAlpha(haze, 0.25f), Blend::Atop);
}

// The one formula for the height of the land. Y grows downwards, so subtracting the noise raises
// the ground above `base`. hills draws its outline with it, and trees, houses and figures ask it
// where to stand, which works only when base, amplitude, cells and seed are the same as for the
// land they stand on. X may lie in the strips, below 0 or above 1280.
float hillY(float x, float base, float amplitude, float cells, uint32_t seed) {
    return base - amplitude * fbm(x / kSW * cells, 0.5f, 4, seed);
}

// The land from x `from` to `to` (the whole picture unless told).
Path hills(float base, float amplitude, float cells, uint32_t seed, float from = kLeft,
           float to = kRight) {
    Path p;
    // The shape starts left of the picture and a pixel below it and closes the same way on the
    // right, so its straight sides and its bottom edge stay out of sight. For the default range
    // the outline runs from x -162 in steps of 4.
    p.moveTo({from - 2, kSH + 1});
    for (int x = static_cast<int>(from) - 2; x <= to + 4; x += 4)
        p.lineTo(
            {static_cast<float>(x), hillY(static_cast<float>(x), base, amplitude, cells, seed)});
    p.lineTo({to + 4.0f, kSH + 1});
    return p;
}

// Trees along the hills: over the middle and the strips, or (`width`, no strips) across a
// picture drawn without them.
Path forestOn(float base, float amplitude, float cells, uint32_t seed, int count, float minH,
              float maxH, int width = kSW, bool strips = true) {
    Path trees;
    auto tree = [&](float x, float h) {
        // The foot is put 4 below the outline so that no gap shows under a trunk on a slope.
        // Filled in the hill's own colour, tree and hill merge into one silhouette.
        trees.add(pine({x, hillY(x, base, amplitude, cells, seed) + 4}, h, h * 0.42f));
    };
    Rng rng(seed + 1);
    for (int k = 0; k < count; ++k) {
        // Trees may start 20 beyond either end, so the forest does not thin out at the edge. The x
        // is drawn before the height; swapping the two would rearrange every forest.
        float x = rng.uniform(-20, width + 20.0f), h = rng.uniform(minH, maxH);
        tree(x, h);
    }
    Rng side = sideRng(seed);
    for (int k = 0; strips && k < sideCount(count); ++k) {
        float x = sideX(side), h = side.uniform(minH, maxH);
        tree(x, h);
    }
    return trees;
}

void fog(Canvas& c, float y, float height, Rgba color, uint32_t seed) {
    // Passes the width of the strip left of x 0: 160 for a scene, 0 for the menu.
    fogBand(c, y, height, color, seed, -canvasLeft(c));
}

void mote(Canvas& c, Rng& rng, float x, Rgba color, float yMin, float yMax, float rMin,
          float rMax) {
    Vec2 p{x, rng.uniform(yMin, yMax)};
    softLight(c, p, rng.uniform(rMin, rMax), withAlpha(color, rng.uniform(0.5f, 0.95f)),
              Blend::Add);
}

// Drifting lights over the picture; `width` and no strips for a picture drawn without them.
void motes(Canvas& c, int count, Rgba color, uint32_t seed, float yMin, float yMax, float rMin = 2,
           float rMax = 6, int width = kSW, bool strips = true) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k)
        mote(c, rng, rng.uniform(10, width - 10.0f), color, yMin, yMax, rMin, rMax);
    Rng side = sideRng(seed);
    for (int k = 0; strips && k < sideCount(count); ++k)
        mote(c, side, sideX(side, 10), color, yMin, yMax, rMin, rMax);
}

// Darkens the corners like an old painting.
void vignette(Canvas& c, float strength = 0.65f) {
    Path all;
    all.rect(kLeft, 0, kWideW, kSH);
    // The centre is at (640, 324) and the radius is 960, so nothing darkens within 528 of it. With
    // the default strength a corner of the wide picture, about 893 away, gets 0.55 black, while a
    // corner of the 16:9 middle, about 753 away, gets 0.34.
    c.fill(all, Paint::radial({kSW / 2.0f, kSH * 0.45f}, kSW * 0.75f,
                              {{0.55f, rgb(0x000000, 0)}, {1, rgb(0x000000, strength)}}));
}

// The same for the menu's backdrop, drawn across its whole canvas.
void menuVignette(Canvas& c, float strength) {
    // Taken from the canvas and not from the scene constants, because the menu is drawn unshifted:
    // at 1600 wide the centre is x 800, the radius 1200, and the clear part reaches 660.
    const float w = static_cast<float>(c.width());
    Path all;
    all.rect(0, 0, w, kSH);
    c.fill(all, Paint::radial({w / 2.0f, kSH * 0.45f}, w * 0.75f,
                              {{0.55f, rgb(0x000000, 0)}, {1, rgb(0x000000, strength)}}));
}

void ground(Canvas& c, float base, float amplitude, Rgba color, uint32_t seed, Rgba rim) {
    // The land is painted alone on a layer so that rimLight works on its outline and not on the
    // sky already in the picture. The noise uses 3 cells here, so a caller that asks hillY for a
    // height on this ground must pass 3 as well.
    Canvas layer = layerLike(c);
    layer.fill(hills(base, amplitude, 3, seed), color);
    rimLight(layer, {0, -1}, 3, rim);
    c.draw(layer, 0, 0);
}

CharacterFrame still(const Pose& p, float wave = 1.0f) {
    CharacterFrame f = frameOf(p);
    // The argument replaces whatever wave the pose carried, so setting wave on a pose before
    // handing it over has no effect; it has to be passed here.
    f.pose.wave = wave;
    return f;
}

Character demon() {
    return boss6Look().character();
}
Pose demonStance() {
    return boss6Look().stance;
}

// ---- Part 1: the taking -------------------------------------------------------------------

// The katana lowered, hanging behind the hand.
Pose heroCalm() {
    Pose p = heroStancePose();
    p.frontArm = {12, 18, 0};
    p.weapon = -28;
    return p;
}

Pose heroLookingUp() {
    Pose p = heroStancePose();
    p.head = -22;
    p.lean = 2;
    return p;
}

// The land is laid in three depths, each nearer one darker, with fog between them. Part 3's last
// picture repeats this land with the same numbers, so a change to the shape here belongs there
// too.
void part1Together(Canvas& c) {
    sky(c, rgb(0x121834), rgb(0x3a4478), rgb(0x8a96c0));
    stars(c, 160, 1);
    moon(c, {930, 170}, 74, rgb(0xeef3ff), rgb(0x8a96c0));
    c.fill(hills(500, 150, 3, 2), rgb(0x5a6690));
    c.fill(forestOn(500, 150, 3, 2, 120, 18, 44), rgb(0x5a6690));
    fog(c, 500, 70, rgb(0xb0bce0, 0.35f), 3);
    c.fill(hills(600, 90, 2.5f, 4), rgb(0x2e3858));
    // A village far below with warm windows.
    Rng rng(5);
    for (int k = 0; k < 9; ++k) {
        // The height comes from the same numbers as the hill painted just above. With the 6 added,
        // the walls end 8 below the outline, so the houses sit in the slope, and their colour is
        // the hill's.
        float x = 140 + k * 26.0f + rng.uniform(-6, 6), y = hillY(x, 600, 90, 2.5f, 4) + 6;
        Path house;
        house.rect(x - 9, y - 14, 18, 16);
        house.polygon({{x - 12, y - 14}, {x, y - 24}, {x + 12, y - 14}});
        c.fill(house, rgb(0x2e3858));
        Path window;
        window.rect(x - 2.5f, y - 9, 5, 5);
        c.fill(window, rgb(0xffc870));
        softLight(c, {x, y - 7}, 10, rgb(0xffc870, 0.4f), Blend::Add);
    }
    fog(c, 620, 60, rgb(0xb0bce0, 0.3f), 6);
    ground(c, 690, 70, rgb(0x0c0e18), 7, rgb(0xc8d4ff, 0.35f));
    // The two of them on the hilltop, looking at each other.
    float gy = hillY(720, 690, 70, 3, 7) + 4;
    drawHeroLarge(c, heroCalm(), {690, gy}, 1.9f);
    drawLarge(c, girlCharacter(), still(girlStance()), {790, gy}, 1.9f, true);
    motes(c, 30, rgb(0x9dffd0), 8, 380, 680);
    vignette(c);
}

void part1DemonComes(Canvas& c) {
    sky(c, rgb(0x12040a), rgb(0x5a1216), rgb(0xb84a2a));
    fog(c, 140, 80, rgb(0x2a0808, 0.55f), 11);
    // The demon looms over the hills, filling the sky.
    CharacterFrame f = still(demonStance());
    f.pose.frontArm = {60, 50, 0};
    f.pose.backArm = {-30, 40, 0};
    f.wing = 1;
    // The pivot lies 180 below the bottom of the picture and the hills are painted afterwards, so
    // only the upper part of the demon rises over them. Drawing it after the hills would put it in
    // front of the land.
    drawLarge(c, demon(), f, {840, 900}, 2.8f, true);
    softLight(c, {700, 360}, 300, rgb(0xff4a1a, 0.18f), Blend::Add);
    c.fill(hills(560, 120, 3, 12), rgb(0x4a1a1a));
    fog(c, 580, 60, rgb(0xff6a3a, 0.25f), 13);
    ground(c, 690, 60, rgb(0x0c0506), 14, rgb(0xff9a6a, 0.4f));
    // Sampled at x 300, between the hero at 260 and the girl at 330, so both share one height on
    // the near ground.
    float gy = hillY(300, 690, 60, 3, 14) + 4;
    drawHeroLarge(c, heroLookingUp(), {260, gy}, 1.3f);
    Pose scared = girlStance();
    scared.head = -30;
    scared.lean = -10;
    scared.frontArm = {100, 40, 0};
    scared.backArm = {60, 60, 0};
    drawLarge(c, girlCharacter(), still(scared), {330, gy}, 1.3f);
    motes(c, 50, kFireCore, 15, 100, 700, 2, 4);
    vignette(c);
}

void part1Taken(Canvas& c) {
    sky(c, rgb(0x0e0408), rgb(0x4a1014), rgb(0x9a3a22));
    fog(c, 200, 80, rgb(0x2a0808, 0.5f), 21);
    // The demon rises away with the girl in its claw; the hero runs after her.
    CharacterFrame f = still(demonStance());
    f.pose.frontArm = {70, 20, 0};
    f.pose.backArm = {-40, 40, 0};
    f.pose.frontLeg = {40, 60, 0};
    f.pose.backLeg = {-30, 70, 0};
    // Poses that turn `grounded` off set hipY by hand next to it, here 40 up, and the two lines
    // belong together.
    f.pose.grounded = false;
    f.pose.hipY = -40;
    f.wing = 0.6f;
    Character d = demon();
    Vec2 pivot{930, 600};
    drawLarge(c, d, f, pivot, 1.6f, true);
    // The mirrored claw is at the mirror of the joint.
    Vec2 claw = placedJoint(d, f, {kSW - 1 - pivot.x, pivot.y}, 1.6f, &Joints::frontHand);
    // Mirrors the joint back. The pivot 930 goes in as 349; a joint found at 349 + d comes out as
    // 930 - d. The mirror axis cancels out, so its value does not matter as long as both lines use
    // the same one. The demon's pose, pivot and scale must also match the draw above, or the girl
    // drifts out of the claw.
    claw.x = kSW - 1 - claw.x;
    Pose held = girlStance();
    held.grounded = false;
    held.hipY = -40;
    held.lean = -10;
    held.head = 10;
    held.frontArm = {150, 20, 0};
    held.backArm = {120, 30, 0};
    held.frontLeg = {30, 40, 0};
    held.backLeg = {-20, 60, 0};
    // The pose is placed by its standing point, so the offset from the claw, 20 right and 40 down,
    // is tuned to this pose and the 1.5 scale. Drawn after the demon, she lies over its hand.
    drawLarge(c, girlCharacter(), still(held, 2), claw + Vec2{20, 40}, 1.5f, false);
    softLight(c, claw, 80, rgb(0xff6a2a, 0.25f), Blend::Add);
    c.fill(hills(600, 90, 3, 22), rgb(0x3a1214));
    ground(c, 700, 50, rgb(0x0a0405), 23, rgb(0xff9a6a, 0.4f));
    Pose run = heroRunPose(0.8f);
    run.frontArm = {100, 10, 0};  // reaching after her
    drawHeroLarge(c, run, {330, hillY(330, 700, 50, 3, 23) + 4}, 1.8f);
    motes(c, 60, kFireCore, 24, 100, 700, 2, 4);
    vignette(c);
}

void part1Alone(Canvas& c) {
    sky(c, rgb(0x080608), rgb(0x2a1418), rgb(0x5a2a26));
    fog(c, 420, 90, rgb(0x3a2424, 0.5f), 31);
    // Burnt trees, the hero on his knees, and a single soul hovering before him.
    Path trees;
    Rng rng(32);
    for (int k = 0; k < 9; ++k) {
        float x = rng.uniform(0, kSW), h = rng.uniform(140, 260);
        trees.add(deadTree({x, 600}, h, 8, 40 + k));
    }
    // One more on each side, at the strips' middle give or take a little.
    Rng side = sideRng(32);
    // Nine trees would give sideCount 2 as well (2.25 rounded), but two free draws could both fall
    // into one strip. Placing them around x -80 and 1360 gives each strip its own.
    for (int k = 0; k < 2; ++k) {
        float x = (k == 0 ? kLeft + kPad / 2 : kSW + kPad / 2) + side.uniform(-40, 40);
        trees.add(deadTree({x, 600}, side.uniform(150, 240), 8, 60 + k));
    }
    c.fill(trees, rgb(0x1a1012));
    ground(c, 640, 40, rgb(0x080506), 33, rgb(0xff8a5a, 0.3f));
    Pose kneel = heroStancePose();
    kneel.lean = 24;
    kneel.head = 26;
    kneel.frontLeg = {80, 95, 0};
    kneel.backLeg = {10, 120, -40};
    kneel.frontArm = {20, 20, 0};
    kneel.backArm = {-10, 20, 0};
    kneel.weapon = 60;
    kneel.wind = -70;
    drawHeroLarge(c, kneel, {600, 650}, 2.6f);
    Vec2 soul{760, 430};
    softLight(c, soul, 90, withAlpha(kSoul, 0.45f), Blend::Add);
    // A small, nearly white core over the wide blue halo makes the light read as a source; both
    // are added to the picture, so it brightens what is behind.
    softLight(c, soul, 22, rgb(0xffffff, 0.95f), Blend::Add);
    motes(c, 60, rgb(0xa8a0a0), 34, 60, 700, 1, 3);
    motes(c, 14, kFireCore, 35, 500, 700, 2, 4);
    vignette(c, 0.75f);
}

void part1Resolve(Canvas& c) {
    sky(c, rgb(0x060a1a), rgb(0x1a2a4a), rgb(0x3a5a7a));
    moon(c, {330, 200}, 120, rgb(0xe8f0ff), rgb(0x3a5a7a));
    fog(c, 380, 100, rgb(0x2a3a5a, 0.5f), 41);
    // Close up: the katana raised, scarf streaming, eyes lit.
    Pose raise = heroStancePose();
    raise.lean = -2;
    raise.head = -6;
    raise.frontArm = {150, 30, 0};
    raise.backArm = {-20, 60, 0};
    raise.weapon = 175;
    raise.wind = 20;
    raise.wave = 2;
    // The standing point is 320 below the picture's bottom edge, so the frame cuts the figure off
    // and no ground has to be painted.
    drawHeroLarge(c, raise, {700, 1040}, 5.5f);
    motes(c, 40, rgb(0x9ff6ff), 42, 60, 700, 2, 5);
    vignette(c);
}

void part1Road(Canvas& c) {
    // Six worlds laid out to the horizon, each further one paler: forest, graveyard,
    // catacombs, frozen peaks, the fortress and, far away, the throne under a black sun.
    sky(c, rgb(0x140a1e), rgb(0x4a3a5a), rgb(0xa88a8a));
    Vec2 sun{1020, 150};
    softLight(c, sun, 200, rgb(0xff3a2a, 0.3f), Blend::Normal);
    Path corona;
    corona.star(sun, 24, 58, 44, 7);
    // The gold stop is at 0.7 of 60, which is 42, the radius of the dark disc painted next. So the
    // corona starts bright at the disc's edge and is fully clear just past its points at 58.
    c.fill(corona, Paint::radial(sun, 60, {{0.7f, rgb(0xffd080)}, {1, rgb(0xff3a1a, 0)}}));
    Path disc;
    disc.circle(sun, 42);
    c.fill(disc, rgb(0x100408));
    const Rgba bands[6] = {rgb(0x8a6070), rgb(0x7a5a6e), rgb(0x70708a),
                           rgb(0x5a6a74), rgb(0x4a4a6a), rgb(0x2e3450)};
    // Runs from the farthest land to the nearest. Bases go from 330 down to 640 in steps of 62
    // while the amplitude shrinks from 70 to 40. A landmark is painted right after its own band
    // and before the next, so nearer hills and fog can cover its foot. The last band is hills
    // only.
    for (int k = 0; k < 6; ++k) {
        float base = 330 + k * 62.0f;
        c.fill(hills(base, 70 - k * 6.0f, 4 + k, 50 + k), bands[k]);
        if (k == 0) {
            Path throne;
            throne.polygon({{992, base},
                            {1000, base - 60},
                            {1008, base - 120},
                            {1020, base - 140},
                            {1032, base - 120},
                            {1040, base - 60},
                            {1048, base}});
            throne.add(horn({1006, base - 118}, -120, 40, 8, 40));
            throne.add(horn({1034, base - 118}, -60, 40, 8, -40));
            c.fill(throne, bands[0]);
        } else if (k == 1) {
            Path towers, windows;
            for (int t = 0; t < 4; ++t) {
                // Repeats the band's own formula for amplitude, cells and seed. Whoever changes
                // the hills call at the top of the loop has to change this and the stones below
                // with it.
                float x = 760 + t * 40.0f, y = hillY(x, base, 70 - k * 6.0f, 4 + k, 50 + k) + 4;
                towers.rect(x - 7, y - 60 - t % 2 * 20, 14, 62);
                towers.polygon({{x - 10, y - 60 - t % 2 * 20},
                                {x, y - 84 - t % 2 * 20},
                                {x + 10, y - 60 - t % 2 * 20}});
                windows.rect(x - 2, y - 40, 4, 6);
            }
            c.fill(towers, bands[1]);
            c.fill(windows, rgb(0xffa040, 0.8f));
        } else if (k == 2) {
            Path peaks;
            for (int t = 0; t < 5; ++t) {
                float x = 200 + t * 110.0f;
                peaks.polygon({{x - 80, base}, {x, base - 110 - (t % 2) * 30.0f}, {x + 80, base}});
            }
            c.fill(peaks, bands[2]);
            Path snow;
            for (int t = 0; t < 5; ++t) {
                // The same x and top as for the peaks above, kept in step by hand so that each cap
                // sits on its summit. The fourth point, at top + 22, notches the lower edge of the
                // snow upwards.
                float x = 200 + t * 110.0f, top = base - 110 - (t % 2) * 30.0f;
                snow.polygon({{x - 22, top + 30}, {x, top}, {x + 22, top + 30}, {x, top + 22}});
            }
            c.fill(snow, rgb(0xe8f0ff, 0.9f));
        } else if (k == 3) {
            softLight(c, {640, base - 10}, 60, rgb(0x9dff5a, 0.3f), Blend::Add);
        } else if (k == 4) {
            Path stones;
            // Starts at -2 so that the row covers the strips: x runs from -90 to 1440.
            for (int t = -2; t < 17; ++t) {
                float x = 80 + t * 85.0f, y = hillY(x, base, 70 - k * 6.0f, 4 + k, 50 + k) + 4;
                stones.roundRect(x - 6, y - 16, 12, 18, 5);
            }
            c.fill(stones, bands[4]);
        }
        fog(c, base + 4, 26, withAlpha(mix(bands[k], rgb(0xffffff), 0.3f), 0.3f), 60 + k);
    }
    // The near forest and the hero on a cliff at the left, looking out.
    Path cliff;
    cliff.polygon({{kLeft - 2, kSH},
                   {kLeft - 2, 548},
                   {-96, 530},
                   {-2, 520},
                   {120, 500},
                   {250, 520},
                   {330, 560},
                   {360, kSH}});
    c.fill(cliff, rgb(0x0a0c16));
    c.fill(forestOn(700, 40, 3, 70, 40, 60, 120), rgb(0x0e1222));
    // The cliff's edge falls from 500 at x 120 to 520 at x 250, which is about 512 at x 200, so
    // the height of 510 is set by hand to match the polygon. Moving the hero or the cliff means
    // working it out again.
    drawHeroLarge(c, heroStancePose(), {200, 510}, 1.5f);
    vignette(c);
}

// ---- Part 2: the throne -------------------------------------------------------------------

void throneHall(Canvas& c, uint32_t seed) {
    sky(c, rgb(0x0a0308), rgb(0x3a0c1c), rgb(0x6a1a26));
    // Pillars with braziers on both sides.
    for (float x : {-60.0f, 120.0f, 300.0f, 980.0f, 1160.0f, 1340.0f}) {
        Path pillar;
        pillar.rect(x - 34, 200, 68, kSH);
        pillar.rect(x - 46, 186, 92, 18);
        c.fill(pillar, rgb(0x1a0a12));
        // x * 0.01 hands every brazier a different value, from -0.6 to 13.4, so that the flames
        // are not copies of each other.
        drawFlame(c, {x, 186}, 60, 90, x * 0.01f, kFire, kFireCore, 0.85f);
        softLight(c, {x, 150}, 120, withAlpha(kFire, 0.25f), Blend::Add);
    }
    fog(c, 620, 80, rgb(0x5a1a2a, 0.35f), seed);
}

Pose demonSeated() {
    Pose p = demonStance();
    p.grounded = false;
    p.hipY = -60;
    p.lean = -4;
    p.head = 8;
    p.frontLeg = {90, 90, 0};
    p.backLeg = {80, 85, 0};
    p.frontArm = {40, 50, 0};
    p.backArm = {30, 50, 0};
    return p;
}

void part2Throne(Canvas& c) {
    throneHall(c, 101);
    // The throne itself: a towering seat of black stone with horns.
    Path throne;
    throne.polygon(
        {{460, kSH}, {460, 300}, {520, 200}, {640, 150}, {760, 200}, {820, 300}, {820, kSH}});
    throne.add(horn({500, 230}, -120, 160, 30, 50));
    throne.add(horn({780, 230}, -60, 160, 30, -50));
    throne.rect(400, 520, 480, 40);
    c.fill(throne, rgb(0x140810));
    softLight(c, {640, 300}, 200, rgb(0xff3a2a, 0.15f), Blend::Add);
    CharacterFrame f = still(demonSeated());
    f.wing = -0.5f;
    // Drawn between the throne and the steps: the throne is behind the demon, and the steps
    // painted next cover whatever reaches below y 560, which lets it seem seated.
    drawLarge(c, demon(), f, {640, 690}, 1.4f, true);
    Path steps;
    for (int k = 0; k < 4; ++k)
        steps.rect(360 - k * 40.0f, 560 + k * 40.0f, 560 + k * 80.0f, 40);
    c.fill(steps, rgb(0x0e060a));
    drawHeroLarge(c, heroLookingUp(), {200, kSH - 16.0f}, 1.3f);
    motes(c, 40, kFireCore, 102, 100, 700, 2, 4);
    vignette(c);
}

// `top` is the point the cage hangs from, and the floor lies `h` below it. Callers stand the girl
// at top.y + h, so the two heights have to change together.
void cage(Canvas& c, Vec2 top, float w, float h, bool open) {
    Path iron;
    // Links are 14 tall and 14 apart, so they touch. The loop runs on until the chain has left the
    // picture: for a top at 170 the last link is centred at y -8.
    for (float y = -10; y > -top.y - 20; y -= 14)
        iron.ellipse({top.x, top.y + y}, 4, 7);
    iron.polygon({{top.x - w / 2, top.y + 20}, {top.x, top.y - 6}, {top.x + w / 2, top.y + 20}});
    iron.rect(top.x - w / 2, top.y + 16, w, 6);
    iron.rect(top.x - w / 2, top.y + h, w, 8);
    int bars = 7;
    for (int k = 0; k < bars; ++k) {
        if (open && (k == 2 || k == 3))
            continue;
        // The bar's own width of 5 comes off before dividing, so the seventh bar ends flush with
        // the right side. At a width of 220 the bars stand about 35.8 apart. They end 4 below the
        // floor's upper edge and so join it without a gap.
        iron.rect(top.x - w / 2 + k * (w - 5) / (bars - 1), top.y + 16, 5, h - 12);
    }
    if (open) {
        // The broken bars bent outwards.
        float x = top.x - w / 2 + 2 * (w - 5) / (bars - 1);
        iron.stroke({{x, top.y + h}, {x - 20, top.y + h - 40}, {x - 44, top.y + h - 56}}, {5.0f});
        iron.stroke({{x + 30, top.y + 22}, {x + 46, top.y + 60}, {x + 70, top.y + 70}}, {5.0f});
    }
    Canvas layer = layerLike(c);
    layer.fill(iron, rgb(0x1a1014));
    rimLight(layer, {-0.5f, -0.85f}, 3, rgb(0xff8a6a, 0.7f));
    c.draw(layer, 0, 0);
}

void part2Captive(Canvas& c) {
    throneHall(c, 111);
    Vec2 top{640, 170};
    softLight(c, top + Vec2{0, 170}, 160, withAlpha(kSoul, 0.3f), Blend::Add);
    Pose hold = girlStance();
    hold.frontArm = {100, 70, 0};
    hold.backArm = {90, 80, 0};
    hold.head = 6;
    drawLarge(c, girlCharacter(), still(hold), top + Vec2{0, 330}, 2.4f);
    // After the girl, so that the bars pass in front of her.
    cage(c, top, 220, 330, false);
    motes(c, 30, kSoul, 112, 200, 560, 2, 5);
    motes(c, 30, kFireCore, 113, 100, 700, 2, 4);
    vignette(c);
}

void part2Rises(Canvas& c) {
    sky(c, rgb(0x0a0308), rgb(0x4a0c1a), rgb(0x9a2a22));
    Vec2 sun{640, 180};
    Path corona;
    corona.star(sun, 28, 150, 112, 3);
    // Built like the black sun over the road: gold ends at 105, just under the dark disc of 108,
    // and the glow is gone at 150 where the points end.
    c.fill(corona, Paint::radial(sun, 150, {{0.7f, rgb(0xffd080)}, {1, rgb(0xff3a1a, 0)}}));
    Path disc;
    disc.circle(sun, 108);
    c.fill(disc, rgb(0x0a0306));
    CharacterFrame f = still(demonStance());
    f.pose.lean = -8;
    f.pose.head = 14;
    f.pose.frontArm = {150, 40, 0};
    f.pose.backArm = {140, 50, 0};
    f.wing = 1;
    f.spell = 1;
    drawLarge(c, demon(), f, {640, 780}, 1.9f);
    Rng rng(121);
    // The flames start 10 below the picture and come after the demon, so they hide its feet, whose
    // own standing point is 60 below the edge.
    for (int k = 0; k < 10; ++k)
        drawFlame(c, {rng.uniform(0, kSW), kSH + 10.0f}, 90, rng.uniform(120, 260), k * 1.3f, kFire,
                  kFireCore, 0.7f);
    Rng side = sideRng(121);
    for (int k = 0; k < 4; ++k)
        drawFlame(c, {sideX(side), kSH + 10.0f}, 90, side.uniform(120, 260), k * 1.7f + 0.4f, kFire,
                  kFireCore, 0.7f);
    motes(c, 80, kFireCore, 122, 60, 700, 2, 5);
    vignette(c);
}

void part2FaceOff(Canvas& c) {
    sky(c, rgb(0x0a0610), rgb(0x2a0e22), rgb(0x5a1a2a));
    // Cold light on the hero's side, fire on the demon's.
    softLight(c, {250, 400}, 420, withAlpha(kCyan, 0.18f), Blend::Add);
    softLight(c, {1030, 380}, 460, withAlpha(kFire, 0.22f), Blend::Add);
    ground(c, 660, 20, rgb(0x08050a), 131, rgb(0xffa0a0, 0.3f));
    Pose guard = heroStancePose();
    guard.lean = 14;
    guard.frontArm = {80, 20, 0};
    guard.weapon = 100;
    guard.wind = -20;
    drawHeroLarge(c, guard, {380, 664}, 2.6f);
    CharacterFrame f = still(demonStance());
    f.pose.lean = 14;
    f.pose.frontArm = {80, 30, 0};
    f.pose.backArm = {40, 50, 0};
    f.wing = 0.8f;
    f.spell = 1;
    drawLarge(c, demon(), f, {940, 670}, 1.9f, true);
    // Sparks where their glares meet.
    motes(c, 40, rgb(0xffffff), 132, 260, 520, 1, 3);
    vignette(c);
}

// ---- Part 3: the end ----------------------------------------------------------------------

void part3Strike(Canvas& c) {
    sky(c, rgb(0x08040c), rgb(0x2a0a1e), rgb(0x4a1424));
    CharacterFrame f = still(demonStance());
    f.pose.lean = -24;
    f.pose.head = 24;
    f.pose.frontArm = {130, 30, 0};
    f.pose.backArm = {-70, 30, 0};
    f.wing = 1;
    drawLarge(c, demon(), f, {900, 690}, 1.5f, true);
    // The great cut of light across the demon.
    Canvas glow = layerLike(c);
    Path slash = crescent({760, 60}, 420, 70, 35, 150);
    // The gradient shares the crescent's centre and radius, so its stops follow the blade of
    // light: clear up to 252, cyan at 357 and white at the outer edge of 420. Moving the slash
    // means changing both.
    glow.fill(slash, Paint::radial({760, 60}, 420,
                                   {{0.6f, withAlpha(kCyan, 0)},
                                    {0.85f, withAlpha(kCyan, 0.7f)},
                                    {1, rgb(0xffffff)}}));
    c.draw(glow, 0, 0);
    // The layer is used twice, first as the sharp cut itself and then as the source of a halo.
    // Hence it is painted apart and not straight onto the picture. The hero comes later and stays
    // in front of the light.
    addGlow(c, glow, 16, 1.0f);
    Pose cut = heroStancePose();
    cut.grounded = false;
    cut.hipY = -110;
    cut.lean = 30;
    cut.head = -14;
    cut.frontArm = {95, 0, 0};
    cut.backArm = {-50, 30, 0};
    cut.frontLeg = {70, 110, 0};
    cut.backLeg = {-30, 40, 0};
    // This is -268, a full turn less than 92.
    cut.weapon = 92 - 360;
    cut.wind = 10;
    drawHeroLarge(c, cut, {470, 690}, 2.5f);
    motes(c, 60, rgb(0xc8fbff), 141, 150, 650, 1, 4);
    vignette(c);
}

void part3DemonFalls(Canvas& c) {
    sky(c, rgb(0x100610), rgb(0x3a1422), rgb(0x8a3a2a));
    Vec2 sun{900, 170};
    Path broken;
    // Only 130 of the 360 degrees of the ring are drawn, from radius 60 to 80. The dark disc has
    // radius 60, so it meets the ring's inner edge.
    broken.arcBand(sun, 60, 80, 200, 330);
    c.fill(broken, rgb(0xffd080, 0.7f));
    Path disc;
    disc.circle(sun, 60);
    c.fill(disc, rgb(0x1a0810, 0.9f));
    CharacterFrame f = still(demonStance());
    f.pose.frontLeg = {80, 100, 0};
    f.pose.backLeg = {10, 120, -30};
    f.pose.lean = 30;
    f.pose.head = 30;
    f.pose.frontArm = {20, 20, 0};
    f.pose.backArm = {10, 20, 0};
    f.wing = -1;
    f.eyes = 0.3f;
    f.fade = 0.75f;
    drawLarge(c, demon(), f, {760, 680}, 1.5f, true);
    // It crumbles into ash and embers drifting up.
    motes(c, 160, kFireCore, 151, 150, 680, 1.5f, 4.5f);
    motes(c, 120, rgb(0x5a4a4a), 152, 100, 680, 2, 5);
    // Painted after the demon and the ash, so the land covers their lower ends, while the hero
    // drawn next stands in front of it.
    ground(c, 690, 20, rgb(0x0a0508), 153, rgb(0xffa080, 0.3f));
    drawHeroLarge(c, heroStancePose(), {300, 694}, 1.7f);
    vignette(c);
}

void part3Freed(Canvas& c) {
    throneHall(c, 161);
    Vec2 top{700, 170};
    // Souls the demon hoarded stream out into the air.
    Rng rng(162);
    for (int k = 0; k < 40; ++k) {
        // The souls spread 400 to either side of the cage, x 300 to 1100. Each is a blue halo with
        // a white core at the same point, so the position has to be drawn once and reused.
        Vec2 p{top.x + rng.uniform(-400, 400), rng.uniform(40, 520)};
        softLight(c, p, rng.uniform(10, 24), withAlpha(kSoul, 0.5f), Blend::Add);
        softLight(c, p, rng.uniform(3, 6), rgb(0xffffff, 0.9f), Blend::Add);
    }
    // Before the girl this time, the reverse of the captive picture, so that she appears in front
    // of the bars. Her height of 500 is still the level of the cage floor, 170 + 330.
    cage(c, top, 220, 330, true);
    Pose step = girlStance();
    step.frontLeg = {30, 20, 0};
    step.backLeg = {-20, 10, 0};
    step.frontArm = {70, 20, 0};
    step.head = 4;
    drawLarge(c, girlCharacter(), still(step, 2), {610, 500}, 2.0f, true);
    Pose reach = heroStancePose();
    reach.frontArm = {85, 10, 0};
    reach.backArm = {-20, 40, 0};
    reach.weapon = 200;
    drawHeroLarge(c, reach, {360, 700}, 2.2f);
    vignette(c);
}

void part3Reunion(Canvas& c) {
    sky(c, rgb(0x1a1230), rgb(0x6a4a6a), rgb(0xd89a7a));
    softLight(c, {640, 380}, 380, rgb(0xffd0a0, 0.3f), Blend::Add);
    ground(c, 690, 20, rgb(0x0c0a14), 171, rgb(0xffd0b0, 0.4f));
    Pose embrace = heroStancePose();
    embrace.lean = 10;
    embrace.head = -2;
    embrace.frontArm = {70, 60, 0};
    embrace.backArm = {60, 70, 0};
    embrace.weapon = -20;
    embrace.wind = -30;
    drawHeroLarge(c, embrace, {580, 694}, 3.0f);
    Pose hug = girlStance();
    hug.lean = 10;
    hug.head = 8;
    hug.frontArm = {80, 60, 0};
    hug.backArm = {70, 70, 0};
    // Drawn over the hero, so her arms lie in front of him. The distance of 110 between the two is
    // tuned to these poses at scale 3; another scale would open the embrace or push them into each
    // other.
    drawLarge(c, girlCharacter(), still(hug), {690, 694}, 3.0f, true);
    motes(c, 50, kSoul, 172, 100, 650, 2, 6);
    motes(c, 30, rgb(0xffd0a0), 173, 100, 650, 2, 5);
    vignette(c, 0.55f);
}

void part3Dawn(Canvas& c) {
    sky(c, rgb(0x2a1a3a), rgb(0xa05a5a), rgb(0xffc080));
    // The sun comes up where the black sun was.
    softLight(c, {640, 520}, 360, rgb(0xffe0a0, 0.55f), Blend::Normal);
    Path sun;
    sun.circle({640, 520}, 80);
    c.fill(sun, rgb(0xfff0c8));
    // The sun's disc reaches from y 440 to 600, and the hills painted after it hide what lies
    // below their outline, which makes it a rising sun.
    c.fill(hills(560, 90, 3, 181), rgb(0xb07a6a));
    fog(c, 570, 60, rgb(0xffd0a0, 0.35f), 182);
    c.fill(hills(620, 70, 4, 183), rgb(0x6a4a5a));
    ground(c, 690, 40, rgb(0x1a1020), 184, rgb(0xffe0b0, 0.5f));
    // The two of them walking away, hand in hand.
    float gy = hillY(560, 690, 40, 3, 184) + 4;
    drawHeroLarge(c, heroRunPose(0.3f), {540, gy}, 1.4f, false);
    Pose walk = girlStance();
    walk.frontLeg = {20, 14, 0};
    walk.backLeg = {-16, 10, 0};
    drawLarge(c, girlCharacter(), still(walk), {600, gy}, 1.4f, false);
    vignette(c, 0.5f);
}

void part3Home(Canvas& c) {
    sky(c, rgb(0x2a3a6a), rgb(0x8a7a9a), rgb(0xffc89a));
    softLight(c, {980, 560}, 300, rgb(0xffe0b0, 0.4f), Blend::Normal);
    // Land, forest and fog repeat the shapes and seeds of the first opening picture with warmer
    // colours, so the end returns to the same hilltop. The village, the stars and the moon are
    // left out.
    c.fill(hills(500, 150, 3, 2), rgb(0x8a8aa8));
    c.fill(forestOn(500, 150, 3, 2, 120, 18, 44), rgb(0x8a8aa8));
    fog(c, 500, 70, rgb(0xffe0d0, 0.35f), 3);
    c.fill(hills(600, 90, 2.5f, 4), rgb(0x4a4a6a));
    fog(c, 620, 60, rgb(0xffe0d0, 0.3f), 6);
    ground(c, 690, 70, rgb(0x141222), 7, rgb(0xffe0c0, 0.45f));
    float gy = hillY(720, 690, 70, 3, 7) + 4;
    Pose calm = heroCalm();
    calm.wind = -70;
    drawHeroLarge(c, calm, {700, gy}, 1.9f);
    Pose lean = girlStance();
    lean.head = -10;
    lean.lean = 6;
    drawLarge(c, girlCharacter(), still(lean), {770, gy}, 1.9f);
    // Freed souls rising into the morning.
    motes(c, 50, kSoul, 191, 60, 560, 3, 8);
    vignette(c, 0.45f);
}

// The main menu's backdrop: the hero on a crag under the moon, the road to the throne below.
// The top middle stays quiet for the title.
void menuBackground(Canvas& c) {
    // Composed for 16:9 and drawn as wide as the canvas: the scene keeps to the middle.
    const int w = c.width();
    // Half of what the canvas has beyond 1280, so 160 at 1600 wide. This canvas has no shift, so
    // everything composed for the middle adds dx to its x, while sky, land, forest and lights run
    // from 0 to the full width.
    const float dx = (w - kSW) / 2.0f;
    sky(c, rgb(0x0a0e24), rgb(0x2a3264), rgb(0x7a7aa8));
    stars(c, 250, 201, 0.75f, w, false);
    moon(c, {1040 + dx, 190}, 96, rgb(0xeef3ff), rgb(0x7a7aa8));
    Path throne;
    throne.polygon(
        {{400 + dx, 470}, {410 + dx, 400}, {424 + dx, 380}, {438 + dx, 400}, {448 + dx, 470}});
    throne.add(horn({412 + dx, 400}, -120, 30, 6, 40));
    throne.add(horn({436 + dx, 400}, -60, 30, 6, -40));
    c.fill(hills(480, 80, 4, 202, 0, w), rgb(0x5a5a86));
    // The same colour as the far hills and drawn after them, so the throne grows out of their
    // outline; the red light is then the only thing that marks it.
    c.fill(throne, rgb(0x5a5a86));
    softLight(c, {424 + dx, 380}, 30, rgb(0xff4a2a, 0.4f), Blend::Add);
    fog(c, 480, 60, rgb(0xb8b8e0, 0.3f), 203);
    c.fill(hills(560, 90, 3, 204, 0, w), rgb(0x34386a));
    c.fill(forestOn(560, 90, 3, 204, 112, 30, 70, w, false), rgb(0x34386a));
    fog(c, 590, 60, rgb(0xb8b8e0, 0.3f), 205);
    Path crag;
    crag.polygon({{760 + dx, kSH + 2.0f},
                  {800 + dx, 560},
                  {880 + dx, 530},
                  {980 + dx, 520},
                  {1060 + dx, 540},
                  {1120 + dx, 600},
                  {1180 + dx, kSH + 2.0f}});
    c.fill(hills(680, 60, 3, 206, 0, w), rgb(0x0c0e1c));
    // The crag gets a layer of its own so that the rim follows the rock only and leaves the near
    // hills, which have the same colour, without one. Its bottom corners lie 2 below the picture,
    // out of sight.
    Canvas rock = layerLike(c);
    rock.fill(crag, rgb(0x0c0e1c));
    rimLight(rock, {0.3f, -1}, 3, rgb(0xc8d4ff, 0.45f));
    c.draw(rock, 0, 0);
    Pose look = heroStancePose();
    look.wind = -40;
    look.wave = 2;
    // The crag's upper edge is at 522 for x 960, between its corners at 880 and 980, so the feet
    // at 524 sink in slightly. This height does not follow the polygon by itself.
    drawHeroLarge(c, look, {960 + dx, 524}, 2.1f, true);
    motes(c, 50, kSoul, 207, 300, 700, 2, 6, w, false);
    menuVignette(c, 0.6f);
}

// Wraps a drawing function in a recipe that paints only when it is run. The function pointer is
// captured by value, so it stays valid after this call has returned.
Recipe wideScene(const std::string& group, const std::string& name, void (*draw)(Canvas&)) {
    return {group, name, [draw] {
                return drawFrames(kWideW, kSH, 1, kWideW / 2, kSH / 2, [&](Canvas& c, int) {
                    // Puts the scene's x 0 at pixel 160 before anything is drawn. The sky, the fog
                    // and the layers read this shift back from the canvas, so it has to come
                    // first.
                    c.setTransform(Affine::translation(kPad, 0));
                    draw(c);
                });
            }};
}

Recipe scene(const std::string& name, void (*draw)(Canvas&)) {
    return wideScene("story", name, draw);
}

}  // namespace

void addStoryRecipes(std::vector<Recipe>& out) {
    out.push_back(scene("opening_1", part1Together));
    out.push_back(scene("opening_2", part1DemonComes));
    out.push_back(scene("opening_3", part1Taken));
    out.push_back(scene("opening_4", part1Alone));
    out.push_back(scene("opening_5", part1Resolve));
    out.push_back(scene("opening_6", part1Road));
    out.push_back(scene("throne_1", part2Throne));
    out.push_back(scene("throne_2", part2Captive));
    out.push_back(scene("throne_3", part2Rises));
    out.push_back(scene("throne_4", part2FaceOff));
    out.push_back(scene("ending_1", part3Strike));
    out.push_back(scene("ending_2", part3DemonFalls));
    out.push_back(scene("ending_3", part3Freed));
    out.push_back(scene("ending_4", part3Reunion));
    out.push_back(scene("ending_5", part3Dawn));
    out.push_back(scene("ending_6", part3Home));
    // Not made through wideScene: menuBackground adds the 160 itself, and with the shift as well
    // the scene would move right twice.
    Recipe menu{"ui", "menu_bg", [] {
                    return drawFrames(kWideW, kSH, 1, kWideW / 2, kSH / 2,
                                      [](Canvas& c, int) { menuBackground(c); });
                }};
    // Set on this recipe alone; the story scenes keep what Recipe gives by default. It must be set
    // before the push, which stores a copy.
    menu.levels = 64;
    out.push_back(menu);
}

}  // namespace artgen
