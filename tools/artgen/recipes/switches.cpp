// Switches the hero strikes (the trap switch that stops the saws, the bone arm lever) and the
// soul spawner's burst.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/creature.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

const Rgba kOutline = rgb(0x07080c);
const Rgba kStone = rgb(0x3b3f4c);
const Rgba kStoneLight = rgb(0x596074);
const Rgba kIron = rgb(0x4a4f5a);
const Rgba kCyan = rgb(0x3ee8ff);
const Rgba kRed = rgb(0xff4a2e);
const Rgba kBone = rgb(0xb0a890);

// A post with a lever box; a saw blade emblem says what it stops. Off: lever up, red lamp;
// on: lever down, cyan lamp.
void drawTrapSwitch(Canvas& c, bool on) {
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    Path post;
    post.rect(26, 46, 12, 50);
    post.roundRect(16, 88, 32, 8, 2);
    body.fill(post, kStone);
    Path box;
    box.roundRect(10, 22, 44, 34, 5);
    body.fill(box, kIron);
    Path light;
    light.rect(0, 0, 64, 30);
    body.fill(light, withAlpha(kStoneLight, 0.6f), Blend::Atop);
    // A little saw on the face.
    Path saw;
    saw.star({22, 40}, 10, 9, 6, 0);
    saw.circle({22, 40}, 2).asHole();
    body.fill(saw, rgb(0xa8b0b8));
    // The lever through a slot.
    Vec2 pivot{42, 40};
    Vec2 dir = on ? Vec2{0.55f, 0.84f} : Vec2{0.55f, -0.84f};
    Path slot;
    slot.roundRect(38, 26, 8, 28, 3);
    body.fill(slot, rgb(0x101218));
    Path lever;
    lever.capsule(pivot, pivot + dir * 26, 2.6f, 2.2f);
    body.fill(lever, rgb(0x6a707a));
    Path knob;
    knob.circle(pivot + dir * 28, 5.5f);
    glow.fill(knob, on ? kCyan : kRed);
    Path lamp;
    lamp.circle({22, 16}, 4);
    glow.fill(lamp, on ? kCyan : kRed);
    body.draw(glow, 0, 0);
    outline(body, 1.6f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 6, 0.8f);
}

// A skeletal arm reaching out of a stone plinth, gripping a lever: struck, it swings over.
void drawArmSwitch(Canvas& c, bool on) {
    Canvas body(c.width(), c.height()), glow(c.width(), c.height());
    Path plinth;
    plinth.polygon({{14, 96}, {18, 70}, {46, 70}, {50, 96}});
    plinth.roundRect(12, 64, 40, 8, 2);
    body.fill(plinth, kStone);
    Path cracks;
    cracks.stroke({{22, 76}, {28, 84}, {26, 92}}, {1.2f});
    body.fill(cracks, rgb(0x20232c), Blend::Atop);
    float angle = on ? 35.0f : -35.0f;
    Vec2 elbow{32, 64};
    Vec2 wrist = elbow + directionFromDown(180 + angle) * 24;
    bone(body, elbow + Vec2{0, 4}, wrist, 2.6f, kBone);
    bone(body, elbow + Vec2{3, 4}, wrist + Vec2{2, 1}, 2.0f, scaled(kBone, 0.8f));
    // The lever the fingers close round.
    Vec2 dir = directionFromDown(180 + angle);
    Path lever;
    lever.capsule(wrist - perpendicular(dir) * 10, wrist + perpendicular(dir) * 10, 2.2f);
    body.fill(lever, rgb(0x6a707a));
    Path fingers;
    for (int k = -1; k <= 1; ++k)
        fingers.capsule(wrist + perpendicular(dir) * (k * 3.0f),
                        wrist + dir * 6 + perpendicular(dir) * (k * 3.5f), 1.4f, 1.0f);
    body.fill(fingers, kBone);
    Path eye;
    eye.circle({32, 82}, 3.5f);
    glow.fill(eye, on ? kCyan : kRed);
    body.draw(glow, 0, 0);
    outline(body, 1.6f, kOutline);
    c.draw(body, 0, 0);
    addGlow(c, glow, 6, 0.8f);
}

// A ring of blue light opening on the spot where souls come out, with wisps leaping from it.
void drawSoulSpawner(Canvas& c, int i, int n) {
    float t = static_cast<float>(i) / (n - 1);
    Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
    Canvas glow(c.width(), c.height());
    float open = std::sin(kPi * std::min(1.0f, t * 1.3f));
    Path ring;
    ring.arcBand(centre, 30 * open, 30 * open + 4, 0, 360);
    glow.fill(ring, rgb(0x9ad8ff, open));
    Path runes;
    for (int k = 0; k < 6; ++k) {
        float a = radians(k * 60.0f + t * 90);
        Vec2 p = centre + Vec2{std::cos(a), std::sin(a)} * (22 * open);
        runes.star(p, 4, 4 * open, 1.2f, k * 15.0f);
    }
    glow.fill(runes, rgb(0xe0f4ff, open));
    softLight(c, centre, 40 * open + 4, rgb(0x4aa8ff, 0.5f * open), Blend::Normal);
    Rng rng(14);
    for (int k = 0; k < 5; ++k) {
        float a = rng.uniform(0, 2 * kPi);
        float dist = 44 * t * rng.uniform(0.6f, 1.0f);
        Vec2 p = centre + Vec2{std::cos(a), std::sin(a) * 0.8f - 0.3f} * dist;
        softLight(glow, p, 5 * (1 - t * 0.5f), rgb(0xdff4ff, 1 - t), Blend::Add);
    }
    c.draw(glow, 0, 0);
    addGlow(c, glow, 6, 0.9f);
}

}  // namespace

void addSwitchRecipes(std::vector<Recipe>& out) {
    out.push_back({"world", "trap_switch", [] {
                       return drawFrames(64, 96, 2, 32, 96,
                                         [](Canvas& c, int i) { drawTrapSwitch(c, i == 1); });
                   }});
    out.push_back({"world", "arm_switch", [] {
                       return drawFrames(64, 96, 2, 32, 96,
                                         [](Canvas& c, int i) { drawArmSwitch(c, i == 1); });
                   }});
    out.push_back({"world", "soul_spawner", [] {
                       return drawFrames(96, 96, 6, 48, 48,
                                         [](Canvas& c, int i) { drawSoulSpawner(c, i, 6); });
                   }});
}

}  // namespace artgen
