// Effects: puffs, bursts, slash arcs and trails, played by pools and particle systems.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kCyan = rgb(0x3ee8ff);
const Rgba kCyanCore = rgb(0xd4fcff);

// Progress 0..1 of frame i of n.
float progress(int i, int n) {
    return n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f;
}

void drawSmoke(Canvas& c, int i, int n, Rgba tone, uint32_t seed) {
    float t = progress(i, n);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Rng rng(seed);
    float alpha = 0.85f * (1 - 0.75f * t * t);
    for (int k = 0; k < 9; ++k) {
        float a = rng.uniform(0, 2 * kPi);
        float dist = rng.uniform(6, 30) * (0.4f + t);
        float r = rng.uniform(10, 18) * (0.6f + 0.9f * t);
        Vec2 p = centre + Vec2{std::cos(a) * dist, std::sin(a) * dist * 0.7f - 10 * t};
        Path puff;
        puff.circle(p, r);
        c.fill(puff, Paint::radial(p - Vec2{r * 0.3f, r * 0.3f}, r * 1.3f,
                                   {{0, withAlpha(mix(tone, rgb(0xffffff), 0.25f), alpha)},
                                    {0.7f, withAlpha(tone, alpha * 0.9f)},
                                    {1, withAlpha(scaled(tone, 0.7f), 0)}}));
    }
}

void drawBlood(Canvas& c, int i, int n) {
    float t = progress(i, n);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Rng rng(5);
    float alpha = i == n - 1 ? 0.5f : 1.0f;
    for (int k = 0; k < 14; ++k) {
        float a = rng.uniform(-kPi, 0.3f);
        float speed = rng.uniform(14, 38);
        float r = rng.uniform(2.0f, 5.0f) * (1 - 0.5f * t);
        Vec2 d{std::cos(a), std::sin(a)};
        // Drops fly out and fall.
        Vec2 p = centre + d * speed * t + Vec2{0, 30 * t * t};
        Path drop;
        drop.capsule(p - d * (r * 1.8f) * (1 - t), p, r * 0.5f, r);
        c.fill(drop, rgb(0xa0141e, alpha));
    }
    if (i < 2) {
        Path splat;
        splat.star(centre, 7, 14.0f + 6 * i, 6, i * 20.0f);
        c.fill(splat, rgb(0xc41c28, 0.9f));
    }
}

void drawSpawnFlash(Canvas& c, int i, int n) {
    float t = progress(i, n);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Rgba violet = rgb(0xb86bff);
    softLight(c, centre, 60 * (0.5f + t), withAlpha(violet, 0.8f * (1 - t)), Blend::Normal);
    Path ring;
    ring.arcBand(centre, 52 * t, 52 * t + 6 * (1 - t) + 1, 0, 360);
    c.fill(ring, withAlpha(rgb(0xf1dcff), 1 - t));
    Path rays;
    for (int k = 0; k < 8; ++k) {
        float a = radians(k * 45.0f + 22.5f * t);
        Vec2 d{std::cos(a), std::sin(a)};
        rays.capsule(centre + d * (10 + 30 * t), centre + d * (24 + 40 * t), 2.5f * (1 - t) + 0.3f,
                     0.3f);
    }
    c.fill(rays, withAlpha(rgb(0xffffff), 1 - t));
    if (i < 3)
        softLight(c, centre, 22, rgb(0xffffff, 1 - t * 2), Blend::Normal);
}

void drawExplosion(Canvas& c, int i, int n) {
    float t = progress(i, n);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Rng rng(44);
    // Fire first, then smoke takes over.
    float fire = clamp01(1.2f - t * 1.6f);
    if (t > 0.3f)
        drawSmoke(c, i, n, rgb(0x3a3236), 45);
    for (int k = 0; k < 10; ++k) {
        float a = rng.uniform(0, 2 * kPi);
        float dist = rng.uniform(0, 40) * (0.3f + t);
        float r = rng.uniform(16, 30) * (0.4f + 0.8f * t);
        Vec2 p = centre + Vec2{std::cos(a) * dist, std::sin(a) * dist};
        Path ball;
        ball.circle(p, r);
        c.fill(ball, Paint::radial(p, r,
                                   {{0, rgb(0xfff6c8, fire)},
                                    {0.4f, rgb(0xffb03a, fire)},
                                    {0.85f, rgb(0xd8421c, fire * 0.8f)},
                                    {1, rgb(0x6a1a10, 0)}}));
    }
    if (i < 3)
        softLight(c, centre, 70, rgb(0xffe9a8, 0.9f - 0.3f * i), Blend::Normal);
    Path sparks;
    for (int k = 0; k < 12; ++k) {
        float a = rng.uniform(0, 2 * kPi);
        Vec2 d{std::cos(a), std::sin(a)};
        float dist = 30 + 60 * t;
        sparks.capsule(centre + d * dist, centre + d * (dist + 10 * (1 - t)), 1.6f * (1 - t) + 0.2f,
                       0.4f);
    }
    c.fill(sparks, rgb(0xffe0a0, 1 - t));
}

// An arrow striking home: a flash of the arrowhead's sickly green and shards flying back
// against its flight (it flies to the right), gone by the last frame.
void drawArrowHit(Canvas& c, int i, int n) {
    float t = progress(i, n);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Rgba green = rgb(0xb8ff6a);
    softLight(c, centre, 26 * (0.6f + t), withAlpha(green, 0.85f * (1 - t)), Blend::Normal);
    Rng rng(31);
    Canvas shards(c.width(), c.height());
    Path lines;
    for (int k = 0; k < 7; ++k) {
        float a = radians(rng.uniform(110, 250));
        Vec2 d{std::cos(a), std::sin(a)};
        float dist = 4 + 26 * t;
        lines.capsule(centre + d * dist, centre + d * (dist + 9 * (1 - t) + 1),
                      1.8f * (1 - t) + 0.2f, 0.4f);
    }
    shards.fill(lines, withAlpha(rgb(0xe8ffc8), 1 - t));
    Path star;
    star.star(centre, 4, 10 * (1 - t) + 2, 3, 45.0f * t);
    shards.fill(star, withAlpha(rgb(0xffffff), clamp01(1 - 1.6f * t)));
    c.draw(shards, 0, 0);
    addGlow(c, shards, 4, 0.8f);
}

// The harpy's orb bursting: its violet shell breaks into a widening ring that closes in on a
// dark core, then fades.
void drawOrbBurst(Canvas& c, int i, int n) {
    float t = progress(i, n);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Rgba violet = rgb(0xb46aff);
    softLight(c, centre, 40 * (0.5f + t), withAlpha(violet, 0.7f * (1 - t)), Blend::Normal);
    Canvas glow(c.width(), c.height());
    Path ring;
    float r = 8 + 34 * t;
    ring.arcBand(centre, r, r + 5 * (1 - t) + 1, 0, 360);
    glow.fill(ring, withAlpha(rgb(0xf0dcff), 1 - t));
    Path shards;
    for (int k = 0; k < 6; ++k) {
        float a = radians(k * 60.0f + 30 * t);
        Vec2 d{std::cos(a), std::sin(a)};
        shards.capsule(centre + d * (r * 0.5f), centre + d * (r * 0.8f), 2.2f * (1 - t) + 0.2f,
                       0.3f);
    }
    glow.fill(shards, withAlpha(violet, 1 - t));
    if (i < n - 2) {
        Path core;
        core.circle(centre, 9 * (1 - t) + 1);
        glow.fill(core, withAlpha(rgb(0x1a0630), 0.9f * (1 - t)));
    }
    c.draw(glow, 0, 0);
    addGlow(c, glow, 6, 0.9f);
}

void drawParticleDot(Canvas& c) {
    Vec2 centre{16, 16};
    Path dot;
    dot.circle(centre, 15.5f);
    c.fill(dot,
           Paint::radial(centre, 15.5f,
                         {{0, rgb(0xffffff)}, {0.4f, rgb(0xffffff, 0.7f)}, {1, rgb(0xffffff, 0)}}));
}

// A slash arc: sweeps in, flares and thins away. `from`/`to` are screen angles.
void drawSlash(Canvas& c, int i, int n, float from, float to, float radius, float thickness) {
    float t = progress(i, n);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    float sweep = std::min(1.0f, 0.45f + t * 1.2f);
    float end = from + (to - from) * sweep;
    float start = from + (to - from) * std::max(0.0f, t * 0.9f - 0.1f);
    float alpha = i == n - 1 ? 0.45f : 1.0f;
    float w = thickness * (1 - 0.55f * t);
    Canvas arc(c.width(), c.height());
    Path outer = crescent(centre, radius, w, start, end);
    arc.fill(outer, Paint::radial(centre, radius,
                                  {{0.55f, withAlpha(kCyan, 0)},
                                   {0.86f, withAlpha(kCyan, 0.7f * alpha)},
                                   {1.0f, withAlpha(kCyanCore, alpha)}}));
    Path core = crescent(centre, radius - 1, w * 0.35f, start + (end - start) * 0.2f, end);
    arc.fill(core, rgb(0xffffff, alpha));
    c.draw(arc, 0, 0);
    addGlow(c, arc, 8, 0.7f);
}

void drawBlinkTrail(Canvas& c, int i, int n) {
    float t = progress(i, n);
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Rng rng(12);
    Canvas streaks(c.width(), c.height());
    for (int k = 0; k < 12; ++k) {
        float y = h / 2 + rng.uniform(-40, 40);
        float len = rng.uniform(120, 230) * (1 - 0.5f * t);
        float x1 = w - 20 - rng.uniform(0, 30);
        float x0 = x1 - len;
        float thick = rng.uniform(2, 6) * (1 - 0.6f * t);
        Path s;
        s.capsule({x0, y}, {x1, y}, 0.5f, thick);
        streaks.fill(s, Paint::linear({x0, y}, {x1, y},
                                      {{0, withAlpha(kCyan, 0)},
                                       {0.7f, withAlpha(kCyan, 0.8f * (1 - t))},
                                       {1, withAlpha(kCyanCore, 1 - t)}}));
    }
    c.draw(streaks, 0, 0);
    addGlow(c, streaks, 8, 0.8f);
}

Recipe fx(const std::string& name, int w, int h, int n,
          std::function<void(Canvas&, int, int)> draw) {
    return {"fx", name, [=] {
                return drawFrames(w, h, n, w / 2, h / 2, [&](Canvas& c, int i) { draw(c, i, n); });
            }};
}

}  // namespace

void addEffectRecipes(std::vector<Recipe>& out) {
    out.push_back(fx("smoke", 128, 128, 6,
                     [](Canvas& c, int i, int n) { drawSmoke(c, i, n, rgb(0x8a8a96), 3); }));
    out.push_back(fx("blood", 96, 96, 6, drawBlood));
    out.push_back(fx("spawn_flash", 128, 128, 6, drawSpawnFlash));
    out.push_back(fx("explosion", 192, 192, 8, drawExplosion));
    out.push_back(fx("arrow_hit", 64, 64, 5, drawArrowHit));
    out.push_back(fx("orb_burst", 96, 96, 6, drawOrbBurst));
    out.push_back(fx("particle_dot", 32, 32, 1, [](Canvas& c, int, int) { drawParticleDot(c); }));
    // Horizontal cut, rising cut, overhead cut: the three hits of the combo.
    out.push_back(fx("slash1", 192, 192, 4,
                     [](Canvas& c, int i, int n) { drawSlash(c, i, n, 230, 375, 78, 30); }));
    out.push_back(fx("slash2", 192, 192, 4,
                     [](Canvas& c, int i, int n) { drawSlash(c, i, n, 100, -90, 74, 28); }));
    out.push_back(fx("slash3", 192, 192, 4,
                     [](Canvas& c, int i, int n) { drawSlash(c, i, n, 250, 440, 86, 40); }));
    out.push_back(fx("blink_trail", 256, 128, 5, drawBlinkTrail));
}

}  // namespace artgen
