/*
 * Splits the fight on the imp's height above the hero: when it is low the hero closes in and
 * strikes, otherwise it only keeps near and faces it. The split is made anew each frame, so a
 * swoop turns waiting into striking with nothing stored.
 */
#include "app/bot/ImpTactic.h"

#include <cmath>

#include "app/bot/MeleeTactic.h"

namespace sb {

void ImpTactic::Fight(BotMoves& moves, const BotView& v, const BotEnemy& enemy, BotIntent& out,
                      float dt) const {
    const float dx = enemy.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    // The difference is signed, so an imp below the hero's feet counts as low too.
    const bool low = enemy.position.y - v.hero.y < kLowEnough;
    if (low) {
        if (std::fabs(dx) > MeleeTactic::kStrikeStand) {
            moves.Travel(v, enemy.position.x, MeleeTactic::kStrikeStand, out, dt);
        } else if (v.facing != toward) {
            out.run = toward;
        }
        const bool inReach =
            v.enemyInReach || (std::fabs(dx) < MeleeTactic::kStrikeReach && v.facing == toward);
        if (inReach) {
            moves.Say("imp-low" + std::to_string(enemy.objectId),
                      "bot: striking the imp at the bottom of its swoop at x=" +
                          std::to_string(static_cast<int>(enemy.position.x)));
            moves.Strike(out, MeleeTactic::kStrikeInterval);
        }
        return;
    }
    // Up high: near enough to be seen, not under it, facing it.
    if (std::fabs(dx) > kWaitDistance + 1.0f) {
        // An imp at 20 and a hero at 15 are 5 apart, over 3.5, so the hero goes to 17.5; a hero
        // already nearer is not moved back.
        moves.Travel(v, enemy.position.x - static_cast<float>(toward) * kWaitDistance, 0.5f, out,
                     dt);
    } else if (v.facing != toward) {
        out.run = toward;
    }
}

}  // namespace sb
