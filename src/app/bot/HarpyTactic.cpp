/*
 * Takes the first case that applies each frame: strike what the blade touches, blink through an
 * orb, get into place on the ground, or steer in the air. No step is stored, so the view alone
 * decides whether walking, turning or jumping comes next.
 */
#include "app/bot/HarpyTactic.h"

#include <cmath>

#include "app/bot/MeleeTactic.h"
#include "app/bot/ShotDodge.h"

namespace sb {

void HarpyTactic::Fight(BotMoves& moves, const BotView& v, const BotEnemy& enemy, BotIntent& out,
                        float dt) const {
    if (v.enemyInReach) {
        moves.Strike(out, MeleeTactic::kStrikeInterval);
        return;
    }
    if (ShotDodge::Dodge(v, out)) {
        moves.Say(
            "orb" + std::to_string(static_cast<int>(v.hero.x)),
            "bot: blinking through an orb at x=" + std::to_string(static_cast<int>(v.hero.x)));
        return;
    }
    const float dx = enemy.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    if (v.grounded) {
        // A harpy at 12 and a hero at 10 are 2 apart, over 1.1, so the hero heads for 11.3.
        if (std::fabs(dx) > kJumpStand + 0.4f) {
            moves.Travel(v, enemy.position.x - static_cast<float>(toward) * kJumpStand, 0.3f, out,
                         dt);
            return;
        }
        if (v.facing != toward) {
            out.run = toward;
            return;
        }
        moves.Say("harpy-jump" + std::to_string(enemy.objectId),
                  "bot: jumping at the harpy over x=" +
                      std::to_string(static_cast<int>(enemy.position.x)));
        out.jump = true;
        return;
    }
    // In the air: keep under it, and jump again when one jump falls short.
    if (std::fabs(dx) > kJumpStand) {
        out.run = toward;
    }
    const float reachTop = v.hero.y + kBladeTop;
    // Waits until the rise is nearly spent, so the second jump adds height. Feet at 1.0 put the
    // blade top at 2.6, short of the 3.1 wanted for a harpy at 3.5, so the hero jumps again.
    if (v.jumpCount <= 1 && v.velocity.y < 1.0f && reachTop < enemy.position.y - 0.4f) {
        out.jump = true;
    }
}

}  // namespace sb
