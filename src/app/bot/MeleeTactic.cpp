/*
 * Closes in, turns and strikes in one pass, so a single frame can ask for running and a blow
 * together.
 */
#include "app/bot/MeleeTactic.h"

#include <cmath>

namespace sb {

void MeleeTactic::Fight(BotMoves& moves, const BotView& v, const BotEnemy& enemy, BotIntent& out,
                        float dt) const {
    const float dx = enemy.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    if (std::fabs(dx) > kStrikeStand) {
        moves.Travel(v, enemy.position.x, kStrikeStand, out, dt);
    } else if (v.facing != toward) {
        out.run = toward;  // a touch of the run button turns the hero round
    }
    // The reach (1.7) exceeds the stopping distance (1.2), so blows can start during the last
    // steps of the approach.
    const bool inReach = v.enemyInReach || (std::fabs(dx) < kStrikeReach && v.facing == toward);
    if (inReach) {
        moves.Strike(out, kStrikeInterval);
    }
    moves.UseUltimate(v, out);
}

}  // namespace sb
