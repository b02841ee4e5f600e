#include "app/bot/WalkingTrapPass.h"

#include <cmath>

#include "app/bot/BotPlanner.h"

namespace sb {
namespace {

constexpr float kHalfWidth = 0.45f;  // the hero's body either side of its x
constexpr float kLookAhead = 7.0f;

}  // namespace

bool WalkingTrapPass::Guide(BotMoves& moves, const BotView& v, int dir, BotIntent& out, float dt) {
    if (dir == 0 || !v.grounded) {
        return false;
    }
    const BotWalker* trap = nullptr;
    float gap = 0.0f;
    for (const BotWalker& w : v.walkers) {
        const bool level = w.spikes.bottom < v.hero.y + 1.6f && w.spikes.top > v.hero.y + 0.2f;
        const float ahead = dir > 0 ? w.spikes.left - (v.hero.x + kHalfWidth)
                                    : (v.hero.x - kHalfWidth) - w.spikes.right;
        if (level && ahead > -0.1f && ahead < kLookAhead && (!trap || ahead < gap)) {
            trap = &w;
            gap = ahead;
        }
    }
    if (!trap) {
        waited_ = 0.0f;
        return false;
    }
    const std::string where = BotNumber((trap->spikes.left + trap->spikes.right) / 2.0f);
    const std::string key = std::to_string(trap->objectId);
    if (v.canBlink && !v.onPlatform && v.facing == dir && gap < kBlinkFrom) {
        moves.Say("trap-blink" + key, "bot: blinking through the walking trap at x=" + where);
        out.run = dir;
        out.blink = true;
        waited_ = 0.0f;
        return true;
    }
    const bool walkingAway = trap->direction == static_cast<float>(dir);
    if (waited_ > kPatience && walkingAway && gap < kJumpFrom) {
        moves.Say("trap-jump" + key, "bot: jumping the walking trap at x=" + where);
        out.run = dir;
        out.jump = true;
        return true;
    }
    if (v.canBlink || (waited_ > kPatience && walkingAway)) {
        out.run = dir;  // on to the point of passing
        return true;
    }
    // Not ready to pass: hold off the spikes, backing away from a trap that comes on.
    waited_ += dt;
    moves.Say("trap-wait" + key, "bot: timing its pass of the walking trap at x=" + where);
    // (Backing off turns the hero about; it turns to the trap again before it blinks.)
    out.run = gap < kKeepOff ? -dir : 0;
    return true;
}

}  // namespace sb
