// Pickups: souls, potions and the thrown shuriken.
#include <cmath>

#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// Draws the pickups on 64 by 64 frames and lists their recipes. Each painter lays a soft halo on
// the canvas, builds the object on a second canvas of the same size and draws that over the halo.
// The soul and the shuriken are animated from the frame number alone, and their formulas rely on
// the frame counts given in addItemRecipes. drawSoulAt can also place a soul elsewhere at another
// size.
const Rgba kOutline = rgb(0x07080c);

}  // namespace

// A wisp of a soul: a bright core with a flickering flame tail and a blue glow, `s` times the
// size it has in the world, around `centre`.
void drawSoulAt(Canvas& c, int frame, Vec2 centre, float s) {
    // Six frames make one turn, so the frame count in the recipe must stay 6 for the flicker to
    // loop. The same angle drives the bobbing, the sway and the sparks.
    float t = 2 * kPi * frame / 6;
    centre = centre + Vec2{0, 1.5f * s * std::sin(t)};
    // Turns offsets at world size into canvas points. Lengths that don't pass through it, such as
    // radii, need their own factor s.
    auto at = [&](float x, float y) { return centre + Vec2{x, y} * s; };
    Canvas glow(c.width(), c.height());
    // A flame that curls into a flickering tail above a round core.
    float sway = 4 * std::sin(t);
    Path flame;
    flame.moveTo(at(-10, 0));
    // The tip sways most: with sway between -4 and 4 its x runs from -12 to 0, while the sides of
    // the core stay at -10 and 10.
    flame.cubicTo(at(-11, -12), at(-4 + sway, -18), at(-6 + sway * 1.5f, -30));
    flame.cubicTo(at(2 + sway, -22), at(4, -26), at(5 + sway, -22));
    flame.cubicTo(at(8, -16), at(11, -8), at(10, 0));
    flame.cubicTo(at(10, 7), at(5, 10), at(0, 10));
    flame.cubicTo(at(-5, 10), at(-10, 7), at(-10, 0));
    glow.fill(flame, Paint::radial(at(0, 2), 30 * s,
                                   {{0.0f, rgb(0xffffff)},
                                    {0.14f, rgb(0xc8f0ff)},
                                    {0.4f, rgb(0x58a8ff, 0.9f)},
                                    {1.0f, rgb(0x2a4bff, 0.55f)}}));
    softLight(c, centre, 28 * s, rgb(0x4aa8ff, 0.55f + 0.1f * std::sin(t)), Blend::Normal);
    c.draw(glow, 0, 0);
    // The radius is rounded to whole pixels: 6 at full size, 3 at half size.
    addGlow(c, glow, static_cast<int>(std::lround(6 * s)), 0.45f);
    // Two sparks circling the wisp.
    for (int k = 0; k < 2; ++k) {
        // The sparks sit half a turn apart and move 60 degrees a frame, on an ellipse 15 wide and
        // 6 high to each side, which makes the circle look tilted.
        float a = t + k * kPi;
        Vec2 p = at(std::cos(a) * 15, std::sin(a) * 6 - 4);
        softLight(c, p, 4 * s, rgb(0xdff4ff, 0.9f));
    }
}

void drawSoul(Canvas& c, int frame) {
    // Centred 4 below the pivot to leave room for the flame: its tip, 30 above the centre, stays
    // between y 4.5 and 7.5 as it bobs.
    drawSoulAt(c, frame, {32, 36}, 1.0f);
}

namespace {

enum class PotionKind { Shield, Damage, Heal };

void drawPotion(Canvas& c, PotionKind kind) {
    Rgba liquid = kind == PotionKind::Shield   ? rgb(0x3f8cff)
                  : kind == PotionKind::Damage ? rgb(0xff4a2e)
                                               : rgb(0x4ee36a);
    Vec2 centre{32, 40};
    softLight(c, centre, 30, withAlpha(liquid, 0.45f), Blend::Normal);
    Path flask;
    flask.circle(centre, 17);
    flask.roundRect(25, 12, 14, 18, 3);
    // The flask has its own canvas so that the outline follows the glass and not the halo behind
    // it.
    Canvas body(c.width(), c.height());
    body.fill(flask, rgb(0x1b2030, 0.95f));
    // Liquid fills the bowl below a wavy surface.
    Path fillLevel;
    // The shape is wider and deeper than the bowl on purpose; Atop trims it to the flask, so just
    // the wavy top edge needs care.
    fillLevel.moveTo({10, 38});
    fillLevel.quadTo({21, 33}, {32, 37});
    fillLevel.quadTo({43, 41}, {54, 36});
    fillLevel.lineTo({54, 62});
    fillLevel.lineTo({10, 62});
    body.fill(fillLevel,
              Paint::radial({28, 42}, 20,
                            {{0, mix(liquid, rgb(0xffffff), 0.45f)}, {1, scaled(liquid, 0.7f)}}),
              Blend::Atop);
    // Emblem on the liquid: shield, blade or cross.
    Path emblem;
    if (kind == PotionKind::Shield) {
        // The path ends at the left corner, and the fill closes it back to the top point.
        emblem.moveTo({32, 39})
            .lineTo({39, 42})
            .quadTo({39, 51}, {32, 55})
            .quadTo({25, 51}, {25, 42});
    } else if (kind == PotionKind::Damage) {
        emblem.polygon({{32, 37}, {35, 47}, {33, 49}, {33, 54}, {31, 54}, {31, 49}, {29, 47}});
        emblem.rect(27, 48, 10, 2);
    } else {
        emblem.rect(29.5f, 39, 5, 15);
        emblem.rect(24.5f, 44, 15, 5);
    }
    body.fill(emblem, rgb(0xffffff, 0.85f), Blend::Atop);
    // Glass shine and cork.
    Path shine;
    shine.ellipse({24, 33}, 3, 6, 30);
    body.fill(shine, rgb(0xffffff, 0.55f));
    Path cork;
    cork.roundRect(26, 8, 12, 7, 2);
    // No Atop here: the cork starts at y 8, above the neck at 12, and would lose its top.
    body.fill(cork, rgb(0x8a5d3b));
    // Comes after all the fills, so that the line runs around the cork as well.
    outline(body, 1.5f, kOutline);
    c.draw(body, 0, 0);
}

void drawShurikenItem(Canvas& c, int frame) {
    Vec2 centre{32, 32};
    // Four frames of 22.5 degrees add up to 90, after which a star with four points looks the
    // same, so the spin loops.
    float rot = frame * 22.5f;
    softLight(c, centre, 30, rgb(0x22d3ee, 0.4f), Blend::Normal);
    Canvas body(c.width(), c.height());
    Path star;
    star.star(centre, 4, 25, 7, rot);
    star.circle(centre, 4).asHole();
    body.fill(star, Paint::linear({10, 10}, {54, 54}, {{0, rgb(0xe8f4fa)}, {1, rgb(0x6d7c88)}}));
    // A cyan edge on each blade.
    Path edges;
    for (int k = 0; k < 4; ++k) {
        // a points at a tip and b at the notch 45 degrees on. Unturned, the first edge runs from
        // (32, 7) to about (37, 27). The radii 25 and 7 repeat those of the star; change them
        // together.
        float a = radians(rot - 90 + 90 * k);
        float b = radians(rot - 90 + 90 * k + 45);
        Vec2 tip = centre + Vec2{std::cos(a), std::sin(a)} * 25;
        Vec2 side = centre + Vec2{std::cos(b), std::sin(b)} * 7;
        edges.stroke({tip, side}, {1.6f});
    }
    body.fill(edges, rgb(0x9ff6ff), Blend::Atop);
    outline(body, 1.5f, kOutline);
    c.draw(body, 0, 0);
}

}  // namespace

// The counts of 6 and 4 frames close the loops in drawSoulAt and drawShurikenItem; each potion is
// a single still.
void addItemRecipes(std::vector<Recipe>& out) {
    out.push_back({"items", "soul", [] { return drawFrames(64, 64, 6, 32, 32, drawSoul); }});
    out.push_back({"items", "potion_shield", [] {
                       return drawFrames(64, 64, 1, 32, 32,
                                         [](Canvas& c, int) { drawPotion(c, PotionKind::Shield); });
                   }});
    out.push_back({"items", "potion_damage", [] {
                       return drawFrames(64, 64, 1, 32, 32,
                                         [](Canvas& c, int) { drawPotion(c, PotionKind::Damage); });
                   }});
    out.push_back({"items", "potion_heal", [] {
                       return drawFrames(64, 64, 1, 32, 32,
                                         [](Canvas& c, int) { drawPotion(c, PotionKind::Heal); });
                   }});
    out.push_back(
        {"items", "shuriken", [] { return drawFrames(64, 64, 4, 32, 32, drawShurikenItem); }});
}

}  // namespace artgen
