// Objects placed in levels: traps, checkpoints, the exit, switches, zones and platforms.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipe.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

// The palette the painters below share. kOutline edges each solid object here, while the zones
// have no outline. The checkpoint's light and the switch's lit knob and light spell out 0x3ee8ff
// themselves, so a change to kCyan has to be made there as well.
const Rgba kOutline = rgb(0x07080c);
const Rgba kStone = rgb(0x3b3f4c);
const Rgba kStoneLight = rgb(0x596074);
const Rgba kStoneDark = rgb(0x262934);
const Rgba kIron = rgb(0x4a4f5a);
const Rgba kCyan = rgb(0x3ee8ff);

// The sixteen teeth stand 22.5 degrees apart and each frame turns the blade by a quarter of that,
// 5.625 degrees. One more step after the fourth frame would put each tooth where its neighbour
// began, so the rim loops without a jump. The 4 in that step has to match the frame count in the
// saw's recipe.
void drawSaw(Canvas& c, int frame) {
    Vec2 centre{64, 64};
    const int teeth = 16;
    float rot = frame * (360.0f / teeth / 4);
    Canvas body(c.width(), c.height());
    std::vector<Vec2> pts;
    for (int i = 0; i < teeth; ++i) {
        // A tooth climbs from radius 48 to its tip at 60 over 60% of its pitch and drops back over
        // the other 40%, which makes it lean. Its last point is the first of the next tooth, so
        // the rim closes.
        float a0 = radians(rot + 360.0f * i / teeth);
        float a1 = radians(rot + 360.0f * (i + 0.6f) / teeth);
        float a2 = radians(rot + 360.0f * (i + 1) / teeth);
        pts.push_back(centre + Vec2{std::cos(a0), std::sin(a0)} * 48);
        pts.push_back(centre + Vec2{std::cos(a1), std::sin(a1)} * 60);
        pts.push_back(centre + Vec2{std::cos(a2), std::sin(a2)} * 48);
    }
    Path blade;
    blade.polygon(pts);
    // The hub filled later covers radius 5 to 14 and so the edge of this hole: the opening that
    // shows has radius 5, not 8.
    blade.circle(centre, 8).asHole();
    body.fill(blade,
              Paint::radial(centre, 60,
                            {{0.0f, rgb(0x5c6370)}, {0.7f, rgb(0x9aa3ad)}, {1.0f, rgb(0xd7dde3)}}));
    // Motion rings and a few stains.
    Path ring;
    ring.arcBand(centre, 30, 33, rot, rot + 250);
    ring.arcBand(centre, 40, 42, rot + 120, rot + 330);
    body.fill(ring, rgb(0xffffff, 0.35f), Blend::Atop);
    Path stains;
    for (int k = 0; k < 3; ++k) {
        float a = radians(rot + 100.0f * k + 20);
        stains.circle(centre + Vec2{std::cos(a), std::sin(a)} * 50, 4.5f);
    }
    // The stains reach from radius 45.5 to 54.5, beyond the 48 where the gaps between teeth begin.
    // Atop colours only what is already painted, so none of it hangs in those gaps.
    body.fill(stains, rgb(0x7a1a1f, 0.8f), Blend::Atop);
    Path hub;
    hub.circle(centre, 14);
    hub.circle(centre, 5).asHole();
    body.fill(hub, kIron);
    Path bolts;
    for (int k = 0; k < 4; ++k) {
        // Four times the blade's turn is 22.5 degrees a frame. After four frames that makes 90,
        // exactly the spacing of the bolts, so they loop along with the teeth.
        float a = radians(rot * 4 + 90.0f * k + 45);
        bolts.circle(centre + Vec2{std::cos(a), std::sin(a)} * 10, 1.8f);
    }
    body.fill(bolts, rgb(0xb9c0c8));
    outline(body, 2.0f, kOutline);
    c.draw(body, 0, 0);
}

// Checkpoint: a stone shrine lantern; lit, a cyan flame burns in it.
void drawCheckpoint(Canvas& c, bool lit) {
    // The stone has a layer of its own so that the outline follows the stone alone; the light and
    // the flame go straight to c and get no edge.
    Canvas body(c.width(), c.height());
    Path stone;
    stone.roundRect(30, 140, 36, 18, 3);            // base
    stone.rect(40, 96, 16, 46);                     // post
    stone.roundRect(24, 62, 48, 36, 5);             // lamp box
    stone.polygon({{16, 64}, {48, 40}, {80, 64}});  // roof
    stone.circle({48, 38}, 5);
    body.fill(stone, kStone);
    Path light;
    // Lightens the stone down to y 70, which takes in the roof and the top 8 pixels of the lamp
    // box.
    light.rect(0, 0, 96, 70);
    body.fill(light, withAlpha(kStoneLight, 0.6f), Blend::Atop);
    Path window;
    window.roundRect(34, 70, 28, 22, 3);
    body.fill(window, lit ? rgb(0x0d3a48) : rgb(0x0b0c12));
    Path runes;
    runes.rect(46, 104, 4, 10);
    runes.rect(43, 118, 10, 3);
    runes.rect(46, 124, 4, 10);
    body.fill(runes, lit ? kCyan : rgb(0x1a1d26));
    outline(body, 1.8f, kOutline);
    // The halo goes on before the stone and so shows only around the lantern. The flame waits
    // until after it, or the dark window would cover it.
    if (lit)
        softLight(c, {48, 82}, 46, rgb(0x3ee8ff, 0.5f), Blend::Normal);
    c.draw(body, 0, 0);
    if (lit) {
        Path flame;
        flame.moveTo({40, 90});
        flame.cubicTo({38, 80}, {46, 76}, {48, 66});
        flame.cubicTo({50, 76}, {58, 80}, {56, 90});
        flame.lineTo({40, 90});
        c.fill(flame, Paint::radial({48, 86}, 20,
                                    {{0, rgb(0xffffff)}, {0.5f, rgb(0xa5f8ff)}, {1, kCyan}}));
        // The flame is filled once more on an empty layer so that the glow spreads from its shape
        // alone and not from the whole lantern.
        Canvas glow(c.width(), c.height());
        glow.fill(flame, kCyan);
        addGlow(c, glow, 10, 1.0f);
    }
}

// Exit door: a stone arch with two wooden leaves; frame 0 closed, last frame open.
void drawExitDoor(Canvas& c, int frame, int frames) {
    // Needs at least two frames, as a single one would divide zero by zero. Five frames give 0,
    // 0.25, 0.5, 0.75 and 1.
    float open = static_cast<float>(frame) / (frames - 1);
    Canvas body(c.width(), c.height());
    Path arch;
    arch.moveTo({10, 192})
        .lineTo({10, 70})
        .cubicTo({10, 10}, {118, 10}, {118, 70})
        .lineTo({118, 192});
    // The path carries on along the inner side without a new moveTo, so both edges form one band
    // and the doorway stays empty without a hole.
    arch.lineTo({102, 192})
        .lineTo({102, 72})
        .cubicTo({102, 30}, {26, 30}, {26, 72})
        .lineTo({26, 192});
    body.fill(arch, kStone);
    Path blocks;
    // The joints of the right jamb sit 8 pixels below those of the left: 88, 107, 126 against 80,
    // 99, 118.
    for (int k = 0; k < 6; ++k)
        blocks.rect(10, 80.0f + k * 19, 16, 2), blocks.rect(102, 88.0f + k * 19, 16, 2);
    body.fill(blocks, kStoneDark, Blend::Atop);
    Path top;
    top.rect(0, 0, 128, 60);
    body.fill(top, withAlpha(kStoneLight, 0.5f), Blend::Atop);

    // The doorway: light grows as the door opens.
    Path doorway;
    // Follows the arch's inner edge in the other direction. The points of the two must stay equal,
    // or a gap or an overlap appears between stone and doorway.
    doorway.moveTo({26, 192})
        .lineTo({26, 72})
        .cubicTo({26, 30}, {102, 30}, {102, 72})
        .lineTo({102, 192});
    Canvas inside(c.width(), c.height());
    // An opaque dark ground lies under the light, whose alpha rises with `open`, so the first
    // frames look dim and not see-through.
    inside.fill(doorway, rgb(0x08090e));
    if (open > 0)
        inside.fill(doorway, Paint::radial({64, 120}, 70,
                                           {{0, rgb(0xe8fdff, open)},
                                            {0.5f, rgb(0x5fe3ff, open)},
                                            {1, rgb(0x1b4f8a, open * 0.8f)}}));
    // Leaves swing inwards: each narrows towards its hinge.
    float leafW = 38 * (1 - open);
    // A shut leaf covers half of the 76-pixel doorway. Over five frames its width goes 38, 28.5,
    // 19, 9.5, 0; the last frame has no leaves, and the planks then find no wood to land on.
    Path leaves;
    if (leafW > 0.5f) {
        leaves.rect(26, 40, leafW, 152);
        leaves.rect(102 - leafW, 40, leafW, 152);
    }
    Canvas wood(c.width(), c.height());
    wood.fill(leaves, rgb(0x3a2a22));
    Path planks;
    for (int k = 0; k < 4; ++k) {
        float w = leafW / 4;
        planks.rect(26 + k * w, 40, 1.2f, 152);
        planks.rect(102 - leafW + k * w, 40, 1.2f, 152);
    }
    // Both bars run across the whole doorway, and Atop leaves them only where there is a leaf, so
    // the gap in the middle stays clear.
    planks.rect(26, 90, 76, 6);
    planks.rect(26, 150, 76, 6);
    wood.fill(planks, rgb(0x1c1411), Blend::Atop);
    Canvas clip(c.width(), c.height());
    clip.fill(doorway, rgb(0xffffff));
    // Keep the wood within the doorway.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // The leaves are plain rectangles from y 40 down, so their upper corners stick out
            // past the curve. Scaling colour and alpha together by the doorway's coverage removes
            // the corners and keeps the curved edge soft.
            Pixel& p = wood.at(x, y);
            float k = clip.at(x, y).a;
            p = {p.r * k, p.g * k, p.b * k, p.a * k};
        }
    inside.draw(wood, 0, 0);
    // The handles sit 7 pixels in from each leaf's free edge. At width 0 they would land at x 19
    // and 109, on the stone jambs.
    if (leafW > 0.5f) {
        Path rings;
        rings.circle({26 + leafW - 7, 124}, 3.5f);
        rings.circle({102 - leafW + 7, 124}, 3.5f);
        inside.fill(rings, rgb(0xc9a45a));
    }
    body.draw(inside, 0, 0);
    // A glowing keystone rune.
    Path key;
    key.polygon({{58, 18}, {70, 18}, {67, 34}, {61, 34}});
    // Atop would cut the top off this stone: it begins at y 18, while the arch's crown only
    // reaches up to y 25.
    body.fill(key, open > 0 ? kCyan : rgb(0x2a6f7d));
    outline(body, 2.0f, kOutline);
    if (open > 0)
        softLight(c, {64, 120}, 90, rgb(0x5fe3ff, 0.35f * open), Blend::Normal);
    c.draw(body, 0, 0);
}

void drawSwitch(Canvas& c, bool on) {
    Canvas body(c.width(), c.height());
    // Measured from straight down, 180 degrees is upright, so the lever leans 35 degrees to one
    // side or the other.
    float angle = on ? 35.0f : -35.0f;
    Vec2 pivot{32, 52};
    Vec2 dir = directionFromDown(180 + angle);
    Path lever;
    lever.capsule(pivot, pivot + dir * 30, 3.0f, 2.4f);
    body.fill(lever, kIron);
    Path knob;
    knob.circle(pivot + dir * 32, 6);
    body.fill(knob, on ? rgb(0x3ee8ff) : rgb(0xd8452f));
    Path base;
    // Painted after the lever to hide its foot, with the bolts on top of both.
    base.roundRect(10, 50, 44, 14, 4);
    base.circle(pivot, 7);
    body.fill(base, kStone);
    Path bolt;
    bolt.circle(pivot, 2.5f);
    bolt.rect(14, 54, 3, 3);
    bolt.rect(47, 54, 3, 3);
    body.fill(bolt, rgb(0x9aa3ad));
    outline(body, 1.6f, kOutline);
    if (on)
        softLight(c, pivot + dir * 32, 16, rgb(0x3ee8ff, 0.6f), Blend::Normal);
    c.draw(body, 0, 0);
}

// The trap and arm switches in two parts, so the lever can turn on its own: the stone base, and
// the lever standing straight up from its pivot (the sheet's pivot), knob on top.
void drawLeverBase(Canvas& c) {
    // Base and bolts repeat those of drawSwitch number for number, so a change to one has to be
    // copied to the other for the two to match.
    Canvas body(c.width(), c.height());
    Path base;
    base.roundRect(10, 50, 44, 14, 4);
    base.circle({32, 52}, 7);
    body.fill(base, kStone);
    Path bolt;
    bolt.circle({32, 52}, 2.5f);
    bolt.rect(14, 54, 3, 3);
    bolt.rect(47, 54, 3, 3);
    body.fill(bolt, rgb(0x9aa3ad));
    outline(body, 1.6f, kOutline);
    c.draw(body, 0, 0);
}

void drawLeverArm(Canvas& c) {
    Canvas body(c.width(), c.height());
    // Has to equal the pivot in the lever_arm recipe, (32, 56), or the arm would swing about a
    // point off its foot. The knob's top is then at y 12, inside the frame.
    Vec2 pivot{32, 56};
    Vec2 up{0, -1};
    Path lever;
    lever.capsule(pivot, pivot + up * 36, 3.0f, 2.4f);
    body.fill(lever, kIron);
    Path knob;
    knob.circle(pivot + up * 38, 6);
    body.fill(knob, rgb(0xd8452f));
    outline(body, 1.6f, kOutline);
    c.draw(body, 0, 0);
}

void drawSpikes(Canvas& c) {
    Canvas body(c.width(), c.height());
    Path spikes;
    for (int k = 0; k < 4; ++k) {
        // Spikes stand at x 8, 24, 40 and 56, each 14 wide, with tips alternating between y 18 and
        // 24. Their feet end at 58, below the top of the iron base at 54, which hides them.
        float x = 8.0f + k * 16;
        spikes.polygon({{x - 7, 58}, {x, 18.0f + (k % 2) * 6}, {x + 7, 58}});
    }
    body.fill(spikes,
              Paint::linear({0, 18}, {0, 58},
                            {{0, rgb(0xd9dde2)}, {0.4f, rgb(0x8b919b)}, {1, rgb(0x3b3f48)}}));
    Path blood;
    // Lies on the second spike, which at y 32 is only about 3 pixels wide; Atop trims whatever
    // sticks out.
    blood.polygon({{22, 32}, {26, 30}, {27, 40}, {24, 44}});
    body.fill(blood, rgb(0x8a1b22, 0.8f), Blend::Atop);
    Path base;
    base.roundRect(0, 54, 64, 10, 2);
    body.fill(base, kIron);
    outline(body, 1.5f, kOutline);
    c.draw(body, 0, 0);
}

// A zone: a soft column of coloured light with motes rising through it.
void drawZone(Canvas& c, int frame, Rgba color, bool frost) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Path column;
    column.rect(0, 0, w, h);
    c.fill(column, Paint::linear({0, h}, {0, 0},
                                 {{0, withAlpha(color, 0.55f)},
                                  {0.6f, withAlpha(color, 0.18f)},
                                  {1, withAlpha(color, 0.0f)}}));
    // Fade the sides so zones of any width blend into the level.
    Canvas edge(c.width(), c.height());
    Path left, right;
    left.rect(0, 0, 16, h);
    right.rect(w - 16, 0, 16, h);
    edge.fill(left, Paint::linear({0, 0}, {16, 0}, {{0, rgb(0, 1)}, {1, rgb(0, 0)}}));
    edge.fill(right, Paint::linear({w - 16, 0}, {w, 0}, {{0, rgb(0, 0)}, {1, rgb(0, 1)}}));
    // Erase uses only the alpha of the edge layer: all is removed at the border and nothing from
    // 16 pixels inwards. It runs before the motes are drawn, so those near a side keep their full
    // strength.
    c.draw(edge, 0, 0, 1.0f, Blend::Erase);
    // A fixed seed, started afresh for each frame, gives every frame the same motes, and only
    // `frame` moves them. Each mote takes four numbers in a set order; a draw that depended on the
    // frame would scatter all the later ones.
    Rng rng(frost ? 71 : 17);
    for (int i = 0; i < 14; ++i) {
        float x = rng.uniform(10, w - 10);
        float speed = rng.uniform(0.5f, 1.0f);
        // Heal motes rise and frost flakes sink at half the pace. Adding 4 * h keeps the value
        // positive, since fmod keeps the sign of its input. With h 128, start 20, speed 0.75 and
        // frame 1, a heal mote goes to -4 and wraps to 124, while a flake goes to 32.
        float y =
            std::fmod(rng.uniform(0, h) - frame * h / 4 * speed * (frost ? -0.5f : 1) + 4 * h, h);
        float size = rng.uniform(2.0f, 4.5f);
        // Full strength in the lower half, then falling to nothing at the top: 0.5 at a quarter of
        // the height. This hides the jump when a mote wraps there.
        float fadeTop = clamp01(y / (h * 0.5f));
        if (frost) {
            Path flake;
            flake.star({x, y}, 6, size * 1.6f, size * 0.5f, frame * 15.0f + i * 20);
            c.fill(flake, rgb(0xf0fbff, 0.85f * fadeTop));
        } else {
            Path plus;
            plus.rect(x - size, y - size * 0.3f, size * 2, size * 0.6f);
            plus.rect(x - size * 0.3f, y - size, size * 0.6f, size * 2);
            c.fill(plus, rgb(0xe9ffe6, 0.9f * fadeTop));
            softLight(c, {x, y}, size * 3, withAlpha(color, 0.5f * fadeTop));
        }
    }
    if (frost) {
        Path crystals;
        for (int k = 0; k < 7; ++k) {
            float x = 10.0f + k * 18 + (k % 2) * 4;
            // The remainder gives uneven but repeatable heights: 10, 14, 18, 11, 15, 19, 12. The
            // places are fixed too, the last crystal ending at x 123, so they suit the 128-pixel
            // frame and do not follow w.
            float tall = 10.0f + (k * 37 % 11);
            crystals.polygon({{x - 5, h}, {x - 1, h - tall}, {x + 2, h - tall - 3}, {x + 5, h}});
        }
        c.fill(crystals, rgb(0xcdefff, 0.85f));
    }
}

void drawMovingPlatform(Canvas& c) {
    Canvas body(c.width(), c.height());
    Path slab;
    slab.roundRect(2, 6, 188, 28, 5);
    // The tapered underside starts 4 pixels inside the slab, so the two join without a seam.
    slab.polygon({{24, 30}, {168, 30}, {150, 44}, {42, 44}});
    body.fill(slab, kStone);
    Path top;
    top.rect(0, 0, 192, 14);
    body.fill(top, kStoneLight, Blend::Atop);
    Path cracks;
    cracks.stroke({{40, 16}, {46, 24}, {44, 32}}, {1.2f});
    cracks.stroke({{130, 14}, {124, 22}}, {1.2f});
    body.fill(cracks, kStoneDark, Blend::Atop);
    Path bands;
    bands.rect(20, 6, 8, 28);
    bands.rect(164, 6, 8, 28);
    body.fill(bands, kIron, Blend::Atop);
    Path runes;
    for (int k = 0; k < 3; ++k)
        runes.rect(78.0f + k * 14, 20, 6, 8);
    body.fill(runes, kCyan);
    outline(body, 1.8f, kOutline);
    c.draw(body, 0, 0);
    // The glow comes from the runes alone and is added after the stone, so it lights the slab's
    // face instead of lying behind it.
    Canvas glow(c.width(), c.height());
    glow.fill(runes, kCyan);
    addGlow(c, glow, 6, 0.8f);
}

}  // namespace

// Only registers the recipes; a painter runs when its `draw` is called. The first two strings
// become the output folder and file name in writeSheet, so renaming one moves the files. The
// numbers for drawFrames are frame size, frame count and pivot.
void addWorldObjectRecipes(std::vector<Recipe>& out) {
    out.push_back({"world", "saw", [] { return drawFrames(128, 128, 4, 64, 64, drawSaw); }});
    out.push_back({"world", "checkpoint", [] {
                       // The pivot's y, 158, is the underside of the base, 140 + 18. Frame 0 is
                       // unlit and frame 1 lit.
                       return drawFrames(96, 160, 2, 48, 158,
                                         [](Canvas& c, int i) { drawCheckpoint(c, i == 1); });
                   }});
    out.push_back({"world", "exit_door", [] {
                       // The 5 appears twice and must agree, or the last frame would not be the
                       // fully open one.
                       return drawFrames(128, 192, 5, 64, 192,
                                         [](Canvas& c, int i) { drawExitDoor(c, i, 5); });
                   }});
    out.push_back({"world", "switch", [] {
                       return drawFrames(64, 64, 2, 32, 64,
                                         [](Canvas& c, int i) { drawSwitch(c, i == 1); });
                   }});
    out.push_back({"world", "lever_base", [] {
                       return drawFrames(64, 64, 1, 32, 64, [](Canvas& c, int) { drawLeverBase(c); });
                   }});
    out.push_back({"world", "lever_arm", [] {
                       return drawFrames(64, 64, 1, 32, 56, [](Canvas& c, int) { drawLeverArm(c); });
                   }});
    out.push_back({"world", "spikes", [] {
                       return drawFrames(64, 64, 1, 32, 64, [](Canvas& c, int) { drawSpikes(c); });
                   }});
    out.push_back({"world", "heal_zone", [] {
                       return drawFrames(128, 128, 4, 64, 128, [](Canvas& c, int i) {
                           drawZone(c, i, rgb(0x4ee36a), false);
                       });
                   }});
    out.push_back({"world", "frost_zone", [] {
                       return drawFrames(128, 128, 4, 64, 128, [](Canvas& c, int i) {
                           drawZone(c, i, rgb(0x8fd8ff), true);
                       });
                   }});
    out.push_back({"world", "moving_platform", [] {
                       // This pivot is the middle of the frame, unlike that of the objects
                       // standing on the ground.
                       return drawFrames(192, 48, 1, 96, 24,
                                         [](Canvas& c, int) { drawMovingPlatform(c); });
                   }});
}

}  // namespace artgen
