#pragma once

#include "app/bot/BotTactic.h"

namespace sb {

// How the bot gets past a walking trap on its way: it cannot be beaten, only passed. The bot
// stops short of its spikes until its blink is ready, then blinks through them (a blink takes
// no harm); a hero without a blink for a long while jumps it instead, twice, as it walks away.
class WalkingTrapPass {
public:
    // Nearest the bot lets the spikes come while it waits.
    static constexpr float kKeepOff = 2.6f;
    // The blink starts this far from the spikes and carries the hero well past them.
    static constexpr float kBlinkFrom = 1.6f;
    static constexpr float kJumpFrom = 1.4f;
    static constexpr float kPatience = 5.0f;

    // Takes over the frame while a trap stands in the way of a run in `dir`; false otherwise.
    bool Guide(BotMoves& moves, const BotView& view, int dir, BotIntent& out, float dt);
    void Reset() { waited_ = 0.0f; }

private:
    float waited_ = 0.0f;
};

}  // namespace sb
