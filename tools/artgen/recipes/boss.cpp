/*
 * Supplies what the boss sheets have in common: the look for a boss number, a sheet recipe with
 * the shared boss frame size and pivot, and a burst of dust, cracks and rocks for blows that hit
 * the ground. The burst is drawn straight onto the canvas it is given.
 */
#include "artgen/recipes/boss.h"

#include <cmath>

#include "artgen/noise.h"
#include "artgen/recipes/shapes.h"

namespace artgen {

BossLook bossLook(int number) {
    switch (number) {
        case 1:
            return boss1Look();
        case 2:
            return boss2Look();
        case 3:
            return boss3Look();
        case 4:
            return boss4Look();
        case 5:
            return boss5Look();
        // Every number outside 1 to 5 ends up here, not just 6.
        default:
            return boss6Look();
    }
}

Recipe bossSheet(const std::string& name, std::function<Character()> make,
                 std::function<std::vector<CharacterFrame>()> frames) {
    return characterSheet("bosses", name, std::move(make), std::move(frames), kBossW, kBossH,
                          kBossPivotX, kBossPivotY);
}

void drawGroundImpact(Canvas& c, Vec2 at, float amount, Rgba light, int seed) {
    if (amount <= 0)
        return;
    // With the same seed from frame to frame, the pieces keep their directions while amount
    // spreads and fades them.
    Rng rng(seed);
    for (int k = 0; k < 9; ++k) {
        float x = at.x + rng.uniform(-1, 1) * 50 * amount;
        float y = at.y - rng.uniform(0, 26) * amount;
        softLight(c, {x, y}, rng.uniform(8, 18) * (0.5f + amount), rgb(0x9a8c7a, 0.5f * amount),
                  Blend::Normal);
    }
    Path cracks;
    for (int k = 0; k < 5; ++k) {
        float a = radians(rng.uniform(-170, -10));
        // Flattening the vertical part to 0.3 makes the cracks lie along the ground.
        Vec2 d{std::cos(a), std::sin(a) * 0.3f};
        cracks.stroke({at, at + d * (20 * amount), at + d * (40 * amount) + Vec2{0, -2}},
                      {3.0f, 1.8f, 0.4f});
    }
    c.fill(cracks, withAlpha(light, 0.9f * amount));
    softLight(c, at, 40 * amount, withAlpha(light, 0.5f * amount), Blend::Add);
    Path rocks;
    for (int k = 0; k < 6; ++k) {
        Vec2 p = at + Vec2{rng.uniform(-40, 40), -rng.uniform(10, 50)} * amount;
        rocks.circle(p, rng.uniform(2, 4));
    }
    c.fill(rocks, rgb(0x2a2420, amount));
}

}  // namespace artgen
