// Breakable level objects: the soul crystal and the crypt that raises the dead. Each has an
// idle loop, a hit reaction and a crash into pieces.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kOutline = rgb(0x07080c);
const Rgba kCrystal = rgb(0x3a8cff);
const Rgba kCrystalLight = rgb(0xbfe6ff);
const Rgba kRock = rgb(0x34323c);
const Rgba kRockLight = rgb(0x56546a);
const Rgba kStone = rgb(0x45434e);
const Rgba kStoneDark = rgb(0x2a2932);
const Rgba kStoneLight = rgb(0x66657a);
const Rgba kCryptGlow = rgb(0x8a6aff);

// ---- Crystal ------------------------------------------------------------------------------

struct Shard {
    Vec2 base;
    float angle, length, width;
};

std::vector<Shard> crystalShards() {
    return {{{48, 112}, -4, 84, 22},
            {{34, 114}, -26, 56, 16},
            {{62, 114}, 22, 60, 16},
            {{24, 116}, -44, 34, 11},
            {{72, 116}, 40, 36, 12}};
}

Path shardPath(const Shard& s, Vec2 shift, float turn) {
    float a = radians(s.angle + turn - 90);
    Vec2 d{std::cos(a), std::sin(a)}, n = perpendicular(d);
    Vec2 b = s.base + shift;
    Path p;
    p.polygon({b - n * (s.width / 2), b - n * (s.width / 2) + d * (s.length * 0.75f),
               b + d * s.length, b + n * (s.width / 2) + d * (s.length * 0.75f),
               b + n * (s.width / 2)});
    return p;
}

void drawRockBase(Canvas& body) {
    Path rock;
    rock.polygon({{10, 128}, {16, 110}, {30, 104}, {50, 108}, {68, 102}, {82, 110}, {88, 128}});
    body.fill(rock, kRock);
    Path lit;
    lit.polygon({{16, 110}, {30, 104}, {50, 108}, {68, 102}, {82, 110}, {60, 112}, {30, 112}});
    body.fill(lit, kRockLight, Blend::Atop);
}

// pulse: glow strength; flash: white hit flash; shake: sideways jolt.
void drawCrystal(Canvas& c, float pulse, float flash, float shake) {
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    softLight(c, {48, 70}, 56, withAlpha(kCrystal, 0.3f + 0.15f * pulse), Blend::Normal);
    drawRockBase(body);
    for (const auto& s : crystalShards()) {
        Path p = shardPath(s, {shake, 0}, 0);
        glow.fill(
            p, Paint::linear(s.base, s.base + Vec2{0, -s.length},
                             {{0, scaled(kCrystal, 0.6f)}, {0.7f, kCrystal}, {1, kCrystalLight}}));
    }
    // Facets: a lighter half on each shard.
    for (const auto& s : crystalShards()) {
        float a = radians(s.angle - 90);
        Vec2 d{std::cos(a), std::sin(a)}, n = perpendicular(d);
        Vec2 b = s.base + Vec2{shake, 0};
        Path f;
        f.polygon({b, b - n * (s.width / 2) + d * (s.length * 0.75f), b + d * s.length});
        glow.fill(f, rgb(0xffffff, 0.28f + 0.1f * pulse), Blend::Atop);
    }
    if (flash > 0) {
        Path all;
        all.rect(0, 0, c.width(), c.height());
        glow.fill(all, rgb(0xffffff, flash), Blend::Atop);
    }
    body.draw(glow, 0, 0);
    outline(body, 1.8f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 8, 0.5f + 0.3f * pulse + flash);
}

void drawCrystalCrash(Canvas& c, int i, int n) {
    float t = static_cast<float>(i) / (n - 1);
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    drawRockBase(body);
    Rng rng(21);
    // Shards fly apart, spin and fade; the stumps stay.
    for (const auto& s : crystalShards()) {
        Shard stump = s;
        stump.length = s.length * 0.22f;
        glow.fill(shardPath(stump, {0, 0}, 0), scaled(kCrystal, 0.7f));
        for (int k = 0; k < 3; ++k) {
            Shard piece = s;
            piece.length = s.length * 0.28f;
            piece.width = s.width * 0.7f;
            float a = radians(s.angle - 90 + rng.uniform(-40, 40));
            Vec2 d{std::cos(a), std::sin(a)};
            float dist = s.length * (0.35f + 0.22f * k) + 60 * t * rng.uniform(0.6f, 1.2f);
            Vec2 shift = d * dist + Vec2{0, 90 * t * t};
            glow.fill(shardPath(piece, shift, rng.uniform(-200, 200) * t),
                      withAlpha(mix(kCrystal, kCrystalLight, 0.4f), 1 - t * t));
        }
    }
    if (i < 2) {
        softLight(glow, {48, 70}, 50, rgb(0xffffff, 0.9f - 0.4f * i), Blend::Add);
    }
    body.draw(glow, 0, 0);
    outline(body, 1.5f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 8, 0.8f * (1 - t) + 0.2f);
}

// ---- Crypt --------------------------------------------------------------------------------

// A stone crypt with a pointed roof, a cross and a glowing doorway. `ruin` 0..1 crumbles it.
void drawCrypt(Canvas& c, float glowAmount, float flash, float shake, float ruin, int frame) {
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    float w = c.width(), h = c.height();
    Vec2 s{shake, 0};
    Rng rng(33);
    if (ruin < 1) {
        float drop = 30 * ruin;
        Path walls;
        walls.rect(36 + s.x, 70 + drop, 120, h - 70 - drop);
        walls.rect(28 + s.x, h - 14, 136, 14);
        walls.rect(30 + s.x, 62 + drop, 14, h - 62 - drop);
        walls.rect(148 + s.x, 62 + drop, 14, h - 62 - drop);
        Path roof;
        roof.polygon({{24 + s.x, 72 + drop}, {96 + s.x, 24 + drop * 1.5f}, {168 + s.x, 72 + drop}});
        roof.rect(92 + s.x, 0 + drop * 2, 8, 34);
        roof.rect(82 + s.x, 10 + drop * 2, 28, 7);
        Affine tilt = Affine::translation(96, 72)
                          .compose(Affine::rotation(-12 * ruin))
                          .compose(Affine::translation(-96, -72));
        body.fill(walls, kStone);
        body.fill(roof.transformed(tilt), kStoneDark);
        Path blocks;
        for (int row = 0; row < 6; ++row)
            for (int k = 0; k < 4; ++k)
                blocks.rect(36 + s.x + k * 30 + (row % 2) * 15, 80 + drop + row * 18, 1.5f, 18);
        for (int row = 0; row < 6; ++row)
            blocks.rect(36 + s.x, 80 + drop + row * 18, 120, 1.5f);
        body.fill(blocks, kStoneDark, Blend::Atop);
        Path lit;
        lit.rect(0, 0, w, 84 + drop);
        body.fill(lit, withAlpha(kStoneLight, 0.5f), Blend::Atop);
        // The doorway with the glow of the dead stirring inside.
        Path door;
        door.moveTo({72 + s.x, h - 14}).lineTo({72 + s.x, 118 + drop * 0.5f});
        door.quadTo({96 + s.x, 92 + drop * 0.5f}, {120 + s.x, 118 + drop * 0.5f});
        door.lineTo({120 + s.x, h - 14});
        body.fill(door, rgb(0x07060c));
        glow.fill(door, Paint::radial({96 + s.x, h - 30}, 60,
                                      {{0, withAlpha(rgb(0xe0d0ff), glowAmount)},
                                       {0.5f, withAlpha(kCryptGlow, 0.8f * glowAmount)},
                                       {1, withAlpha(kCryptGlow, 0.1f)}}));
        // Runes beside the door.
        Path runes;
        for (int k = 0; k < 3; ++k) {
            runes.rect(52 + s.x, 110 + drop + k * 20.0f, 6, 10);
            runes.rect(134 + s.x, 110 + drop + k * 20.0f, 6, 10);
        }
        glow.fill(runes, withAlpha(kCryptGlow, 0.5f + 0.5f * glowAmount));
        // Cracks open as it is hurt.
        if (ruin > 0 || flash > 0) {
            Path cracks;
            cracks.stroke({{50 + s.x, 90 + drop}, {62 + s.x, 110 + drop}, {56 + s.x, 130 + drop}},
                          {2.0f});
            cracks.stroke(
                {{140 + s.x, 84 + drop}, {128 + s.x, 104 + drop}, {136 + s.x, 120 + drop}}, {2.0f});
            glow.fill(cracks, withAlpha(kCryptGlow, 0.9f));
        }
    }
    // Rubble: grows as the crypt falls.
    if (ruin > 0) {
        Path rubble;
        for (int k = 0; k < 16; ++k) {
            float x = rng.uniform(20, 172);
            float size = rng.uniform(8, 20) * std::min(1.0f, ruin * 1.5f);
            float y = h - size * 0.5f - rng.uniform(0, 14) * ruin;
            rubble.roundRect(x - size / 2, y - size / 2, size, size * 0.75f, 2);
        }
        body.fill(rubble, kStone);
        Path broken;
        broken.polygon({{30, h}, {30, h - 44 * (1 - ruin * 0.4f)}, {44, h - 58}, {46, h}});
        broken.polygon({{150, h}, {148, h - 36}, {160, h - 50 * (1 - ruin * 0.3f)}, {164, h}});
        if (ruin >= 1) {
            // What is left standing: a jagged stump of wall round a broken doorway.
            broken.polygon({{36, h},
                            {36, h - 62},
                            {50, h - 70},
                            {60, h - 58},
                            {74, h - 74},
                            {88, h - 64},
                            {104, h - 80},
                            {118, h - 60},
                            {132, h - 68},
                            {146, h - 54},
                            {156, h - 60},
                            {156, h}});
        }
        body.fill(broken, kStoneDark);
        body.fill(rubble, kStone);  // rubble lies in front of the stumps
        if (ruin >= 1) {
            Path hole;
            hole.moveTo({74, h - 10}).lineTo({74, h - 48}).lineTo({86, h - 58});
            hole.lineTo({100, h - 50}).lineTo({118, h - 46}).lineTo({118, h - 10});
            body.fill(hole, rgb(0x07060c));
            Path ember;
            ember.rect(78, h - 22, 36, 12);
            glow.fill(ember, rgb(0x8a6aff, 0.25f));
        }
        // Dust rises while it falls and hangs a moment after.
        float dust = ruin < 1 ? 0.5f * ruin : (frame == 4 ? 0.4f : 0.0f);
        for (int k = 0; k < 8 && dust > 0; ++k) {
            Vec2 p{rng.uniform(30, 160), rng.uniform(60, h - 10)};
            softLight(c, p, rng.uniform(12, 24), rgb(0x8a8490, dust), Blend::Normal);
        }
    }
    if (flash > 0) {
        Path all;
        all.rect(0, 0, w, h);
        body.fill(all, rgb(0xffffff, flash * 0.6f), Blend::Atop);
    }
    if (glowAmount > 0 && ruin < 1)
        softLight(c, {96, h - 40}, 70, withAlpha(kCryptGlow, 0.3f * glowAmount), Blend::Normal);
    body.draw(glow, 0, 0);
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 8, 0.7f);
}

Recipe crystal(const std::string& name, int n, std::function<void(Canvas&, int)> draw) {
    return {"world", name, [=] { return drawFrames(96, 128, n, 48, 128, draw); }};
}
Recipe crypt(const std::string& name, int n, std::function<void(Canvas&, int)> draw) {
    return {"world", name, [=] { return drawFrames(192, 192, n, 96, 192, draw); }};
}

}  // namespace

void addDestructibleRecipes(std::vector<Recipe>& out) {
    out.push_back(crystal("crystal_idle", 4, [](Canvas& c, int i) {
        drawCrystal(c, 0.5f + 0.5f * std::sin(2 * kPi * i / 4), 0, 0);
    }));
    out.push_back(crystal("crystal_hit", 3, [](Canvas& c, int i) {
        const float flash[3] = {0.8f, 0.4f, 0.0f}, shake[3] = {4, -3, 1};
        drawCrystal(c, 1.0f, flash[i], shake[i]);
    }));
    out.push_back(crystal("crystal_crash", 6, [](Canvas& c, int i) { drawCrystalCrash(c, i, 6); }));
    out.push_back(crypt("crypt_idle", 4, [](Canvas& c, int i) {
        drawCrypt(c, 0.6f + 0.4f * std::sin(2 * kPi * i / 4), 0, 0, 0, i);
    }));
    out.push_back(crypt("crypt_hit", 3, [](Canvas& c, int i) {
        const float flash[3] = {0.8f, 0.4f, 0.0f}, shake[3] = {5, -4, 1};
        drawCrypt(c, 1.0f, flash[i], shake[i], 0, i);
    }));
    out.push_back(crypt("crypt_crash", 6, [](Canvas& c, int i) {
        drawCrypt(c, 1.0f - i / 5.0f, i == 0 ? 0.6f : 0, 0, std::min(1.0f, i / 4.0f), i);
    }));
}

}  // namespace artgen
