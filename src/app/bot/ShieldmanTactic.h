#pragma once

#include "app/bot/BotTactic.h"

namespace sb {

// A shieldman blocks every blow on its shield and charges what it sees: the bot never strikes
// the shield. It waits out of the spikes' reach for the charge, passes it (a blink through, or
// two jumps over), and strikes the shieldman's back while it stops and turns to look.
class ShieldmanTactic : public BotTactic {
public:
    // Where the bot waits for a charge: beyond the spikes, inside the shieldman's sight.
    static constexpr float kWaitDistance = 4.0f;
    // How close a charge comes before the bot passes it.
    static constexpr float kBlinkAt = 2.6f;
    static constexpr float kJumpAt = 3.0f;
    // Behind it: a blow's lunge carries the hero 0.4 m on, so it strikes from 1.2 m and backs
    // off again when nearer than 0.8 m, one blow at a time.
    static constexpr float kBackStand = 1.2f;
    static constexpr float kTooClose = 0.8f;
    static constexpr float kBackStrikeInterval = 0.45f;

    const char* Name() const override { return "shieldman"; }
    float EngageRange(const BotView& view, const BotEnemy& enemy) const override;
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override;
};

}  // namespace sb
