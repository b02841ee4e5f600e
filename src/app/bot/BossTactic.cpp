#include "app/bot/BossTactic.h"

#include <cmath>

#include "app/bot/BotPlanner.h"

namespace sb {
namespace {

constexpr float kHeroHalfWidth = 0.42f;

bool Winding(const BotEnemy& e) {
    // Every action of a boss is a state of its own: its blows, its casts, its spells.
    return e.action.rfind("Attack", 0) == 0 || e.action == "Cast" || e.action == "Fire" ||
           e.action == "Meteor";
}

bool InBox(const BotBox& box, const BotView& v, float margin) {
    return v.hero.x + kHeroHalfWidth + margin >= box.left &&
           v.hero.x - kHeroHalfWidth - margin <= box.right && v.hero.y <= box.top &&
           v.hero.y + 1.6f >= box.bottom;
}

}  // namespace

float BossTactic::EngageRange(const BotView& /*view*/, const BotEnemy& /*enemy*/) const {
    // A boss is fought across its whole arena: its ultimates reach far.
    return 14.0f;
}

bool BossTactic::Dodge(BotMoves& moves, const BotView& v, const BotEnemy& enemy, BotIntent& out,
                       float dt) const {
    const BotThreat* worst = nullptr;
    for (const BotThreat& t : v.threats) {
        if (t.timeToStrike <= kThreatHorizon && InBox(t.box, v, 0.5f) &&
            (!worst || t.timeToStrike < worst->timeToStrike)) {
            worst = &t;
        }
    }
    if (!worst) {
        return false;
    }
    // The nearer way out of it, unless that leads into another threat or the boss's blows.
    const float leftOut = worst->box.left - kHeroHalfWidth - 0.6f;
    const float rightOut = worst->box.right + kHeroHalfWidth + 0.6f;
    float target =
        std::fabs(v.hero.x - leftOut) < std::fabs(v.hero.x - rightOut) ? leftOut : rightOut;
    auto blocked = [&](float x) {
        for (const BotThreat& t : v.threats) {
            if (&t != worst && t.timeToStrike <= kThreatHorizon + 0.6f && x >= t.box.left - 0.5f &&
                x <= t.box.right + 0.5f) {
                return true;
            }
        }
        return enemy.hasHitBox && x >= enemy.hitBox.left && x <= enemy.hitBox.right &&
               Winding(enemy);
    };
    if (blocked(target)) {
        target = target == leftOut ? rightOut : leftOut;
    }
    const float time = std::fabs(target - v.hero.x) / 7.5f;
    moves.Say("dodge", "bot: dodging an ultimate at x=" +
                           BotNumber((worst->box.left + worst->box.right) / 2.0f));
    moves.Travel(v, target, 0.2f, out, dt);
    const bool low = worst->box.top < v.hero.y + v.reach.jumpHeight * 0.8f;
    if (time > worst->timeToStrike + 0.05f) {
        // Not out in time on foot: over a low one, or through it with a blink.
        const int dir = target > v.hero.x ? 1 : -1;
        if (low && v.grounded) {
            out.jump = true;
        } else if (v.canBlink && v.facing == dir && moves.BlinkClear(v, dir)) {
            out.blink = true;
        }
    }
    return true;
}

void BossTactic::Fight(BotMoves& moves, const BotView& v, const BotEnemy& enemy, BotIntent& out,
                       float dt) const {
    if (Dodge(moves, v, enemy, out, dt)) {
        return;
    }
    const float dx = enemy.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    if (Winding(enemy) && enemy.hasHitBox && InBox(enemy.hitBox, v, kClearance)) {
        // The blow is coming: out of its reach, away from the boss.
        const float away = toward > 0 ? enemy.hitBox.left - kHeroHalfWidth - kClearance - 0.3f
                                      : enemy.hitBox.right + kHeroHalfWidth + kClearance + 0.3f;
        moves.Say("step-out", "bot: stepping out of the boss's reach");
        moves.Travel(v, away, 0.2f, out, dt);
        const int dir = -toward;
        if (v.canBlink && std::fabs(away - v.hero.x) > 1.2f && !v.attacking && v.facing == dir &&
            moves.BlinkClear(v, dir)) {
            out.blink = true;
        }
        return;
    }
    if (Winding(enemy)) {
        // Out of reach while it acts: wait for the action to end, facing it.
        if (v.facing != toward) {
            out.run = toward;
        }
        moves.UseUltimate(v, out);
        return;
    }
    // Between its actions: close in and strike.
    if (std::fabs(dx) > kStrikeStand) {
        moves.Travel(v, enemy.position.x - static_cast<float>(toward) * kStrikeStand * 0.9f, 0.2f,
                     out, dt);
    } else if (v.facing != toward) {
        out.run = toward;
    }
    if (v.enemyInReach || (std::fabs(dx) < kStrikeStand + 0.3f && v.facing == toward)) {
        moves.Strike(out, 0.3f);
    }
    moves.UseUltimate(v, out);
}

}  // namespace sb
