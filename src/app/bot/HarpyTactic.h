#pragma once

#include "app/bot/EngageTactic.h"

namespace sb {

// For the harpies: a harpy hovers over the hero while it shoots, so the hero goes under it,
// with the harpy just in front, and jumps to strike it at the top of the jump (both jumps when
// one does not reach); its homing orbs follow a jump, so they are blinked through.
class HarpyTactic : public EngageTactic {
public:
    static constexpr float kEngageRange = 7.0f;
    static constexpr float kEngageHeight = 6.0f;
    // Where the hero stands to jump at it: the harpy this far in front.
    static constexpr float kJumpStand = 0.7f;
    // How far the hero's blade reaches above its feet.
    static constexpr float kBladeTop = 1.6f;

    HarpyTactic() : EngageTactic(kEngageRange, kEngageHeight) {}
    const char* Name() const override { return "harpy"; }
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override;
};

}  // namespace sb
