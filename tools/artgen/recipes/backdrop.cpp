/*
 * Builds the scenery that the parallax layers are put together from: noise ridges, trees, fog and
 * a rim of light. Anything random comes from a seed, so the same arguments give the same shape
 * again, which lets wrapped repeat a tree across the seam. backgroundLayer turns a drawing
 * function into a one-frame recipe.
 */
#include "artgen/recipes/backdrop.h"

#include <algorithm>
#include <cmath>

#include "artgen/passes.h"

namespace artgen {
namespace {

// Draws one limb with a slightly crooked middle, then grows thinner ones from its end until depth
// reaches 0 or the width drops below 1. Child widths start at 0.66 of the parent's, close to the
// 0.65 it tapers to, so the joints look continuous. From width 11 and depth 5 the last limbs are
// about 1.4 wide.
void branch(Path& p, Rng& rng, Vec2 from, float angle, float len, float width, int depth) {
    Vec2 dir{std::cos(radians(angle)), std::sin(radians(angle))};
    Vec2 mid =
        from + dir * (len * 0.5f) + Vec2{rng.uniform(-3, 3), rng.uniform(-3, 3)} * (len / 30);
    Vec2 to = from + dir * len;
    p.stroke({from, mid, to}, {width, width * 0.82f, width * 0.65f});
    if (depth <= 0 || width < 1.0f)
        return;
    int children = depth > 2 ? 2 : rng.range(1, 3);
    for (int k = 0; k < children; ++k) {
        float spread = rng.uniform(18, 42) * (k == 0 ? -1.0f : 1.0f);
        branch(p, rng, to, angle + spread + rng.uniform(-8, 8), len * rng.uniform(0.62f, 0.8f),
               width * 0.66f, depth - 1);
    }
}

}  // namespace

// Draws `draw(x)` at x and one layer-width either side, so shapes crossing an edge wrap.
void wrapped(float x, const std::function<void(float)>& draw) {
    for (float dx : {-static_cast<float>(kW), 0.0f, static_cast<float>(kW)})
        draw(x + dx);
}

// A ridge line that repeats every layer width.
float ridge(float x, float base, float amplitude, int cells, uint32_t seed) {
    // x / kW * cells runs from 0 to cells over one layer, and cells is passed again as the noise
    // period, so both edges meet at one height.
    return base - amplitude * fbm(x / kW * cells, 0.5f, 4, seed, cells, 0);
}

Path ridgePath(float base, float amplitude, int cells, uint32_t seed) {
    Path p;
    p.moveTo({0, kH + 1});
    for (int x = 0; x <= kW; x += 4)
        p.lineTo(
            {static_cast<float>(x), ridge(static_cast<float>(x), base, amplitude, cells, seed)});
    p.lineTo({kW, kH + 1});
    return p;
}

// A bare, twisted tree rooted at `base`.
Path deadTree(Vec2 base, float height, float width, uint32_t seed) {
    Rng rng(seed);
    Path p;
    branch(p, rng, base, -90 + rng.uniform(-6, 6), height * 0.45f, width, 5);
    // Roots flaring at the foot.
    p.polygon({base + Vec2{-width * 1.4f, 2}, base + Vec2{0, -height * 0.2f},
               base + Vec2{width * 1.4f, 2}});
    return p;
}

// A pine-like spike for distant forests.
Path pine(Vec2 base, float height, float width) {
    Path p;
    p.polygon({base + Vec2{-width / 2, 0}, base + Vec2{-width * 0.15f, -height * 0.6f},
               base + Vec2{-width * 0.3f, -height * 0.55f}, base + Vec2{0, -height},
               base + Vec2{width * 0.3f, -height * 0.55f},
               base + Vec2{width * 0.15f, -height * 0.6f}, base + Vec2{width / 2, 0}});
    return p;
}

void fogBand(Canvas& c, float y, float height, Rgba color, uint32_t seed, float originX) {
    for (int py = std::max(0, static_cast<int>(y - height));
         py < std::min(c.height(), static_cast<int>(y + height)); ++py)
        for (int px = 0; px < c.width(); ++px) {
            float d = std::fabs(py - y) / height;
            float n = fbm((px - originX) / static_cast<float>(kW) * 8, py / 40.0f, 3, seed, 8, 0);
            // Full strength on the centre row, 0.75 of it half way out and nothing at the edge of
            // the band, before the noise thins or thickens it.
            float a = color.a * (1 - d * d) * (0.5f + 0.8f * n);
            if (a > 0)
                c.blendPixel(px, py, premultiply(withAlpha(color, clamp01(a))), Blend::Normal);
        }
}

void rimNearLayer(Canvas& c, Rgba rim, Rgba dark) {
    rimLight(c, {0, -1}, 3, rim);
    // Shapes that run off the top of the layer get no rim where they leave it.
    Path topEdge;
    topEdge.rect(0, 0, kW, 4);
    c.fill(topEdge, dark, Blend::Atop);
}

Recipe backgroundLayer(const std::string& name, std::function<void(Canvas&)> draw) {
    return {"bg", name, [draw] {
                return drawFrames(kW, kH, 1, kW / 2, kH / 2, [&](Canvas& c, int) { draw(c); });
            }};
}

}  // namespace artgen
