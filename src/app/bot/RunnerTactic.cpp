#include "app/bot/RunnerTactic.h"

#include <cmath>
#include <string>

#include "app/bot/MeleeTactic.h"

namespace sb {
namespace {

constexpr float kRunnerSpeed = 4.5f;  // about the pace of a runner, for the lead

bool ComingAt(const BotView& v, const BotEnemy& e) {
    const float dx = e.position.x - v.hero.x;
    return e.moving != 0.0f && (e.moving > 0.0f) == (dx < 0.0f);
}

}  // namespace

float RunnerTactic::EngageRange(const BotView& view, const BotEnemy& enemy) const {
    // One coming at the hero is waited for a little further off than one standing.
    return ComingAt(view, enemy) ? kEngageRange + 2.0f : kEngageRange;
}

void RunnerTactic::Fight(BotMoves& moves, const BotView& v, const BotEnemy& enemy, BotIntent& out,
                         float dt) const {
    const float dx = enemy.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    const float distance = std::fabs(dx);
    if (ComingAt(v, enemy)) {
        moves.Say("runner-meet" + std::to_string(enemy.objectId),
                  "bot: meeting the runner as it comes");
        // Stand and face it; it runs into the blade.
        if (v.facing != toward) {
            out.run = toward;
        }
        const float reach = MeleeTactic::kStrikeReach + kLead * kRunnerSpeed;
        if (v.enemyInReach || (distance < reach && v.facing == toward)) {
            moves.Strike(out, MeleeTactic::kStrikeInterval);
        }
        return;
    }
    // Standing at a border or running away: run it down.
    if (distance > MeleeTactic::kStrikeStand) {
        moves.Travel(v, enemy.position.x, MeleeTactic::kStrikeStand * 0.5f, out, dt);
    } else if (v.facing != toward) {
        out.run = toward;
    }
    if (v.enemyInReach || (distance < MeleeTactic::kStrikeReach && v.facing == toward)) {
        moves.Strike(out, MeleeTactic::kStrikeInterval);
    }
}

}  // namespace sb
