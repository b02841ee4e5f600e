// The bosses' spell objects and overlays: the aura (white, recoloured red or blue by the game),
// the full-body shield, the storm of axes, frost spikes, hellfire pillars and the demon's fire.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

float progress(int i, int n) {
    return n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f;
}

// A soft ring of light with flickering tongues rising from it; white so it can be tinted.
void drawAura(Canvas& c, int i, int n) {
    Vec2 centre{c.width() / 2.0f, c.height() * 0.55f};
    // Dividing by n and not n - 1 makes the frame after the last equal to frame 0, so the pulse
    // repeats without a doubled frame. Four frames give sines of 0, 1, 0 and -1.
    float t = 2 * kPi * i / n;
    Canvas glow(c.width(), c.height());
    softLight(glow, centre, 110 + 6 * std::sin(t), rgb(0xffffff, 0.35f), Blend::Normal);
    Path ring;
    ring.ellipse(centre, 96 + 4 * std::sin(t), 112 + 4 * std::sin(t));
    // The hole pulses by the same amount as the outer ellipse, which keeps the band 12 pixels wide
    // while the ring breathes.
    ring.ellipse(centre, 84 + 4 * std::sin(t), 100 + 4 * std::sin(t)).asHole();
    glow.fill(ring, rgb(0xffffff, 0.45f));
    // The fixed seed restarts with the frame, so the tongues keep their places round the ring and
    // differ between frames just in height and sway.
    Rng rng(4);
    for (int k = 0; k < 10; ++k) {
        float a = rng.uniform(0, 2 * kPi);
        Vec2 base = centre + Vec2{std::cos(a) * 88, std::sin(a) * 104};
        drawFlame(glow, base, 16, 26 + 10 * std::sin(t + k), t + k, rgb(0xffffff), rgb(0xffffff),
                  0.35f);
    }
    c.draw(glow, 0, 0);
    addGlow(c, glow, 10, 0.6f);
}

// A bubble of force round the whole body, a shimmer sliding over it.
void drawShield(Canvas& c, int i, int n) {
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    float rx = c.width() * 0.44f, ry = c.height() * 0.46f;
    Canvas glow(c.width(), c.height());
    Path bubble;
    bubble.ellipse(centre, rx, ry);
    glow.fill(bubble, Paint::radial(centre, rx,
                                    {{0.6f, rgb(0xff5a6a, 0.05f)},
                                     {0.92f, rgb(0xff5a6a, 0.3f)},
                                     {1.0f, rgb(0xffc0c8, 0.8f)}}));
    // Hexagonal cells faintly across it.
    Path cells;
    for (int y = -6; y <= 6; ++y)
        for (int x = -5; x <= 5; ++x) {
            // Odd rows shift by half a column. In negative rows y % 2 is -1, so they shift left
            // instead of right, but the two differ by a whole 20-pixel column and the lattice
            // still lines up.
            Vec2 p = centre + Vec2{x * 20.0f + (y % 2) * 10.0f, y * 17.0f};
            // Squared distance in units of the ellipse's radii, with 1 on the rim. Cell centres
            // stop at 0.85, about 92% of the way out.
            float d = std::pow((p.x - centre.x) / rx, 2) + std::pow((p.y - centre.y) / ry, 2);
            if (d < 0.85f)
                cells.star(p, 6, 9, 9, 30).add(Path().star(p, 6, 7.6f, 7.6f, 30).asHole());
        }
    glow.fill(cells, rgb(0xffc0c8, 0.12f));
    // One turn per loop, starting at the top: four frames put the start of the shine at -90, 0, 90
    // and 180 degrees.
    float a = -90 + 360.0f * i / n;
    Path shine;
    shine.arcBand(centre, rx * 0.8f, rx * 0.9f, a, a + 50);
    glow.fill(shine, rgb(0xffffff, 0.5f));
    c.draw(glow, 0, 0);
    addGlow(c, glow, 8, 0.5f);
}

void drawAxeStorm(Canvas& c, int i, int n) {
    // Axes whirling round the boss in a wide crimson ring.
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    float spin = 360.0f * i / n;
    Path trail;
    trail.arcBand(centre, 106, 118, spin, spin + 300);
    glow.fill(trail, rgb(0xff3a4a, 0.18f));
    for (int k = 0; k < 4; ++k) {
        float a = radians(spin + k * 90.0f);
        Vec2 at = centre + Vec2{std::cos(a), std::sin(a)} * 112;
        // Undoes the concat below after each axe; otherwise the placements would pile up from one
        // axe to the next.
        TransformScope scope(body);
        // Reads from the right: scale, spin about the axe's own middle, then move out to the
        // orbit. Three spins per orbit is a whole number, so the loop closes; with eight frames an
        // axe turns 135 degrees a frame.
        body.concat(Affine::translation(at.x, at.y)
                        .compose(Affine::rotation(spin * 3 + k * 40))
                        .compose(Affine::scaling(1.7f, 1.7f)));
        Path haft;
        haft.roundRect(-2.5f, -20, 5, 40, 2.5f);
        body.fill(haft, rgb(0x4a3424));
        Path blade;
        blade.moveTo({0, -18}).cubicTo({14, -24}, {22, -14}, {20, 0}).quadTo({12, -6}, {2, -6});
        body.fill(blade, rgb(0xa0a6b0));
        glow.setTransform(body.transform());
        Path edge;
        // Uses the control points of the blade's cubic, so the hot line lies on the cutting edge.
        // Change both together.
        edge.stroke(sampleCubic({0, -18}, {14, -24}, {22, -14}, {20, 0}, 8), {2.0f});
        glow.fill(edge, rgb(0xff6a5a));
        glow.setTransform({});
    }
    body.draw(glow, 0, 0);
    outline(body, 1.5f, rgb(0x07080c));
    c.draw(body, 0, 0);
    addGlow(c, glow, 8, 0.8f);
}

// Ice spikes bursting out of the ground, then cracking away.
void drawIceSpikes(Canvas& c, int i, int n) {
    float t = progress(i, n);
    // Growth is complete at t = 0.4, so six frames give 0, 0.5 and then 1. The fade starts after
    // 0.7: about 0.67 in the fifth frame and 0 in the last.
    float grow = std::min(1.0f, t * 2.5f), fade = t > 0.7f ? 1 - (t - 0.7f) / 0.3f : 1.0f;
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    float h = c.height();
    // Each spike takes four draws in a fixed order, none depending on the frame, so it keeps its
    // shape while it grows. One more draw in the loop would reshape the spikes after it.
    Rng rng(17);
    for (int k = 0; k < 11; ++k) {
        float x = 16 + k * (c.width() - 32) / 10.0f + rng.uniform(-6, 6);
        float tall = rng.uniform(40, 110) * grow * (1 - 0.4f * std::fabs(k - 5) / 5.0f);
        float lean = rng.uniform(-14, 14);
        float w = rng.uniform(9, 15);
        Path spike;
        spike.polygon({{x - w, h},
                       {x - w * 0.4f + lean * 0.5f, h - tall * 0.7f},
                       {x + lean, h - tall},
                       {x + w * 0.5f + lean * 0.5f, h - tall * 0.6f},
                       {x + w, h}});
        body.fill(spike, Paint::linear({0, h}, {0, h - tall},
                                       {{0, rgb(0x3a8ac8, fade)}, {1, rgb(0xeafcff, fade)}}));
        Path facet;
        facet.polygon(
            {{x - w * 0.4f + lean * 0.5f, h - tall * 0.7f}, {x + lean, h - tall}, {x + 1, h}});
        glow.fill(facet, rgb(0xffffff, 0.35f * fade));
    }
    // Goes onto the frame before the spikes do, so the light lies behind them.
    softLight(c, {c.width() / 2.0f, h - 10}, 120, rgb(0x8fe3ff, 0.35f * fade), Blend::Normal);
    body.draw(glow, 0, 0);
    outline(body, 1.5f, rgb(0x07080c, fade));
    c.draw(body, 0, 0);
    addGlow(c, glow, 8, 0.6f);
}

// A pillar of violet hellfire rising from a burning circle.
void drawFirePillar(Canvas& c, int i, int n) {
    float t = progress(i, n);
    // The fade bottoms out at 0.3, not 0, so the pillar is dim but still there in the last frame.
    float rise = std::min(1.0f, t * 2.2f), fade = t > 0.75f ? 1 - (t - 0.75f) / 0.25f * 0.7f : 1.0f;
    float w = c.width(), h = c.height();
    Vec2 base{w / 2, h - 8};
    Canvas glow(c.width(), c.height());
    Rng rng(23);
    for (int k = 0; k < 6; ++k)
        drawFlame(glow, base + Vec2{rng.uniform(-14, 14), 0}, 44,
                  (h - 30) * rise * rng.uniform(0.7f, 1.0f), i * 1.7f + k, rgb(0x7a2ae0),
                  rgb(0xc46aff), 0.75f * fade);
    drawFlame(glow, base, 30, (h - 60) * rise, i * 2.1f, rgb(0xc46aff), rgb(0xf4e0ff), 0.8f * fade);
    Path ring;
    ring.ellipse(base, 50, 9);
    ring.ellipse(base, 42, 6).asHole();
    glow.fill(ring, rgb(0xf4e0ff, fade));
    c.draw(glow, 0, 0);
    addGlow(c, glow, 10, 0.6f);
}

// The demon's breath: a roaring stream of fire from the left edge outwards.
void drawFireBreath(Canvas& c, int i, int n) {
    float t = progress(i, n);
    float reach = std::min(1.0f, 0.3f + t * 1.6f),
          fade = t > 0.7f ? 1 - (t - 0.7f) / 0.3f * 0.8f : 1.0f;
    float w = c.width(), h = c.height();
    Canvas glow(c.width(), c.height());
    Vec2 mouth{8, h / 2};
    TransformScope scope(glow);
    // Turns the layer a quarter about the mouth. Flames are built rising, so their height becomes
    // reach to the right and the sideways jitter below becomes a vertical one.
    glow.concat(Affine::translation(mouth.x, mouth.y)
                    .compose(Affine::rotation(90))
                    .compose(Affine::translation(-mouth.x, -mouth.y)));
    Rng rng(31);
    for (int k = 0; k < 6; ++k)
        drawFlame(glow, mouth + Vec2{rng.uniform(-10, 10), 0}, 40 + 50 * reach,
                  (w - 20) * reach * rng.uniform(0.7f, 1.0f), i * 1.6f + k, rgb(0xff4a10),
                  rgb(0xffd070), 0.7f * fade);
    glow.setTransform({});
    c.draw(glow, 0, 0);
    addGlow(c, glow, 10, 0.6f);
}

// The bosses' spells are sprites drawn about their pivot, so their empty borders are cut.
Recipe effect(const std::string& name, int w, int h, int n, int px, int py,
              void (*draw)(Canvas&, int, int)) {
    // The recipe runs after this call has returned, so the outer lambda copies its arguments. The
    // same n sets the frame count and the painter's timing, which keeps the animation spanning the
    // whole strip.
    return {"fx", name,
            [=] { return drawFrames(w, h, n, px, py, [&](Canvas& c, int i) { draw(c, i, n); }); },
            0, true};
}

}  // namespace

// Appends to the list and leaves what is there alone. The pivots must match the painters: centred
// for the shield and axes, bottom middle for the spikes and pillar, the left edge for the breath.
void addBossEffectRecipes(std::vector<Recipe>& out) {
    out.push_back(effect("boss_aura", 256, 256, 4, 128, 140, drawAura));
    out.push_back(effect("boss_shield", 256, 320, 4, 128, 160, drawShield));
    out.push_back(effect("axe_storm", 320, 320, 8, 160, 160, drawAxeStorm));
    out.push_back(effect("ice_spikes", 320, 128, 6, 160, 128, drawIceSpikes));
    out.push_back(effect("fire_pillar", 128, 256, 6, 64, 256, drawFirePillar));
    out.push_back(effect("fire_breath", 384, 128, 6, 0, 64, drawFireBreath));
}

}  // namespace artgen
