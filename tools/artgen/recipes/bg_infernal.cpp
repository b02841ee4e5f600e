// World 5, the infernal fortress: a burning sky and an erupting volcano behind black walls,
// towers with lit windows, lava falls, chains and spikes.
#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipes/backdrop.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kLava = rgb(0xff6a1a);
const Rgba kLavaCore = rgb(0xffd27a);

// A tower with a pointed, spiked roof standing on `base`.
void tower(Path& p, Path& windows, float x, float base, float height, float width) {
    // The shaft reaches 2 pixels below base to overlap what it stands on. The roof adds 1.4 widths
    // on top, so a tower of height 140 and width 44 rises about 202 pixels in all.
    p.rect(x - width / 2, base - height, width, height + 2);
    p.polygon({{x - width * 0.7f, base - height},
               {x, base - height - width * 1.4f},
               {x + width * 0.7f, base - height}});
    // Runs twice, with k at -1 and 1, for a spike on each side of the roof that leans outward.
    for (int k = -1; k <= 1; k += 2)
        p.polygon({{x + k * width * 0.5f - 2, base - height},
                   {x + k * width * 0.75f, base - height - width * 0.6f},
                   {x + k * width * 0.5f + 2, base - height}});
    // Windows go into their own path so the caller can fill them in a bright colour after the
    // stone. They start 18, 44 and 70 pixels below the top of the shaft.
    for (int k = 0; k < 3; ++k)
        windows.roundRect(x - 3, base - height + 18 + k * 26.0f, 6, 11, 3);
}

// Battlements along the top of a wall at `top`.
void battlements(Path& p, float top, float merlon) {
    // Merlon and gap are equally wide, so a merlon of 16 puts blocks at 0, 32, 64 and so on. Each
    // is 12.8 high and reaches 2 pixels into the wall, which hides the joint.
    for (float x = 0; x < kW; x += merlon * 2)
        p.rect(x, top - merlon * 0.8f, merlon, merlon * 0.8f + 2);
}

void drawFar(Canvas& c) {
    Path sky;
    sky.rect(0, 0, kW, kH);
    c.fill(sky, Paint::linear({0, 0}, {0, kH * 0.8f},
                              {{0, rgb(0x12040a)}, {0.55f, rgb(0x5a1414)}, {1, rgb(0xd8581e)}}));
    // Smoky ash clouds drifting across.
    fogBand(c, 120, 70, rgb(0x2a0c0c, 0.6f), 501);
    fogBand(c, 210, 50, rgb(0x3a1210, 0.5f), 502);
    // The volcano, its crater glowing and lava running down.
    float vx = 320, vbase = 400;
    Path volcano;
    volcano.polygon(
        {{vx - 260, vbase}, {vx - 40, vbase - 220}, {vx + 40, vbase - 224}, {vx + 280, vbase}});
    c.fill(volcano, rgb(0x3a1412));
    Path lava;
    // The second list holds one width per point, narrowing as the lava runs down. A point added to
    // either stream needs a width as well.
    lava.stroke({{vx - 10, vbase - 220},
                 {vx - 30, vbase - 160},
                 {vx - 20, vbase - 110},
                 {vx - 60, vbase - 40},
                 {vx - 80, vbase}},
                {8, 6, 5, 4, 3});
    lava.stroke(
        {{vx + 20, vbase - 222}, {vx + 40, vbase - 170}, {vx + 70, vbase - 90}, {vx + 110, vbase}},
        {7, 5, 4, 3});
    c.fill(lava, kLava);
    softLight(c, {vx, vbase - 230}, 120, withAlpha(kLava, 0.55f), Blend::Add);
    drawFlame(c, {vx, vbase - 216}, 60, 90, 1.0f, kLava, kLavaCore, 0.8f);
    // A far fortress on the ridge.
    c.fill(ridgePath(410, 60, 6, 503), rgb(0x4a1a16));
    Path fort, windows;
    for (int k = 0; k < 5; ++k) {
        // The ridge numbers repeat those of the hill filled above, so each tower stands on its
        // slope, sunk by 4 pixels. Tower heights alternate between 60 and 90.
        float x = 600 + k * 80.0f, base = ridge(x, 410, 60, 6, 503) + 4;
        wrapped(x, [&](float px) { tower(fort, windows, px, base, 60 + (k % 2) * 30.0f, 20); });
    }
    // Same colour as the ridge beneath, which merges fortress and hill into one silhouette before
    // the windows are lit.
    c.fill(fort, rgb(0x4a1a16));
    c.fill(windows, rgb(0xffa040, 0.8f));
    fogBand(c, 420, 50, rgb(0xff7a3a, 0.25f), 504);
    c.fill(ridgePath(470, 50, 5, 505), rgb(0x2e0e0e));
    fogBand(c, 480, 40, rgb(0xff6a2a, 0.2f), 506);
}

void drawMid(Canvas& c) {
    Path wall, windows;
    float top = 330;
    wall.rect(-2, top, kW + 4, kH - top + 2);
    battlements(wall, top, 16);
    for (int k = 0; k < 4; ++k) {
        float x = 100 + k * 256.0f;
        // Towers stand at top + 4, a little inside the wall, and share its path, so one fill joins
        // them to it.
        wrapped(x, [&](float px) { tower(wall, windows, px, top + 4, 140, 44); });
    }
    c.fill(wall, rgb(0x24100e));
    Path bricks;
    for (int row = 0; row < 8; ++row)
        bricks.rect(-2, top + 14 + row * 22.0f, kW + 4, 2);
    // Atop keeps the joints on stone that is already painted. The eight rows lie from y 344 to
    // 500, below the wall's top at 330, and the windows are filled afterwards so that no joint
    // crosses them.
    c.fill(bricks, rgb(0x140808), Blend::Atop);
    c.fill(windows, rgb(0xffa040));
    // Lava pouring from spouts in the wall.
    Path falls;
    for (int k = 0; k < 3; ++k) {
        float x = 228 + k * 340.0f;
        wrapped(x, [&](float px) {
            falls.rect(px - 10, top + 40, 20, 6);
            falls.polygon({{px - 7, top + 46}, {px + 7, top + 46}, {px + 11, kH}, {px - 11, kH}});
        });
    }
    // The falls are painted on a canvas of their own because it is used twice: once drawn at 0.8
    // opacity, then handed to addGlow as the source of the light around them.
    Canvas glow(c.width(), c.height());
    glow.fill(falls, Paint::linear({0, top}, {0, kH}, {{0, kLavaCore}, {1, kLava}}));
    c.draw(glow, 0, 0, 0.8f);
    addGlow(c, glow, 10, 0.5f);
    fogBand(c, 470, 50, rgb(0x3a1410, 0.4f), 511);
}

void drawNear(Canvas& c) {
    Path dark;
    dark.moveTo({0, kH + 1});
    for (int x = 0; x <= kW; x += 4) {
        // Squaring the noise keeps low ground flat and leaves sharper heaps. A value of 0.5 adds
        // 12.5 pixels where 1 adds 50.
        float f = fbm(x / static_cast<float>(kW) * 20, 0.3f, 3, 521, 20, 0);
        dark.lineTo({static_cast<float>(x), kH - 24 - 50 * f * f});
    }
    dark.lineTo({kW, kH + 1});
    Rng rng(522);
    // Jagged spikes, an iron fence of stakes, chains with a cage.
    for (int k = 0; k < 12; ++k) {
        // Height and lean are drawn before wrapped runs, so the spike keeps one shape however
        // often the lambda is called. The order of the draws matters too, as an extra one would
        // alter everything that follows in the layer.
        float x = rng.uniform(0, kW), h = rng.uniform(60, 160), lean = rng.uniform(-20, 20);
        wrapped(x, [&](float px) {
            dark.polygon({{px - 12, kH}, {px + lean, kH - h}, {px + 12, kH}});
        });
    }
    for (int k = 0; k < 64; ++k) {
        float x = k * 16.0f + 6;
        dark.rect(x - 1.5f, kH - 80, 3, 80);
        dark.polygon({{x - 4, kH - 80}, {x, kH - 94}, {x + 4, kH - 80}});
    }
    dark.rect(-2, kH - 70, kW + 4, 4);
    float cx = 760;
    wrapped(cx, [&](float px) {
        // The last link is centred at y 140, inside the cage's pointed top, which spans 132 to
        // 150, so the chain appears to hold it.
        for (float y = 0; y < 150; y += 10)
            dark.ellipse({px, y}, 3, 5.5f);
        Path cage;
        dark.rect(px - 26, 150, 52, 4);
        dark.rect(px - 26, 226, 52, 4);
        for (int b = 0; b < 6; ++b)
            dark.rect(px - 26 + b * 10.0f, 150, 3, 80);
        dark.polygon({{px - 26, 150}, {px, 132}, {px + 26, 150}});
    });
    c.fill(dark, rgb(0x0c0606));
    rimNearLayer(c, rgb(0xff8a4a, 0.45f), rgb(0x0c0606));
    // Lava glow from below and embers rising.
    Path pool;
    pool.rect(0, kH - 16, kW, 16);
    // Painted after the silhouette and its rim, so the light tints the foot of the heaps, rising
    // from nothing to 0.6 over the last 16 pixels.
    c.fill(pool, Paint::linear({0, kH - 16}, {0, kH},
                               {{0, withAlpha(kLava, 0)}, {1, withAlpha(kLava, 0.6f)}}));
    for (int k = 0; k < 40; ++k) {
        // The margin of 10 at each side is larger than the biggest ember radius, 5, so embers need
        // no wrapping.
        Vec2 p{rng.uniform(10, kW - 10), rng.uniform(60, kH - 30)};
        softLight(c, p, rng.uniform(2, 5), withAlpha(kLavaCore, 0.9f), Blend::Add);
    }
}

}  // namespace

void addInfernalBackgroundRecipes(std::vector<Recipe>& out) {
    out.push_back(backgroundLayer("world5_far", drawFar));
    out.push_back(backgroundLayer("world5_mid", drawMid));
    out.push_back(backgroundLayer("world5_near", drawNear));
}

}  // namespace artgen
