/*
 * Picks a crypt or crystal for the hero, then turns that choice into running and blows. Choose
 * returns a pointer into the view's own list, so the target must reach Strike while that list is
 * unchanged.
 */
#include "app/bot/BreakablesTactic.h"

#include <cmath>

#include "app/bot/BotPlanner.h"
#include "app/bot/MeleeTactic.h"

namespace sb {
namespace {

constexpr float kSameLevel = 1.5f;
constexpr float kEnemyNear = 4.0f;

}  // namespace

const BotBreakable* BreakablesTactic::Choose(const BotView& v, float goalX) const {
    const BotBreakable* best = nullptr;
    for (const BotBreakable& b : v.breakables) {
        const float dx = b.position.x - v.hero.x;
        if (std::fabs(b.position.y - v.hero.y) > kSameLevel) {
            continue;
        }
        if (b.crypt) {
            if (b.raising && std::fabs(dx) < kCryptReach) {
                // Returns at once, so a raising crypt wins over a nearer crystal already held in
                // best.
                return &b;
            }
            continue;
        }
        // A crystal ahead on the way, or just passed.
        const bool onTheWay = (goalX - v.hero.x) * dx >= 0.0f || std::fabs(dx) < 2.0f;
        // With the hero at 10 and the goal at 30, a crystal at 14 gives 20 * 4 and passes; one at
        // 7 gives 20 * -3 and lies 3 behind, so it is skipped.
        if (!onTheWay || std::fabs(dx) > kCrystalReach) {
            continue;
        }
        // Enemies are measured from the hero, not the crystal, so one close by rules out every
        // crystal.
        bool enemyNear = false;
        for (const BotEnemy& e : v.enemies) {
            enemyNear = enemyNear || (std::fabs(e.position.x - v.hero.x) < kEnemyNear &&
                                      std::fabs(e.position.y - v.hero.y) < kSameLevel);
        }
        if (!enemyNear && (!best || std::fabs(dx) < std::fabs(best->position.x - v.hero.x))) {
            best = &b;
        }
    }
    return best;
}

void BreakablesTactic::Strike(BotMoves& moves, const BotView& v, const BotBreakable& b,
                              BotIntent& out, float dt) const {
    const float dx = b.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    const std::string where = BotNumber(b.position.x);
    moves.Say(
        "break" + std::to_string(b.objectId),
        std::string(b.crypt ? "bot: breaking the crypt at x=" : "bot: breaking a crystal at x=") +
            where);
    // Aims 0.9 short of the target and walks again only beyond 1.2, so the 0.3 arrival slack does
    // not set off another walk.
    if (std::fabs(dx) > kStand + 0.3f) {
        moves.Travel(v, b.position.x - static_cast<float>(toward) * kStand, 0.3f, out, dt);
    } else if (v.facing != toward) {
        out.run = toward;
    }
    if (v.breakableInReach && v.facing == toward) {
        moves.Strike(out, MeleeTactic::kStrikeInterval);
    }
}

}  // namespace sb
