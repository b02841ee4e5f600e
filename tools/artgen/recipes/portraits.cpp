// Boss busts for the dialogue screen: the boss's own figure, close up, against a dark ground lit
// in its signature colour.
#include <cmath>

#include "artgen/noise.h"
#include "artgen/passes.h"
#include "artgen/recipes/boss.h"
#include "artgen/recipes/shapes.h"

namespace artgen {
namespace {

constexpr int kSize = 256;

void drawPortrait(Canvas& c, int number) {
    BossLook look = bossLook(number);
    Character ch = look.character();
    // Dark ground with the signature colour glowing behind the head and a vignette.
    Path all;
    all.rect(0, 0, kSize, kSize);
    c.fill(all, Paint::radial({140, 100}, 200,
                              {{0, mix(look.signature, rgb(0x0a0a12), 0.55f)},
                               {0.5f, mix(look.signature, rgb(0x0a0a12), 0.85f)},
                               {1, rgb(0x05050a)}}));
    Rng rng(number * 7);
    for (int k = 0; k < 18; ++k) {
        Vec2 p{rng.uniform(0, kSize), rng.uniform(0, kSize)};
        softLight(c, p, rng.uniform(2, 5), withAlpha(look.signature, 0.5f), Blend::Add);
    }
    // Head and shoulders fill the square: the head near the top third.
    CharacterFrame f = frameOf(look.stance);
    f.pose.frontArm = {10, 20, 0};
    f.pose.backArm = {-10, 20, 0};
    f.pose.wave = 1;
    float scale = 52.0f / (ch.rig.headRadius * 2);
    ch.scale = scale;
    ch.style.rimWidth = 6;
    ch.style.outlineRadius = 3;
    ch.style.glowRadius = 12;
    Joints j = solve(ch.rig, f.pose, {0, 0});
    Vec2 target = Vec2{126, 100} + look.portraitShift;
    Vec2 pivot = target - j.head * scale;
    drawCharacter(c, ch, f, pivot);
    // A frame-edge shade so the bust sinks into the ground at the bottom.
    Path shade;
    shade.rect(0, kSize - 70, kSize, 70);
    c.fill(shade, Paint::linear({0, kSize - 70}, {0, kSize},
                                {{0, rgb(0x05050a, 0)}, {1, rgb(0x05050a, 0.9f)}}));
}

}  // namespace

void addPortraitRecipes(std::vector<Recipe>& out) {
    for (int k = 1; k <= 6; ++k)
        out.push_back({"bosses", "portrait" + std::to_string(k), [k] {
                           return drawFrames(kSize, kSize, 1, kSize / 2, kSize / 2,
                                             [k](Canvas& c, int) { drawPortrait(c, k); });
                       }});
}

}  // namespace artgen
