// World 4, the frozen peaks: an aurora over snow-capped ranges, snowy pine forests and falling
// snow.
#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipes/backdrop.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// A jagged mountain range: sharp peaks every `cells` of the layer.
Path peaks(float base, float amplitude, int cells, uint32_t seed) {
    Path p;
    p.moveTo({0, kH + 1});
    Rng rng(seed);
    float step = static_cast<float>(kW) / cells;
    // All heights are drawn before the outline is built, so that the last step can reuse the first
    // one. With 7 cells, k = 7 reads heights[0], and the summit at the right edge matches the one
    // at the left. There must be at least one cell, as both the step and the remainder divide by
    // it.
    std::vector<float> heights(cells);
    for (auto& h : heights)
        h = amplitude * rng.uniform(0.45f, 1.0f);
    for (int k = 0; k <= cells; ++k) {
        float x = k * step, h = heights[k % cells];
        // The valley is at most 0.35 of the amplitude and the lowest summit 0.45, so the range
        // dips after each peak. Summits of 100 and then 200 give points 100, 72, 70 and 120 above
        // the base before the climb to 200.
        float valley = heights[(k + 1) % cells] * 0.35f;
        p.lineTo({x, base - h});
        p.lineTo({x + step * 0.3f, base - h * 0.72f});
        p.lineTo({x + step * 0.55f, base - valley});
        p.lineTo({x + step * 0.8f, base - (h + heights[(k + 1) % cells]) * 0.4f});
    }
    p.lineTo({kW, kH + 1});
    return p;
}

// Mountains of `rock` with snow on their upper parts.
void snowyRange(Canvas& c, const Path& range, Rgba rock, Rgba snow, float top, float snowLine) {
    // The range gets a canvas of its own because Atop paints only where something is already
    // drawn. Straight on the layer, the snow would also cover the sky behind the mountains.
    Canvas layer(c.width(), c.height());
    layer.fill(range, rock);
    Path cap;
    cap.rect(0, 0, kW, snowLine);
    // Snow is full at top, 0.85 opaque at 70 percent of the way down and gone at snowLine. Callers
    // set top at or near the highest possible summit: a base of 380 with amplitude 210 reaches y
    // 170.
    layer.fill(cap,
               Paint::linear({0, top}, {0, snowLine},
                             {{0, snow}, {0.7f, withAlpha(snow, 0.85f)}, {1, withAlpha(snow, 0)}}),
               Blend::Atop);
    c.draw(layer, 0, 0);
}

void aurora(Canvas& c, float y, float amplitude, Rgba color, float phase) {
    Canvas glow(c.width(), c.height());
    for (int x = 0; x < kW; x += 3) {
        // One turn of t spans the layer, and the sines below multiply it by whole numbers only.
        // The curtain then ends at the height where it began; a fractional factor would leave a
        // step at the seam.
        float t = x / static_cast<float>(kW) * 2 * kPi;
        float cy = y + amplitude * std::sin(t * 2 + phase) +
                   amplitude * 0.4f * std::sin(t * 5 + phase * 2);
        float h = 60 + 30 * std::sin(t * 3 + phase);
        Path streak;
        // Streaks are 3.2 wide but 3 apart, so neighbours overlap slightly and leave no gaps.
        streak.rect(static_cast<float>(x), cy - h, 3.2f, h);
        glow.fill(streak, Paint::linear({0, cy}, {0, cy - h},
                                        {{0, withAlpha(color, 0.5f)}, {1, withAlpha(color, 0)}}));
    }
    // Blurring the separate canvas melts the streaks together without softening the sky and stars
    // already on the layer.
    blur(glow, 4);
    c.draw(glow, 0, 0, 1.0f, Blend::Add);
}

void drawFar(Canvas& c) {
    Path sky;
    sky.rect(0, 0, kW, kH);
    c.fill(sky, Paint::linear({0, 0}, {0, kH * 0.8f},
                              {{0, rgb(0x0a1430)}, {0.6f, rgb(0x3a5a8a)}, {1, rgb(0xa8c4e0)}}));
    Rng rng(401);
    Path stars;
    for (int k = 0; k < 120; ++k)
        stars.circle({rng.uniform(2, kW - 2), rng.uniform(0, kH * 0.45f)}, rng.uniform(0.5f, 1.4f));
    c.fill(stars, rgb(0xffffff, 0.75f));
    aurora(c, 150, 30, rgb(0x4affb0), 0.4f);
    aurora(c, 120, 24, rgb(0x8a6aff), 2.1f);
    snowyRange(c, peaks(380, 210, 7, 402), rgb(0x7088aa), rgb(0xeef6ff), 170, 300);
    fogBand(c, 390, 60, rgb(0xc8dcf0, 0.35f), 403);
    snowyRange(c, peaks(450, 120, 11, 404), rgb(0x5a7094), rgb(0xe0ecfa), 320, 400);
    fogBand(c, 470, 50, rgb(0xc8dcf0, 0.35f), 405);
}

// A pine weighed with snow: dark tiers, each with a white load on top.
void snowyPine(Path& dark, Path& snow, Vec2 base, float height, float width) {
    const int tiers = 5;
    for (int k = 0; k < tiers; ++k) {
        float t0 = static_cast<float>(k) / tiers, t1 = static_cast<float>(k + 1) / tiers;
        float w = width * (1 - t0 * 0.75f);
        // Tiers overlap, because each top rises 0.12 of the height beyond the next tier's foot. In
        // a tree 100 high the first tier spans 0 to 29 and the second starts at 17. The last one
        // ends at 97.
        Vec2 bottom = base - Vec2{0, height * t0 * 0.85f};
        Vec2 top = base - Vec2{0, height * t1 * 0.85f + height * 0.12f};
        dark.polygon({bottom + Vec2{-w / 2, 0}, top, bottom + Vec2{w / 2, 0}});
        // The load is a chevron: it starts 35 percent up both slopes, stops 2 pixels below the tip
        // and is notched from below in the middle, so dark branches show under it.
        snow.polygon({lerp(bottom + Vec2{-w / 2, 0}, top, 0.35f), top + Vec2{0, 2},
                      lerp(bottom + Vec2{w / 2, 0}, top, 0.35f),
                      lerp(bottom, top, 0.5f) + Vec2{0, 3}});
    }
    dark.rect(base.x - width * 0.05f, base.y - height * 0.1f, width * 0.1f, height * 0.12f);
}

void drawMid(Canvas& c) {
    snowyRange(c, peaks(430, 150, 5, 410), rgb(0x3a4a68), rgb(0xd0e0f4), 280, 360);
    c.fill(ridgePath(470, 50, 6, 411), rgb(0x2a3650));
    Path dark, snow;
    Rng rng(412);
    for (int k = 0; k < 40; ++k) {
        float x = rng.uniform(0, kW), h = rng.uniform(50, 110);
        // Asks ridge for the height with the same numbers as the hill drawn above, then sinks the
        // foot 6 pixels into it. If only one of the two calls changes, the trees float or drown.
        float base = ridge(x, 470, 50, 6, 411) + 6;
        wrapped(x, [&](float px) { snowyPine(dark, snow, {px, base}, h, h * 0.5f); });
    }
    // All dark tiers are filled before any snow, so the snow of each tree stays visible even where
    // another tree overlaps it.
    c.fill(dark, rgb(0x1e2840));
    c.fill(snow, rgb(0xc8d8ec));
    fogBand(c, 480, 50, rgb(0xc8dcf0, 0.3f), 413);
}

void drawNear(Canvas& c) {
    Path dark, snow;
    // Snowdrifts along the bottom.
    dark.moveTo({0, kH + 1});
    for (int x = 0; x <= kW; x += 4) {
        float y = kH - 30 - 26 * fbm(x / static_cast<float>(kW) * 12, 0.3f, 3, 421, 12, 0);
        dark.lineTo({static_cast<float>(x), y});
    }
    dark.lineTo({kW, kH + 1});
    Rng rng(422);
    for (int k = 0; k < 3; ++k) {
        float x = 120 + k * 340.0f, h = rng.uniform(360, 460);
        wrapped(x, [&](float px) { snowyPine(dark, snow, {px, kH - 20.0f}, h, h * 0.45f); });
    }
    c.fill(dark, rgb(0x080c16));
    c.fill(snow, rgb(0x3a4a64));
    rimNearLayer(c, rgb(0xd8ecff, 0.4f), rgb(0x080c16));
    // The drift tops catch the light.
    Path driftTop;
    for (int x = 0; x <= kW; x += 4) {
        // Must repeat the formula of the drift outline above, seed included, or the bright strip
        // leaves the surface.
        float y = kH - 30 - 26 * fbm(x / static_cast<float>(kW) * 12, 0.3f, 3, 421, 12, 0);
        driftTop.rect(static_cast<float>(x), y, 4.5f, 4);
    }
    c.fill(driftTop, rgb(0xd8e8f8, 0.8f));
    // Falling snow.
    Path flakes;
    // Flakes come last and fall in front of everything. The side margin of 3 exceeds the largest
    // radius, 2.6, so no flake is cut at the left or right edge.
    for (int k = 0; k < 160; ++k)
        flakes.circle({rng.uniform(3, kW - 3), rng.uniform(0, kH - 40)}, rng.uniform(1.0f, 2.6f));
    c.fill(flakes, rgb(0xffffff, 0.8f));
}

}  // namespace

void addFrostBackgroundRecipes(std::vector<Recipe>& out) {
    out.push_back(backgroundLayer("world4_far", drawFar));
    out.push_back(backgroundLayer("world4_mid", drawMid));
    out.push_back(backgroundLayer("world4_near", drawNear));
}

}  // namespace artgen
