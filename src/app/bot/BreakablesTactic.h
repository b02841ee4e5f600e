#pragma once

#include "app/bot/BotTactic.h"

namespace sb {

// Crypts and crystals: a crypt raising the dead near the hero is broken before anything else
// (the dead it raised stand at its door, in the blade's reach too); a crystal near the way is
// broken for its souls when no enemy is close.
class BreakablesTactic {
public:
    static constexpr float kCryptReach = 10.0f;   // a raising crypt this near is broken
    static constexpr float kCrystalReach = 7.0f;  // a crystal this near the hero, on its way
    static constexpr float kStand = 0.9f;         // from its middle, to strike it

    // What to break now on the way to `goalX`, or nullptr.
    const BotBreakable* Choose(const BotView& view, float goalX) const;
    void Strike(BotMoves& moves, const BotView& view, const BotBreakable& target, BotIntent& out,
                float dt) const;
};

}  // namespace sb
