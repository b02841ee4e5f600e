#pragma once

#include "app/bot/BotTactic.h"

namespace sb {

// Walks up to the enemy, turns to face it and strikes while it is in the blade's reach,
// throwing the ultimate when it is ready. The first tactic, and the one for every kind that
// has none of its own.
class MeleeTactic : public BotTactic {
public:
    // Where the hero's blade reaches: its hit box starts a little in front and is 1.5 m wide.
    static constexpr float kStrikeReach = 1.7f;
    // Close enough to an enemy to stop and strike rather than walk through it.
    static constexpr float kStrikeStand = 1.2f;
    static constexpr float kStrikeInterval = 0.12f;

    const char* Name() const override { return "melee"; }
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override;
};

}  // namespace sb
