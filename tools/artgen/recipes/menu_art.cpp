// Menu art: the SOULBLINK title, level-select frames and world medallions, the shop's icons
// for the seven statistics, and the application icon.
#include <cmath>
#include <map>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/hero.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Draws the art for the menus: the title, the level frames, the world medallions, the shop icons
// and the application icon. Most painters share one method: solid parts go on a body canvas and
// shining parts on a glow canvas, the glow is drawn into the body, the body is outlined and
// placed, and the glow is then added again as a bloom. Shop icons split this between badge() for
// the disc and glyph() for the symbol on top. addMenuArtRecipes ties each painter to its name and
// size.
const Rgba kOutline = rgb(0x07080c);
const Rgba kCyan = rgb(0x3ee8ff);
const Rgba kCyanCore = rgb(0xd4fcff);

// ---- Title --------------------------------------------------------------------------------

constexpr float kGlyphH = 140;

// Leaves out the first point of b, which repeats the last point of a: a line ending at (8, 92) and
// a curve starting there share that point once. With a empty, b is taken whole. When a has points,
// b needs at least one.
std::vector<Vec2> join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    a.insert(a.end(), b.begin() + (a.empty() ? 0 : 1), b.end());
    return a;
}

// The strokes of one letter in a box kGlyphH tall; returns the letter's advance.
float letter(char ch, Path& p, float width) {
    // Adds one stroke of even width to p. Letters made of several strokes call it once for each.
    auto line = [&](std::vector<Vec2> pts) { p.stroke(pts, {width}); };
    switch (ch) {
        case 'S':
            line(join(join(sampleCubic({84, 20}, {62, -6}, {2, 4}, {14, 50}, 12),
                           sampleCubic({14, 50}, {24, 72}, {82, 64}, {86, 98}, 12)),
                      sampleCubic({86, 98}, {90, 140}, {22, 148}, {6, 116}, 12)));
            return 100;
        case 'O': {
            std::vector<Vec2> ring;
            // 41 points for 40 steps: the last falls on the first, which closes the ring.
            for (int k = 0; k <= 40; ++k) {
                float a = 2 * kPi * k / 40;
                ring.push_back({48 + 40 * std::cos(a), 70 + 64 * std::sin(a)});
            }
            line(ring);
            return 106;
        }
        case 'U':
            line(join(
                join({{8, 2}, {8, 92}}, sampleCubic({8, 92}, {8, 148}, {84, 148}, {84, 92}, 14)),
                {{84, 92}, {84, 2}}));
            return 102;
        case 'L':
            line({{10, 2}, {10, 136}, {80, 136}});
            return 90;
        case 'B':
            line({{12, 2}, {12, 136}});
            line(join(
                join({{12, 4}, {50, 4}}, sampleCubic({50, 4}, {92, 4}, {92, 66}, {50, 66}, 12)),
                {{50, 66}, {12, 66}}));
            line(join(join({{12, 66}, {56, 66}},
                           sampleCubic({56, 66}, {100, 66}, {100, 136}, {56, 136}, 12)),
                      {{56, 136}, {12, 136}}));
            return 104;
        case 'I':
            line({{12, 2}, {12, 136}});
            return 40;
        case 'N':
            line({{10, 138}, {10, 2}, {82, 136}, {82, 0}});
            return 104;
        case 'K':
            line({{10, 2}, {10, 138}});
            line({{84, 2}, {16, 80}});
            line({{40, 56}, {88, 138}});
            return 100;
        // A character without a shape here draws nothing and leaves a gap of 60.
        default:
            return 60;
    }
}

// Sets the letters side by side from x = 0 and overwrites totalAdvance with the sum of their
// advances. SOULBLINK comes to 836; an empty word gives 0 and an empty path.
Path wordPath(const std::string& word, float width, float& totalAdvance) {
    Path all;
    float x = 0;
    for (char ch : word) {
        Path glyph;
        float advance = letter(ch, glyph, width);
        all.add(glyph.transformed(Affine::translation(x, 0)));
        x += advance;
    }
    totalAdvance = x;
    return all;
}

// On the 1024 by 320 title, the scale is 944 / 876, about 1.08, which makes the letters about 151
// tall. The shear works in unscaled glyph units: it shifts the top by 14 to the right and the foot
// by 14 to the left and leaves the middle in place, so the lean doesn't push the word off centre.
void drawTitle(Canvas& c) {
    float advance = 0;
    Path word = wordPath("SOULBLINK", 26, advance);
    // Leaning forward, centred.
    float scale = (c.width() - 80) / (advance + 40);
    float h = kGlyphH * scale;
    Affine place = Affine::translation((c.width() - advance * scale) / 2 + 20, (c.height() - h) / 2)
                       .compose(Affine::scaling(scale, scale))
                       .compose(Affine{1, 0, -0.2f, 1, 0.2f * kGlyphH * 0.5f, 0});
    Path letters = word.transformed(place);
    Canvas body(c.width(), c.height());
    body.fill(letters,
              Paint::linear({0, (c.height() - h) / 2}, {0, (c.height() + h) / 2},
                            {{0, rgb(0xffffff)}, {0.45f, rgb(0xa5f8ff)}, {1, rgb(0x2a6ad8)}}));
    // A blink streak slashing through the word.
    Canvas streak(c.width(), c.height());
    Path slash;
    // Rises from the lower left to the upper right and swells from 1 to 5, while its colour goes
    // from clear to nearly white, so it reads as a fast stroke to the right.
    slash.capsule({40, c.height() * 0.62f}, {c.width() - 30.0f, c.height() * 0.38f}, 1.0f, 5.0f);
    streak.fill(
        slash,
        Paint::linear({40, 0}, {c.width() - 30.0f, 0},
                      {{0, withAlpha(kCyan, 0)}, {0.6f, withAlpha(kCyan, 0.8f)}, {1, kCyanCore}}));
    // Taken before the rim light and the outline are added, so the blurred halo follows the bare
    // letters.
    Canvas glow = silhouette(body, kCyan);
    blur(glow, 18);
    c.draw(glow, 0, 0, 0.8f);
    rimLight(body, {0, -1}, 4, rgb(0xffffff, 0.9f));
    outline(body, 5, kOutline);
    c.draw(body, 0, 0);
    // Drawn after the word, so the streak cuts across the letters and their outline instead of
    // passing behind.
    c.draw(streak, 0, 0);
    addGlow(c, streak, 8, 0.9f);
}

// ---- Level select -------------------------------------------------------------------------

enum class LevelState { Locked, Open, Done };

// The order of LevelState is the order of the frames in the sheet, as the recipe casts the frame
// number to it. A new state needs its frame and its trim colour.
void drawLevelFrame(Canvas& c, LevelState state) {
    float w = c.width(), h = c.height();
    Rgba trim = state == LevelState::Locked ? rgb(0x5a5e6a)
                : state == LevelState::Open ? kCyan
                                            : rgb(0xf0c050);
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    Path face;
    face.roundRect(10, 10, w - 20, h - 20, 26);
    body.fill(face, Paint::linear({0, 10}, {0, h - 10}, {{0, rgb(0x262a3e)}, {1, rgb(0x10121e)}}));
    Path rim;
    rim.roundRect(10, 10, w - 20, h - 20, 26);
    // The hole is 8 further in on each side, which leaves a frame 8 wide. Its corner radius is
    // smaller, 20 against 26, so that the band stays about even around the corners.
    rim.roundRect(18, 18, w - 36, h - 36, 20).asHole();
    body.fill(rim, Paint::linear({0, 0}, {0, h},
                                 {{0, mix(trim, rgb(0xffffff), 0.3f)}, {1, scaled(trim, 0.6f)}}));
    // Corner studs, and on a finished level a crown of notches.
    Path studs;
    for (Vec2 p : {Vec2{28, 28}, Vec2{w - 28, 28}, Vec2{28, h - 28}, Vec2{w - 28, h - 28}})
        studs.circle(p, 5);
    // Three stars on the top edge, 30 apart around the middle: x 66, 96 and 126 on a frame 192
    // wide.
    if (state == LevelState::Done)
        for (int k = 0; k < 3; ++k)
            studs.star({w / 2 + (k - 1) * 30.0f, 20}, 5, 11, 4.5f, 0);
    (state == LevelState::Locked ? body : glow).fill(studs, trim);
    // A locked level puts its studs on the body and leaves the glow canvas empty, so the bloom at
    // the end adds nothing and the frame looks dead.
    if (state == LevelState::Locked) {
        // Chains across the face and a padlock.
        Path chain;
        for (int k = 0; k < 12; ++k) {
            Vec2 p = lerp(Vec2{20, 40}, Vec2{w - 20, h - 40}, k / 11.0f);
            // Links alternate between a broad one and a narrow one, like a chain seen face on and
            // edge on in turn. Dividing by 11 puts the twelfth link right at the end of the line.
            chain.ellipse(p, k % 2 ? 3.0f : 8.0f, 6.0f, 45);
            chain.ellipse(p, k % 2 ? 1.0f : 4.0f, 2.5f, 45).asHole();
        }
        body.fill(chain, rgb(0x4a4e58));
        Path lock;
        lock.roundRect(w / 2 - 22, h / 2 - 8, 44, 36, 6);
        // With y down, the angles from 180 to 360 run over the top, which gives the shackle above
        // the lock.
        lock.arcBand({w / 2, h / 2 - 8}, 11, 18, 180, 360);
        lock.circle({w / 2, h / 2 + 6}, 4.5f).asHole();
        body.fill(lock, rgb(0x8a8e98));
    } else {
        Path inner;
        inner.roundRect(18, 18, w - 36, h - 36, 20);
        inner.roundRect(24, 24, w - 48, h - 48, 16).asHole();
        glow.fill(inner, withAlpha(trim, 0.5f));
    }
    body.draw(glow, 0, 0);
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 8, 0.7f);
}

// world counts from 1 and must lie between 1 and 6: both tables are read with world - 1 before the
// switch is reached, so its default case serves world 6 and doesn't catch other values.
void drawWorldIcon(Canvas& c, int world) {
    const Rgba rings[6] = {rgb(0x57b394), rgb(0xb8a8e8), rgb(0x9dff5a),
                           rgb(0x8fe3ff), rgb(0xff7a2a), rgb(0xff4a5a)};
    const Rgba skies[6] = {rgb(0x3a4a7a), rgb(0x5a4a7a), rgb(0x2a3428),
                           rgb(0x4a6a9a), rgb(0x6a1a14), rgb(0x3a0e22)};
    Rgba ring = rings[world - 1];
    Vec2 ctr{c.width() / 2.0f, c.height() / 2.0f};
    float r = c.width() * 0.44f;
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    Path disc;
    disc.circle(ctr, r);
    body.fill(disc, Paint::linear({0, ctr.y - r}, {0, ctr.y + r},
                                  {{0, skies[world - 1]}, {1, scaled(skies[world - 1], 0.3f)}}));
    // The world's emblem, a dark silhouette on its sky.
    Path emblem;
    // Emblem sizes are in pixels of the 160 canvas and don't scale, while the disc and its rim
    // follow the width.
    Rgba dark = rgb(0x0a0c14);
    switch (world) {
        case 1: {
            Path moon;
            moon.circle(ctr + Vec2{22, -22}, 16);
            glow.fill(moon, rgb(0xeef3ff));
            // The trunk, with three tiers over it. Each tier sits 22 higher than the last and is 4
            // narrower on each side, from 36 down to 28.
            emblem.rect(ctr.x - 6, ctr.y - 10, 12, 60);
            for (int k = 0; k < 3; ++k)
                emblem.polygon({ctr + Vec2{-36 + k * 4.0f, 20 - k * 22.0f},
                                ctr + Vec2{0, -14 - k * 22.0f},
                                ctr + Vec2{36 - k * 4.0f, 20 - k * 22.0f}});
            break;
        }
        case 2:
            // An arched opening: straight sides and a curve over the top. The fill closes the
            // bottom edge.
            emblem.moveTo(ctr + Vec2{-26, 50})
                .lineTo(ctr + Vec2{-26, -4})
                .cubicTo(ctr + Vec2{-26, -40}, ctr + Vec2{26, -40}, ctr + Vec2{26, -4});
            emblem.lineTo(ctr + Vec2{26, 50});
            glow.fill(Path().rect(ctr.x - 4, ctr.y - 22, 8, 40).rect(ctr.x - 16, ctr.y - 12, 32, 8),
                      withAlpha(ring, 0.9f));
            break;
        case 3:
            emblem.circle(ctr + Vec2{0, -6}, 30);
            emblem.roundRect(ctr.x - 18, ctr.y + 16, 36, 22, 5);
            // The sockets are holes that let the sky through, and the smaller lights on the glow
            // canvas sit in their middle.
            emblem.circle(ctr + Vec2{-12, -6}, 9).asHole();
            emblem.circle(ctr + Vec2{12, -6}, 9).asHole();
            glow.fill(Path().circle(ctr + Vec2{-12, -6}, 4).circle(ctr + Vec2{12, -6}, 4), ring);
            break;
        case 4:
            emblem.polygon({ctr + Vec2{-56, 44}, ctr + Vec2{-10, -36}, ctr + Vec2{8, -10},
                            ctr + Vec2{22, -26}, ctr + Vec2{56, 44}});
            glow.fill(Path().polygon({ctr + Vec2{-22, -14}, ctr + Vec2{-10, -36},
                                      ctr + Vec2{2, -18}, ctr + Vec2{-8, -10}}),
                      rgb(0xeef6ff));
            break;
        case 5:
            emblem.rect(ctr.x - 16, ctr.y - 18, 32, 70);
            emblem.polygon({ctr + Vec2{-22, -18}, ctr + Vec2{0, -54}, ctr + Vec2{22, -18}});
            emblem.rect(ctr.x - 44, ctr.y + 14, 88, 40);
            // Four blocks of 14 with gaps of 10, reaching 2 into the wall below so that no seam
            // shows.
            for (int k = 0; k < 4; ++k)
                emblem.rect(ctr.x - 44 + k * 24.0f, ctr.y + 4, 14, 12);
            glow.fill(Path().roundRect(ctr.x - 4, ctr.y - 4, 8, 14, 4), rgb(0xffa040));
            drawFlame(glow, ctr + Vec2{-40, 8}, 12, 22, 1, rgb(0xff6a1a), rgb(0xffe0a0));
            break;
        default: {
            emblem.polygon({ctr + Vec2{-30, 50}, ctr + Vec2{-30, -20}, ctr + Vec2{0, -36},
                            ctr + Vec2{30, -20}, ctr + Vec2{30, 50}});
            // The two horns mirror each other about straight up, -90 degrees, with opposite bends.
            emblem.add(horn(ctr + Vec2{-24, -20}, -120, 34, 8, 50));
            emblem.add(horn(ctr + Vec2{24, -20}, -60, 34, 8, -50));
            Path sun;
            sun.arcBand(ctr + Vec2{0, -4}, 12, 16, 0, 360);
            glow.fill(sun, rgb(0xffd080));
            break;
        }
    }
    body.fill(emblem, dark);
    Path rim;
    // The band runs from 6 inside the edge of the disc to 2 outside, so it covers the edge.
    rim.arcBand(ctr, r - 6, r + 2, 0, 360);
    glow.fill(rim, ring);
    body.draw(glow, 0, 0);
    outline(body, 2.5f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 8, 0.7f);
}

// ---- Shop ---------------------------------------------------------------------------------

void badge(Canvas& c, Rgba tint) {
    Vec2 ctr{c.width() / 2.0f, c.height() / 2.0f};
    float r = c.width() * 0.46f;
    softLight(c, ctr, r * 1.1f, withAlpha(tint, 0.3f), Blend::Normal);
    Canvas body(c.width(), c.height());
    Path disc;
    disc.circle(ctr, r);
    body.fill(disc, Paint::radial(ctr - Vec2{0, r * 0.3f}, r * 1.3f,
                                  {{0, rgb(0x2a3048)}, {1, rgb(0x0c0e18)}}));
    Path ring;
    ring.arcBand(ctr, r - 5, r, 0, 360);
    body.fill(ring, withAlpha(tint, 0.9f));
    outline(body, 2, kOutline);
    c.draw(body, 0, 0);
}

// Shining parts are drawn over the shape before the outline, so one line goes around both. Without
// a glowing path the glow canvas stays empty and the bloom has no effect.
void glyph(Canvas& c, const Path& shape, const Paint& paint, const Path& glowing = Path(),
           Rgba glowColor = {}) {
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    body.fill(shape, paint);
    if (!glowing.empty())
        glow.fill(glowing, glowColor);
    body.draw(glow, 0, 0);
    outline(body, 2.5f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 6, 0.8f);
}

// from is where the blade meets the guard and to is the tip; the grip reaches 22 back beyond from.
// The two edges end at different distances from the tip, 6 and 10, which gives it a slant. The
// points must differ, or there is no direction to follow.
Path katana(Vec2 from, Vec2 to, float w) {
    Vec2 d = normalized(to - from), n = perpendicular(d);
    Path p;
    p.polygon({from + n * w, to + n * (w * 0.4f) - d * 6, to, to - n * (w * 0.6f) - d * 10,
               from - n * w});
    p.capsule(from - d * 22, from - d * 2, w * 0.9f);
    p.capsule(from + n * (w * 3), from - n * (w * 3), w * 0.7f);
    return p;
}

// s is half the width of the glass, and the waist is 0.15 s to each side. At s = 18 the waist is
// 5.4 across and the end bars are 45 wide and 5.4 thick. The corners run around the outside, so
// the sides never cross at the waist.
Path hourglass(Vec2 at, float s) {
    Path p;
    p.polygon({at + Vec2{-s, -s * 1.3f}, at + Vec2{s, -s * 1.3f}, at + Vec2{s * 0.15f, 0},
               at + Vec2{s, s * 1.3f}, at + Vec2{-s, s * 1.3f}, at + Vec2{-s * 0.15f, 0}});
    p.rect(at.x - s * 1.25f, at.y - s * 1.5f, s * 2.5f, s * 0.3f);
    p.rect(at.x - s * 1.25f, at.y + s * 1.2f, s * 2.5f, s * 0.3f);
    return p;
}

// Keeps the proportions of the shuriken pickup: at r = 25 the notches lie at 7 and the hole has a
// radius of 4.
Path shurikenShape(Vec2 at, float r, float rot) {
    Path p;
    p.star(at, 4, r, r * 0.28f, rot);
    p.circle(at, r * 0.16f).asHole();
    return p;
}

// The gradient spans the canvas and not the shape, so metal parts on different icons are lit alike
// from above.
Paint steel(float h) {
    return Paint::linear({0, 0}, {0, h}, {{0, rgb(0xf4faff)}, {1, rgb(0x7a8a9a)}});
}

void shopDamage(Canvas& c) {
    badge(c, rgb(0xff6a4a));
    Path blade = katana({38, 92}, {96, 30}, 5);
    glyph(c, blade, steel(c.height()), crescent({64, 64}, 46, 10, 200, 300), rgb(0xff8a5a));
}

void shopHp(Canvas& c) {
    badge(c, rgb(0xff4a5a));
    Path heart;
    // The two halves mirror each other about x = 64, from the point at the bottom to the dip at y
    // 46. Move a control point on one side and its partner must move too: 44 pairs with 84, 22
    // with 106.
    heart.moveTo({64, 100})
        .cubicTo({20, 70}, {22, 34}, {44, 32})
        .cubicTo({56, 31}, {62, 40}, {64, 46});
    heart.cubicTo({66, 40}, {72, 31}, {84, 32}).cubicTo({106, 34}, {108, 70}, {64, 100});
    Path shine;
    shine.ellipse({48, 48}, 8, 5, -30);
    glyph(c, heart, Paint::radial({56, 52}, 50, {{0, rgb(0xff9aa0)}, {1, rgb(0xc01a2a)}}), shine,
          rgb(0xffffff, 0.7f));
}

void shopBlink(Canvas& c) {
    badge(c, kCyan);
    Path streaks;
    for (int k = 0; k < 3; ++k)
        streaks.capsule({24, 44.0f + k * 16}, {64, 44.0f + k * 16}, 1.0f, 4.0f);
    // The streaks thicken from 1 to 4 towards the hourglass, so they seem to trail behind it as it
    // moves right.
    glyph(c, hourglass({84, 64}, 18), steel(c.height()), streaks, kCyan);
}

void shopUltimateCooldown(Canvas& c) {
    badge(c, rgb(0x8a7aff));
    Path ring;
    // The arc sweeps 300 degrees and leaves 60 open, so it reads as a turn that is still running.
    ring.arcBand({64, 64}, 40, 46, -80, 220);
    ring.polygon(
        {{64 + 43 * std::cos(radians(220.0f)) - 9, 64 + 43 * std::sin(radians(220.0f))},
         {64 + 43 * std::cos(radians(220.0f)) + 9, 64 + 43 * std::sin(radians(220.0f)) - 2},
         {64 + 43 * std::cos(radians(236.0f)), 64 + 43 * std::sin(radians(236.0f)) + 8}});
    glyph(c, shurikenShape({64, 64}, 28, 20), steel(c.height()), ring, rgb(0xb8a8ff));
}

void shopUltimateDamage(Canvas& c) {
    badge(c, rgb(0xffa040));
    Path burst;
    burst.star({64, 64}, 12, 54, 36, 0);
    // With 12 points, 30 degrees apart, a turn of 15 sets the tips of the hole against the notches
    // of the outer star. The band is then widest at the rays, from 30 out to 54.
    burst.star({64, 64}, 12, 40, 30, 15).asHole();
    glyph(c, shurikenShape({64, 64}, 30, 0), steel(c.height()), burst, rgb(0xffa040));
}

void shopCritChance(Canvas& c) {
    badge(c, rgb(0xffd45e));
    Path target;
    target.arcBand({64, 64}, 30, 36, 0, 360);
    target.arcBand({64, 64}, 14, 19, 0, 360);
    for (int k = 0; k < 4; ++k) {
        float a = radians(k * 90.0f);
        Vec2 d{std::cos(a), std::sin(a)};
        // Each bar runs from 26 to 46 and so crosses the outer ring, which lies between 30 and 36.
        target.capsule(Vec2{64, 64} + d * 26, Vec2{64, 64} + d * 46, 3);
    }
    Path star;
    // A radius of 11 keeps the star clear of the inner ring, which begins at 14.
    star.star({64, 64}, 5, 11, 4.5f, 0);
    glyph(c, target, steel(c.height()), star, rgb(0xffd45e));
}

void shopCritDamage(Canvas& c) {
    badge(c, rgb(0xff3a3a));
    Path burst;
    burst.star({64, 64}, 9, 46, 20, 10);
    Path mark;
    // The bar and the dot are passed as the glowing part, so they are painted over the burst.
    mark.roundRect(59, 36, 10, 34, 4);
    mark.circle({64, 84}, 6);
    glyph(c, burst, Paint::radial({64, 64}, 46, {{0, rgb(0xffe08a)}, {1, rgb(0xe03a1a)}}), mark,
          rgb(0xffffff));
}

// ---- Application icon ---------------------------------------------------------------------

void drawAppIcon(Canvas& c) {
    float s = c.width();
    Path all;
    all.rect(0, 0, s, s);
    c.fill(all, Paint::linear({0, 0}, {0, s},
                              {{0, rgb(0x0c1230)}, {0.7f, rgb(0x2a3a6a)}, {1, rgb(0x4a5a8a)}}));
    softLight(c, {s * 0.72f, s * 0.28f}, s * 0.45f, rgb(0xeef3ff, 0.25f), Blend::Normal);
    Path moon;
    moon.circle({s * 0.72f, s * 0.28f}, s * 0.14f);
    // The centre of the gradient lies up and to the left of the moon's own, which makes it look
    // round.
    c.fill(moon, Paint::radial({s * 0.68f, s * 0.24f}, s * 0.2f,
                               {{0, rgb(0xffffff)}, {1, rgb(0xb8c4e8)}}));
    // A fixed seed gives the same scatter of stars at each run. They keep to the upper 60% of the
    // picture.
    Rng rng(9);
    for (int k = 0; k < 16; ++k)
        softLight(c, {rng.uniform(0, s), rng.uniform(0, s * 0.6f)}, rng.uniform(2, 5),
                  rgb(0xffffff, 0.8f), Blend::Add);
    // The hero close up: head and shoulders, scarf streaming, the katana over the shoulder.
    Pose p = heroStancePose();
    p.lean = 6;
    p.head = -4;
    p.frontArm = {95, 30, 0};
    p.weapon = 145;
    p.wind = -10;
    p.wave = 1.5f;
    // The pivot is where the hero stands, and at 1.16 of the height, about y 594 on a canvas of
    // 512, it lies below the picture. The lower edge cuts him off and leaves the upper body.
    drawHeroFigure(c, p, {s * 0.4f, s * 1.16f}, 4.6f);
    // A soul flame in the corner, the game's currency and its name.
    Vec2 soul{s * 0.8f, s * 0.78f};
    softLight(c, soul, s * 0.16f, rgb(0x4aa8ff, 0.6f), Blend::Add);
    drawFlame(c, soul + Vec2{0, s * 0.06f}, s * 0.12f, s * 0.2f, 0.7f, rgb(0x3a7aff),
              rgb(0xe0f4ff));
    Path vignette;
    vignette.rect(0, 0, s, s);
    // Comes last so that it darkens everything. It stays clear up to 0.6 of its radius, about 230
    // pixels from the middle, and deepens towards the corners.
    c.fill(vignette, Paint::radial({s / 2, s / 2}, s * 0.75f,
                                   {{0.6f, rgb(0x000000, 0)}, {1, rgb(0x000000, 0.5f)}}));
}

// Makes a sheet of one frame with its pivot in the middle. The painter runs later, when the recipe
// does, so the name, the sizes and the function are captured by value.
Recipe single(const std::string& name, int w, int h, std::function<void(Canvas&)> draw,
              int levels = 0) {
    Recipe r{"ui", name,
             [=] { return drawFrames(w, h, 1, w / 2, h / 2, [&](Canvas& c, int) { draw(c); }); }};
    r.levels = levels;
    return r;
}

}  // namespace

void addMenuArtRecipes(std::vector<Recipe>& out) {
    out.push_back(single("title", 1024, 320, drawTitle, 64));
    out.push_back({"ui", "level_frame", [] {
                       // Three frames, one for each LevelState; the frame number becomes the
                       // state.
                       return drawFrames(192, 192, 3, 96, 96, [](Canvas& c, int i) {
                           drawLevelFrame(c, static_cast<LevelState>(i));
                       });
                   }});
    out.push_back({"ui", "world_icons", [] {
                       // Frames count from 0 and worlds from 1, hence the + 1.
                       return drawFrames(160, 160, 6, 80, 80,
                                         [](Canvas& c, int i) { drawWorldIcon(c, i + 1); });
                   }});
    out.push_back(single("shop_damage", 128, 128, shopDamage));
    out.push_back(single("shop_hp", 128, 128, shopHp));
    out.push_back(single("shop_blink_cooldown", 128, 128, shopBlink));
    out.push_back(single("shop_ultimate_cooldown", 128, 128, shopUltimateCooldown));
    out.push_back(single("shop_ultimate_damage", 128, 128, shopUltimateDamage));
    out.push_back(single("shop_crit_chance", 128, 128, shopCritChance));
    out.push_back(single("shop_crit_damage", 128, 128, shopCritDamage));
    out.push_back(single("app_icon", 512, 512, drawAppIcon, 64));
}

}  // namespace artgen
