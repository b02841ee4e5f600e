// World 3, the catacombs: vaults and colonnades fading into a sickly green haze, skull niches,
// stalactites and heaps of bones.
#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipes/backdrop.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kGlow = rgb(0x9dff5a);
const Rgba kCandle = rgb(0xffd27a);

// Stalactites hanging from the top edge down to about `depth`.
Path stalactites(float depth, int count, uint32_t seed) {
    // The outline starts and ends just outside the layer, at y -1 and two pixels past each side,
    // so its closing edge never shows. With y growing downward, larger values hang lower.
    Path p;
    p.moveTo({-2, -1});
    Rng rng(seed);
    float step = static_cast<float>(kW) / count;
    for (int k = 0; k < count; ++k) {
        float x = k * step;
        // Each tip reaches 0.3 to 1.0 of depth while the roof between tips stays at 0.15, so every
        // tooth points down. For a depth of 70 the roof lies at 10.5 and the tips between 21 and
        // 70.
        float d = depth * rng.uniform(0.3f, 1.0f);
        p.lineTo({x + step * 0.2f, depth * 0.15f});
        p.lineTo({x + step * 0.5f, d});
        p.lineTo({x + step * 0.8f, depth * 0.15f});
    }
    p.lineTo({kW + 2.0f, -1});
    return p;
}

// A row of arches: pillars every `spacing` pixels with round vaults between, standing on `base`.
Path colonnade(float base, float height, float spacing, float pillar, float offset) {
    Path p;
    // The loop goes one spacing past the right edge so that the last vault is complete. Spacing
    // should divide kW evenly, or the gap where the row meets its own start would differ from the
    // others.
    for (float x = offset; x < kW + spacing; x += spacing)
        wrapped(x, [&](float px) {
            p.rect(px - pillar / 2, base - height, pillar, height + 2);
            p.rect(px - pillar * 0.8f, base - height - 6, pillar * 1.6f, 8);
            // The inner radius is half the clear gap between two shafts, so the vault springs from
            // their inner faces. A spacing of 128 and a pillar of 16 give 56, and the band is 0.7
            // of a pillar thick, here 11.2.
            float r = (spacing - pillar) / 2;
            p.arcBand({px + spacing / 2, base - height}, r, r + pillar * 0.7f, 180, 360);
        });
    // The wall above the vaults.
    p.rect(-2, base - height - spacing / 2 - pillar * 0.7f - 40, kW + 4, 44);
    return p;
}

// Paints from back to front: sky, haze, the distant arches with their lights, then fog, and only
// then the nearer arches. The first fog band therefore dims the back row and leaves the front row
// crisp.
void drawFar(Canvas& c) {
    Path sky;
    sky.rect(0, 0, kW, kH);
    c.fill(sky, Paint::linear({0, 0}, {0, kH},
                              {{0, rgb(0x070806)}, {0.55f, rgb(0x3a4834)}, {1, rgb(0x242c22)}}));
    softLight(c, {260, 330}, 180, rgb(0x6a8a4a, 0.25f), Blend::Normal);
    softLight(c, {760, 300}, 220, rgb(0x6a8a4a, 0.2f), Blend::Normal);
    c.fill(colonnade(400, 150, 128, 16, 40), rgb(0x34402f));
    Rng rng(31);
    for (int k = 0; k < 8; ++k) {
        // Puts each light in the middle of a vault of the back row: 40 is that row's offset and 64
        // half its spacing of 128. The first light is at x 104, between the pillars at 40 and 168.
        // Changing the row means changing these numbers too.
        Vec2 p{40 + 64 + k * 128.0f, 330 + rng.uniform(-10, 10)};
        softLight(c, p, 26, withAlpha(kGlow, 0.35f), Blend::Add);
    }
    fogBand(c, 390, 60, rgb(0x5a6a50, 0.35f), 301);
    c.fill(colonnade(470, 110, 96, 12, 10), rgb(0x2a3426));
    c.fill(stalactites(70, 40, 302), rgb(0x0c0e0a));
    fogBand(c, 470, 50, rgb(0x4a5a44, 0.35f), 303);
}

void drawMid(Canvas& c) {
    Path stone;
    // Thick pillars with skull niches between them.
    for (int k = 0; k < 4; ++k) {
        float x = 128 + k * 256.0f;
        wrapped(x, [&](float px) {
            stone.rect(px - 24, 150, 48, kH - 150);
            stone.rect(px - 32, 140, 64, 16);
            stone.rect(px - 30, kH - 40, 60, 40);
        });
    }
    stone.add(ridgePath(470, 30, 8, 310));
    c.fill(stone, rgb(0x1e241c));
    // Rows of skulls stacked in the walls between the pillars.
    Path skulls, holes;
    // Sockets are gathered apart from the skulls and filled afterwards, so they stay dark on top
    // of every skull.
    for (int k = 0; k < 4; ++k)
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 7; ++i) {
                // Odd rows shift by 10, half the step of 20, so the skulls sit staggered like
                // bricks. In the first bay row 0 runs from x 188 to 308 and row 1 from 198 to 318,
                // between the pillars centred on 128 and 384.
                float x = 128 + k * 256.0f + 60 + i * 20.0f + (row % 2) * 10, y = 250 + row * 26.0f;
                wrapped(x, [&](float px) {
                    skulls.circle({px, y}, 8);
                    skulls.rect(px - 4, y + 5, 8, 6);
                    holes.circle({px - 3, y}, 2.2f);
                    holes.circle({px + 3, y}, 2.2f);
                });
            }
    c.fill(skulls, rgb(0x3e4436));
    c.fill(holes, rgb(0x0e100c));
    // Hanging chains.
    Path chains;
    for (int k = 0; k < 6; ++k) {
        // The remainder gives uneven lengths without random numbers: 80, 117, 94, 131, 108 and 85
        // for the six chains.
        float x = 70 + k * 170.0f, len = 80 + (k * 37 % 60);
        wrapped(x, [&](float px) {
            for (float y = 0; y < len; y += 9)
                chains.ellipse({px, y}, 2.5f, 4.5f);
        });
    }
    c.fill(chains, rgb(0x1a1e18));
    Rng rng(312);
    for (int k = 0; k < 10; ++k) {
        Vec2 p{rng.uniform(20, kW - 20), rng.uniform(240, 320)};
        softLight(c, p, 6, withAlpha(kGlow, 0.7f), Blend::Add);
    }
    fogBand(c, 480, 50, rgb(0x4a5a44, 0.3f), 313);
}

void drawNear(Canvas& c) {
    Path dark;
    dark.add(stalactites(120, 14, 320));
    // Bones and skulls heaped along the bottom, a broken pillar.
    dark.moveTo({0, kH + 1});
    for (int x = 0; x <= kW; x += 4) {
        // The noise runs over 16 units across the layer, and the same 16 is passed to fbm again,
        // so change both together.
        float y = kH - 26 - 30 * fbm(x / static_cast<float>(kW) * 16, 0.3f, 3, 321, 16, 0);
        dark.lineTo({static_cast<float>(x), y});
    }
    dark.lineTo({kW, kH + 1});
    Rng rng(322);
    for (int k = 0; k < 30; ++k) {
        float x = rng.uniform(0, kW), y = kH - rng.uniform(30, 60);
        // The length is measured from the middle to one end, since d is both added and subtracted.
        // A value of 10 makes a bone 20 pixels long between its knobs. Angles stay within half a
        // radian of level, so the bones lie flat.
        float a = rng.uniform(-0.5f, 0.5f), len = rng.uniform(10, 22);
        Vec2 d{std::cos(a) * len, std::sin(a) * len};
        wrapped(x, [&](float px) {
            dark.capsule(Vec2{px, y} - d, Vec2{px, y} + d, 3);
            dark.circle(Vec2{px, y} - d, 5);
            dark.circle(Vec2{px, y} + d, 5);
        });
    }
    for (int k = 0; k < 8; ++k) {
        float x = rng.uniform(0, kW), y = kH - rng.uniform(50, 70);
        wrapped(x, [&](float px) {
            dark.circle({px, y}, 13);
            dark.rect(px - 7, y + 8, 14, 10);
        });
    }
    wrapped(640, [&](float px) {
        dark.polygon({{px - 40, kH},
                      {px - 36, 250},
                      {px - 20, 236},
                      {px - 6, 262},
                      {px + 10, 230},
                      {px + 36, 248},
                      {px + 40, kH}});
    });
    c.fill(dark, rgb(0x070907));
    // The rim pass is given the same dark colour as the fill above, so the two must be changed
    // together. Candles and wisps come after it and keep their own colours.
    rimNearLayer(c, rgb(0xa8c890, 0.35f), rgb(0x070907));
    // Candles on the heaps, wisps floating.
    for (int k = 0; k < 7; ++k) {
        // Here y is the top of the candle, and the flame is centred 5 pixels above it. The x
        // values stay between 40 and 920, and the candles are drawn without wrapped.
        float x = 60 + k * 140.0f + rng.uniform(-20, 20), y = kH - 56 - rng.uniform(0, 10);
        Path candle;
        candle.rect(x - 3, y, 6, 14);
        c.fill(candle, rgb(0x3a3628));
        Path flame;
        flame.ellipse({x, y - 5}, 2.4f, 5);
        c.fill(flame, kCandle);
        softLight(c, {x, y - 5}, 18, withAlpha(kCandle, 0.5f), Blend::Add);
    }
    for (int k = 0; k < 14; ++k) {
        Vec2 p{rng.uniform(20, kW - 20), rng.uniform(200, kH - 90)};
        softLight(c, p, rng.uniform(4, 8), withAlpha(kGlow, 0.7f), Blend::Add);
    }
}

}  // namespace

void addCatacombsBackgroundRecipes(std::vector<Recipe>& out) {
    out.push_back(backgroundLayer("world3_far", drawFar));
    out.push_back(backgroundLayer("world3_mid", drawMid));
    out.push_back(backgroundLayer("world3_near", drawNear));
}

}  // namespace artgen
