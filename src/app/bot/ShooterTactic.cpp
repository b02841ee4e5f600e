#include "app/bot/ShooterTactic.h"

#include <cmath>

#include "app/bot/BotPlanner.h"
#include "app/bot/MeleeTactic.h"
#include "app/bot/ShotDodge.h"

namespace sb {

void ShooterTactic::Fight(BotMoves& moves, const BotView& v, const BotEnemy& enemy, BotIntent& out,
                          float dt) const {
    const float dx = enemy.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    if (std::fabs(dx) > MeleeTactic::kStrikeStand) {
        // In legs short enough that the run never spends the blink on distance.
        const float leg = std::fmin(std::fabs(dx), kRunLeg);
        moves.Travel(v, v.hero.x + static_cast<float>(toward) * leg, MeleeTactic::kStrikeStand, out,
                     dt);
    } else if (std::fabs(dx) < kTooClose && !v.enemyInReach) {
        // On top of the caster (a monk come back where it stood) the blade passes over it, and
        // turning to it only crosses it again: step off to striking distance first.
        out.run = -toward;
    } else if (v.facing != toward) {
        out.run = toward;
    }
    if (ShotDodge::Dodge(v, out)) {
        moves.Say("dodge" + std::to_string(static_cast<int>(v.hero.x)),
                  std::string("bot: ") + (out.blink ? "blinking" : "jumping") +
                      " through a shot at x=" + BotNumber(v.hero.x));
        return;
    }
    const bool inReach =
        v.enemyInReach || (std::fabs(dx) < MeleeTactic::kStrikeReach && v.facing == toward);
    if (inReach) {
        moves.Strike(out, MeleeTactic::kStrikeInterval);
    }
}

}  // namespace sb
