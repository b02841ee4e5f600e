// Parallax backgrounds: far, mid and near layers per world, each repeating sideways.
// Far layers are paler and bluer (atmospheric perspective); near layers are dark silhouettes.
#include <cmath>
#include <functional>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/backdrop.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// The colours and seed that set one world apart, shared by its three layers. Ridges, trees and fog
// bands add their own offsets to seed, so that they do not all follow the same noise.
struct WorldLook {
    Rgba skyTop, skyHorizon, moon, farHill, farHill2, midHill, midTree, nearDark, fog, glow;
    uint32_t seed;
    bool graveyard;
};

WorldLook forest() {
    return {rgb(0x141a36),        rgb(0x7a86b4), rgb(0xe9f0ff), rgb(0x66739e),
            rgb(0x515e88),        rgb(0x2c3656), rgb(0x222a45), rgb(0x0b0d16),
            rgb(0xa9b6dc, 0.35f), rgb(0x9dffd0), 101,           false};
}

WorldLook graveyard() {
    return {rgb(0x1c1430),        rgb(0x8a7aa8), rgb(0xfff1dc), rgb(0x6e6690),
            rgb(0x5a527c),        rgb(0x332c4c), rgb(0x2a2440), rgb(0x0c0a12),
            rgb(0xc0b4da, 0.35f), rgb(0xffd98a), 202,           true};
}

// Painted from back to front: sky, stars, moon, far hill, then a nearer hill, with a band of fog
// after each hill so that it sinks into haze and the next stands out.
void drawFar(Canvas& c, const WorldLook& w) {
    Path sky;
    sky.rect(0, 0, kW, kH);
    c.fill(sky, Paint::linear({0, 0}, {0, kH * 0.8f}, {{0, w.skyTop}, {1, w.skyHorizon}}));
    Rng rng(w.seed);
    Path stars;
    for (int k = 0; k < 90; ++k) {
        Vec2 p{rng.uniform(0, kW), rng.uniform(0, kH * 0.5f)};
        stars.circle(p, rng.uniform(0.5f, 1.4f));
    }
    c.fill(stars, rgb(0xffffff, 0.7f));
    // The moon, with its halo; kept clear of the wrap seam.
    Vec2 moon{w.graveyard ? 700.0f : 300.0f, 120};
    // A halo of 150 spans 550 to 850 in the graveyard and 150 to 450 in the forest, well inside
    // the 1024 wide layer, so the moon needs no wrapped copies.
    softLight(c, moon, 150, withAlpha(w.moon, 0.25f), Blend::Normal);
    Path disc;
    disc.circle(moon, 44);
    c.fill(disc, Paint::radial(moon - Vec2{10, 10}, 60,
                               {{0, w.moon}, {1, mix(w.moon, w.skyHorizon, 0.4f)}}));
    Path craters;
    craters.circle(moon + Vec2{12, 6}, 8);
    craters.circle(moon + Vec2{-14, 14}, 5);
    craters.circle(moon + Vec2{-4, -16}, 4);
    c.fill(craters, withAlpha(w.skyHorizon, 0.25f), Blend::Atop);

    c.fill(ridgePath(380, 120, 6, w.seed + 1), w.farHill);
    Path trees;
    Rng trng(w.seed + 2);
    for (int k = 0; k < 60; ++k) {
        float x = trng.uniform(0, kW);
        float h = trng.uniform(18, 40);
        // Must use the same numbers as the ridgePath call above, or the trees float or sink; the +
        // 4 plants the foot just below the crest line.
        float base = ridge(x, 380, 120, 6, w.seed + 1) + 4;
        wrapped(x, [&](float px) { trees.add(pine({px, base}, h, h * 0.45f)); });
    }
    c.fill(trees, w.farHill);
    if (w.graveyard) {
        // A chapel on the far hill.
        float x = 180, base = ridge(x, 380, 120, 6, w.seed + 1) + 6;
        // The chapel spans 144 to 216, clear of both edges, so it is drawn once without wrapped.
        // Filled in the hill's own colour, it reads as part of the skyline.
        Path chapel;
        chapel.rect(x - 30, base - 50, 60, 50);
        chapel.polygon({{x - 36, base - 48}, {x, base - 80}, {x + 36, base - 48}});
        chapel.rect(x + 14, base - 110, 16, 70);
        chapel.polygon({{x + 10, base - 108}, {x + 22, base - 140}, {x + 34, base - 108}});
        c.fill(chapel, w.farHill);
        Path window;
        window.roundRect(x - 6, base - 40, 10, 16, 4);
        c.fill(window, rgb(0xffd98a, 0.8f));
    }
    fogBand(c, 400, 60, w.fog, w.seed + 3);
    c.fill(ridgePath(450, 70, 5, w.seed + 4), w.farHill2);
    fogBand(c, 470, 50, w.fog, w.seed + 5);
}

void drawMid(Canvas& c, const WorldLook& w) {
    c.fill(ridgePath(440, 90, 4, w.seed + 10), w.midHill);
    Rng rng(w.seed + 11);
    Path trees;
    for (int k = 0; k < 7; ++k) {
        // One tree for each seventh of the layer, about 146 units, kept within the middle 80
        // percent of it, so neighbouring trunks are rooted at least 29 units apart.
        float x = (k + rng.uniform(0.1f, 0.9f)) * kW / 7;
        float h = rng.uniform(150, 230);
        // Fixed before wrapped runs, so the copies grow the same branches and a tree that leaves
        // at one edge comes back in at the other.
        uint32_t seed = w.seed + 100 + k;
        float base = ridge(x, 440, 90, 4, w.seed + 10) + 8;
        wrapped(x, [&](float px) { trees.add(deadTree({px, base}, h, 11, seed)); });
    }
    c.fill(trees, w.midTree);
    Path ruins;
    if (w.graveyard) {
        // Tombstones and crosses along the hill.
        for (int k = 0; k < 26; ++k) {
            float x = rng.uniform(0, kW);
            float base = ridge(x, 440, 90, 4, w.seed + 10) + 6;
            float h = rng.uniform(16, 30);
            wrapped(x, [&](float px) {
                // Every third marker is a cross, 9 of the 26. With h = 20 its post is 26 tall and
                // the top of its bar is 20 above the base; the rest are round-topped stones.
                if (k % 3 == 0) {
                    ruins.rect(px - 2.5f, base - h * 1.3f, 5, h * 1.3f);
                    ruins.rect(px - 9, base - h, 18, 5);
                } else {
                    ruins.roundRect(px - h * 0.35f, base - h, h * 0.7f, h + 2, h * 0.3f);
                }
            });
        }
        // A crypt.
        float x = 620, base = ridge(x, 440, 90, 4, w.seed + 10) + 10;
        ruins.rect(x - 50, base - 60, 100, 60);
        ruins.polygon({{x - 60, base - 58}, {x, base - 95}, {x + 60, base - 58}});
        ruins.rect(x - 3, base - 122, 6, 30);
        ruins.rect(x - 11, base - 113, 22, 6);
        ruins.rect(x - 58, base - 64, 10, 64);
        ruins.rect(x + 48, base - 64, 10, 64);
        // The doorway: 32 wide, straight to 30 above the base, then a curve that tops out at 39,
        // half way to its control point at 48. As a hole it is left out of the crypt's wall.
        ruins.moveTo({x - 16, base})
            .lineTo({x - 16, base - 30})
            .quadTo({x, base - 48}, {x + 16, base - 30});
        ruins.lineTo({x + 16, base}).asHole();
    } else {
        // A broken tower and an arch on the hills.
        float x = 520, base = ridge(x, 440, 90, 4, w.seed + 10) + 10;
        ruins.polygon({{x - 26, base},
                       {x - 24, base - 150},
                       {x - 10, base - 160},
                       {x - 2, base - 140},
                       {x + 10, base - 170},
                       {x + 24, base - 150},
                       {x + 26, base}});
        Path window;
        window.roundRect(x - 6, base - 120, 12, 22, 6);
        // A broken arch: two pillars and what is left of the vault.
        float ax = 820, abase = ridge(ax, 440, 90, 4, w.seed + 10) + 10;
        ruins.rect(ax - 52, abase - 80, 16, 80);
        ruins.rect(ax + 36, abase - 56, 16, 56);
        // The radii 36 and 52 match the sides of the left pillar, so the vault rises straight from
        // its top. It stops 60 degrees short of a half circle, and the right pillar is 24 units
        // lower.
        ruins.arcBand({ax, abase - 80}, 36, 52, 180, 300);
        c.fill(window, withAlpha(w.glow, 0.8f));
    }
    c.fill(ruins, w.midTree);
    fogBand(c, 470, 60, withAlpha(w.fog, 0.45f), w.seed + 12);
}

void drawNear(Canvas& c, const WorldLook& w) {
    Rng rng(w.seed + 20);
    Path dark;
    // Ground brush along the bottom.
    dark.moveTo({0, kH + 1});
    for (int x = 0; x <= kW; x += 4) {
        float y = kH - 30 - 26 * fbm(x / static_cast<float>(kW) * 16, 0.3f, 3, w.seed + 21, 16, 0);
        dark.lineTo({static_cast<float>(x), y});
    }
    dark.lineTo({kW, kH + 1});
    // Two big trunks with hanging branches.
    for (int k = 0; k < 2; ++k) {
        float x = k == 0 ? 140.0f : 700.0f;
        float width = rng.uniform(34, 46);
        uint32_t seed = w.seed + 30 + k;
        wrapped(x, [&](float px) {
            dark.polygon({{px - width, kH},
                          {px - width * 0.55f, kH * 0.55f},
                          {px - width * 0.45f, -10},
                          {px + width * 0.45f, -10},
                          {px + width * 0.55f, kH * 0.55f},
                          {px + width, kH}});
            // Seeded inside the lambda so that it restarts for each of the three copies; with the
            // shared rng the copies would get different branches and the seam would show.
            Rng br(seed);
            for (int b = 0; b < 3; ++b) {
                float y = br.uniform(40, 220);
                float side = b % 2 ? 1.0f : -1.0f;
                Path limb = deadTree({px + side * width * 0.4f, y}, 120, 9, seed + b);
                // Tip the small tree sideways to make a branch.
                Affine turn = Affine::translation(px + side * width * 0.4f, y)
                                  .compose(Affine::rotation(side * 70))
                                  .compose(Affine::translation(-(px + side * width * 0.4f), -y));
                // The turn is made about the branch's own root, so its foot stays inside the
                // trunk. side is -1 for b = 0 and 2 and 1 for b = 1: two branches one way, one the
                // other.
                dark.add(limb.transformed(turn));
            }
        });
    }
    if (w.graveyard) {
        // An iron fence along the bottom.
        for (int k = 0; k < 64; ++k) {
            // 64 posts at 16 apart fill exactly 1024 units: the last stands at 1012 and the first
            // of the next repeat at 1028, so the spacing runs on across the seam.
            float x = k * 16.0f + 4;
            dark.rect(x - 1.5f, kH - 100, 3, 100);
            dark.polygon({{x - 4, kH - 100}, {x, kH - 112}, {x + 4, kH - 100}});
        }
        dark.rect(-2, kH - 90, kW + 4, 4);
        dark.rect(-2, kH - 50, kW + 4, 4);
    }
    c.fill(dark, w.nearDark);
    // A cool rim along the tops of the near shapes, as if lit by the moon behind.
    rimLight(c, {0, -1}, 3, withAlpha(mix(w.skyHorizon, rgb(0xffffff), 0.2f), 0.35f));
    // The trunks run off the top of the layer: no rim where they leave it.
    Path topEdge;
    topEdge.rect(0, 0, kW, 4);
    c.fill(topEdge, w.nearDark, Blend::Atop);
    // Fireflies or embers.
    for (int k = 0; k < 24; ++k) {
        Vec2 p{rng.uniform(20, kW - 20), rng.uniform(kH * 0.45f, kH - 50)};
        // Last of all, so the lights lie over the silhouettes. x stays 20 from either edge and the
        // size is at most 9, which keeps the glows off the seam.
        softLight(c, p, rng.uniform(4, 9), withAlpha(w.glow, 0.8f), Blend::Add);
    }
}

// Ties a look and a drawing function into a one-frame recipe. Both are kept as plain function
// pointers and called only when the recipe is drawn.
Recipe layer(const std::string& name, WorldLook (*look)(),
             void (*draw)(Canvas&, const WorldLook&)) {
    return {"bg", name, [look, draw] {
                return drawFrames(kW, kH, 1, kW / 2, kH / 2,
                                  [&](Canvas& c, int) { draw(c, look()); });
            }};
}

}  // namespace

void addBackgroundRecipes(std::vector<Recipe>& out) {
    out.push_back(layer("world1_far", forest, drawFar));
    out.push_back(layer("world1_mid", forest, drawMid));
    out.push_back(layer("world1_near", forest, drawNear));
    out.push_back(layer("world2_far", graveyard, drawFar));
    out.push_back(layer("world2_mid", graveyard, drawMid));
    out.push_back(layer("world2_near", graveyard, drawNear));
}

}  // namespace artgen
