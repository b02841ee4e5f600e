#include "app/bot/ShieldmanTactic.h"

#include <cmath>

#include "app/bot/MeleeTactic.h"

namespace sb {

float ShieldmanTactic::EngageRange(const BotView& /*view*/, const BotEnemy& /*enemy*/) const {
    // Met further off than a plain enemy: walking into its shield is what the tactic avoids.
    return kWaitDistance + 2.5f;
}

void ShieldmanTactic::Fight(BotMoves& moves, const BotView& v, const BotEnemy& enemy,
                            BotIntent& out, float dt) const {
    const float dx = enemy.position.x - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    const float distance = std::fabs(dx);
    const bool shieldToHero = enemy.facing == -toward;
    const bool charging = std::fabs(enemy.moving) > 1.01f;

    if (!v.grounded) {
        // Over a charge: keep going and take the second jump at the top of the first.
        out.run = toward;
        if (v.jumpCount < 2 && v.velocity.y < 2.0f) {
            out.jump = true;
        }
        return;
    }
    if (!shieldToHero) {
        // Its back: strike it before it has turned, from far enough off that the blow's lunge
        // does not carry the hero through to its shield.
        moves.Say("shield-back", "bot: striking the shieldman's back");
        if (distance < kTooClose) {
            moves.Travel(v, enemy.position.x - static_cast<float>(toward) * kBackStand, 0.1f, out,
                         dt);
            return;
        }
        if (distance > kBackStand + 0.3f) {
            moves.Travel(v, enemy.position.x - static_cast<float>(toward) * kBackStand, 0.3f, out,
                         dt);
        } else if (v.facing != toward) {
            out.run = toward;
        }
        if (v.facing == toward && distance < MeleeTactic::kStrikeReach) {
            moves.Strike(out, kBackStrikeInterval);
        }
        return;
    }
    const bool chargingAtHero = charging && (enemy.moving > 0.0f) == (dx < 0.0f);
    if (chargingAtHero && distance < kJumpAt) {
        if (v.canBlink && v.facing == toward && distance < kBlinkAt) {
            moves.Say("shield-blink", "bot: blinking through the shieldman's charge");
            out.blink = true;
            out.run = toward;
            return;
        }
        if (!v.canBlink) {
            moves.Say("shield-jump", "bot: jumping the shieldman's charge");
            out.jump = true;
            out.run = toward;
            return;
        }
    }
    // Its shield faces the hero: wait out of its spikes for the charge, facing it.
    if (distance < kWaitDistance - 0.5f && !chargingAtHero) {
        out.run = -toward;  // step back
    } else if (distance > kWaitDistance + 0.5f && !charging) {
        moves.Travel(v, enemy.position.x - static_cast<float>(toward) * kWaitDistance, 0.4f, out,
                     dt);
    } else if (v.facing != toward) {
        out.run = toward;
    }
    moves.Say("shield-wait", "bot: waiting for the shieldman's charge");
}

}  // namespace sb
