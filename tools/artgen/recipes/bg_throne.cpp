// World 6, the demon's throne: a black sun with a burning corona over a colossal horned throne,
// obsidian pillars with braziers and great chains, bones and horned spikes.
#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipes/backdrop.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kFire = rgb(0xff5a2a);
const Rgba kFireCore = rgb(0xffd080);

void drawFar(Canvas& c) {
    Path sky;
    sky.rect(0, 0, kW, kH);
    c.fill(sky, Paint::linear({0, 0}, {0, kH * 0.8f},
                              {{0, rgb(0x0c040c)}, {0.6f, rgb(0x3a0e22)}, {1, rgb(0x7a2230)}}));
    // The eclipse: a black disc in a ring of fire.
    Vec2 sun{700, 140};
    softLight(c, sun, 200, rgb(0xff3a2a, 0.35f), Blend::Normal);
    Path corona;
    corona.star(sun, 24, 78, 60, 7);
    // The gradient begins to fade at 0.7 of 80, which is 56 pixels, just under the edge of the
    // disc of radius 58 drawn next. Only the fading part of the corona is seen.
    c.fill(corona, Paint::radial(sun, 80, {{0.7f, rgb(0xffd080)}, {1, rgb(0xff3a1a, 0)}}));
    Path disc;
    disc.circle(sun, 58);
    c.fill(disc, rgb(0x0a0306));
    // The throne, carved out of a mountain far away.
    float tx = 300, base = 420;
    Path throne;
    throne.polygon({{tx - 200, base},
                    {tx - 120, base - 90},
                    {tx - 80, base - 92},
                    {tx - 80, base - 250},
                    {tx - 50, base - 280},
                    {tx, base - 300},
                    {tx + 50, base - 280},
                    {tx + 80, base - 250},
                    {tx + 80, base - 92},
                    {tx + 120, base - 90},
                    {tx + 200, base}});
    // The two horns mirror each other about tx: offset and last argument change sign, and the
    // angles lie 30 degrees either side of -90. Change them as a pair.
    throne.add(horn({tx - 70, base - 260}, -120, 90, 18, 50));
    throne.add(horn({tx + 70, base - 260}, -60, 90, 18, -50));
    c.fill(throne, rgb(0x2a0e1a));
    Path seat;
    // The seat runs from y 220 to 330, ending level with the tops of the arms at base - 90.
    seat.roundRect(tx - 46, base - 200, 92, 110, 10);
    c.fill(seat, rgb(0x1e0a14));
    softLight(c, {tx, base - 150}, 40, rgb(0xff4a2a, 0.4f), Blend::Add);
    c.fill(ridgePath(430, 70, 6, 601), rgb(0x3a1222));
    // Rivers of lava down the far slopes.
    Path rivers;
    for (int k = 0; k < 4; ++k) {
        float x = 120 + k * 250.0f;
        // Uses the same ridge numbers as the hill above, so each river springs from its crest. The
        // streams run to the bottom edge, and the nearer ridge filled last covers their lower
        // part.
        float y = ridge(x, 430, 70, 6, 601);
        wrapped(x, [&](float px) {
            rivers.stroke({{px, y}, {px + 20, y + 30}, {px + 6, y + 60}, {px + 30, kH}},
                          {3, 4, 5, 6});
        });
    }
    c.fill(rivers, rgb(0xff6a2a, 0.8f));
    fogBand(c, 440, 60, rgb(0x8a2a3a, 0.35f), 602);
    c.fill(ridgePath(480, 40, 5, 603), rgb(0x240a16));
}

void drawMid(Canvas& c) {
    Path stone;
    struct Pillar {
        float x, top;
    };
    // Listed from left to right, 256 apart. The chains below link each entry to the next, so the
    // order matters, and their loop and remainder count on four entries.
    const Pillar pillars[4] = {{90, 200}, {346, 240}, {602, 190}, {858, 230}};
    for (const auto& p : pillars)
        wrapped(p.x, [&](float px) {
            stone.rect(px - 22, p.top, 44, kH - p.top + 2);
            stone.rect(px - 30, p.top - 10, 60, 14);
            stone.polygon({{px - 30, p.top - 10}, {px - 38, p.top - 30}, {px - 20, p.top - 10}});
            stone.polygon({{px + 30, p.top - 10}, {px + 38, p.top - 30}, {px + 20, p.top - 10}});
            stone.polygon({{px - 34, kH}, {px - 24, kH - 40}, {px + 24, kH - 40}, {px + 34, kH}});
        });
    // Great chains sagging between the pillars.
    for (int k = 0; k < 4; ++k) {
        const Pillar& a = pillars[k];
        Pillar b = pillars[(k + 1) % 4];
        // The last chain leads from the pillar at 858 back to the first one. Adding kW places that
        // end past the right edge, so the chain runs onward instead of back across the whole
        // layer.
        float bx = k == 3 ? b.x + kW : b.x;
        // The control point hangs 120 below the lower of the two tops, as the larger y is the
        // lower one. For tops of 200 and 240 the ends are at 220 and 260 and the control at 360,
        // so the middle of the chain sags to about 300.
        auto pts = sampleQuad({a.x, a.top + 20}, {(a.x + bx) / 2, std::max(a.top, b.top) + 120},
                              {bx, b.top + 20}, 24);
        for (size_t i = 0; i < pts.size(); ++i)
            wrapped(pts[i].x, [&](float px) {
                // Alternating wide and narrow ellipses read as links seen from the front and from
                // the side.
                stone.ellipse({px, pts[i].y}, i % 2 ? 3.0f : 6.0f, 5.0f);
            });
    }
    stone.add(ridgePath(480, 24, 8, 611));
    c.fill(stone, rgb(0x1a0a14));
    // Braziers burning on the pillars.
    Canvas glow(c.width(), c.height());
    for (const auto& p : pillars)
        wrapped(p.x, [&](float px) {
            // The value taken from p.x differs for each pillar, so the flames are not all alike.
            // It uses p.x and not px, so that every call for one pillar passes the same value.
            drawFlame(glow, {px, p.top - 10}, 34, 56, p.x * 0.01f, kFire, kFireCore, 0.9f);
            softLight(glow, {px, p.top - 30}, 60, withAlpha(kFire, 0.35f), Blend::Add);
        });
    c.draw(glow, 0, 0);
    // Takes the flame canvas again as its source, so only the fire glows and the stone does not.
    addGlow(c, glow, 10, 0.6f);
    fogBand(c, 480, 50, rgb(0x5a1a2a, 0.35f), 612);
}

void drawNear(Canvas& c) {
    Path dark;
    dark.moveTo({0, kH + 1});
    for (int x = 0; x <= kW; x += 4) {
        float y = kH - 28 - 28 * fbm(x / static_cast<float>(kW) * 16, 0.3f, 3, 621, 16, 0);
        dark.lineTo({static_cast<float>(x), y});
    }
    dark.lineTo({kW, kH + 1});
    Rng rng(622);
    // The ribs of a giant beast arching over, skulls and horned spikes.
    float rx = 300;
    wrapped(rx, [&](float px) {
        for (int k = 0; k < 5; ++k) {
            float x = px - 120 + k * 60.0f;
            // Each rib is a little lower than the one before: the control point drops by 10 and
            // the tip by 8. The 15 given to taper is one more than the 14 given to sampleQuad;
            // keep the two in step.
            dark.stroke(sampleQuad({x, kH - 30}, {x + 40, kH - 260 + k * 10.0f},
                                   {x + 110, kH - 200 + k * 8.0f}, 14),
                        taper(15, 16, 4));
        }
    });
    for (int k = 0; k < 10; ++k) {
        float x = rng.uniform(0, kW), y = kH - rng.uniform(40, 60), r = rng.uniform(10, 16);
        wrapped(x, [&](float px) {
            dark.circle({px, y}, r);
            // The jaw scales with the skull: a radius of 10 gives one 10 wide and 7 high, starting
            // 6 below the centre.
            dark.rect(px - r * 0.5f, y + r * 0.6f, r, r * 0.7f);
        });
    }
    for (int k = 0; k < 8; ++k) {
        float x = rng.uniform(0, kW), h = rng.uniform(70, 150);
        wrapped(x, [&](float px) {
            dark.add(
                horn({px, kH - 20.0f}, -90 + rng.uniform(-20, 20), h, 16, rng.uniform(-40, 40)));
        });
    }
    c.fill(dark, rgb(0x0a0408));
    // Runs on the finished silhouette and takes its fill colour, so both literals must match. The
    // embers follow and are not touched by it.
    rimNearLayer(c, rgb(0xff7a6a, 0.4f), rgb(0x0a0408));
    for (int k = 0; k < 30; ++k) {
        Vec2 p{rng.uniform(10, kW - 10), rng.uniform(80, kH - 40)};
        softLight(c, p, rng.uniform(2, 5), withAlpha(kFireCore, 0.85f), Blend::Add);
    }
}

}  // namespace

void addThroneBackgroundRecipes(std::vector<Recipe>& out) {
    out.push_back(backgroundLayer("world6_far", drawFar));
    out.push_back(backgroundLayer("world6_mid", drawMid));
    out.push_back(backgroundLayer("world6_near", drawNear));
}

}  // namespace artgen
