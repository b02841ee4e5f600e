#pragma once

#include "app/bot/BotTactic.h"

namespace sb {

// How the bot fights a boss, as a player would: it keeps out of the way of the boss's
// ultimate objects (running clear of where they will strike, or jumping and blinking over
// them), reads the boss's wind-up and steps out of its hit box before the blow lands, closes
// in and strikes between the boss's actions, and throws the super attack whenever it is
// ready.
class BossTactic : public BotTactic {
public:
    // Where the hero stands to strike: its blade reaches the boss's hurt box from here.
    static constexpr float kStrikeStand = 1.7f;
    // Room kept from a boss's hit box while it winds up.
    static constexpr float kClearance = 0.8f;
    // An ultimate this near in time is dodged.
    static constexpr float kThreatHorizon = 1.4f;

    const char* Name() const override { return "boss"; }
    float EngageRange(const BotView& view, const BotEnemy& enemy) const override;
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override;

private:
    // Moves the hero clear of the ultimates about to strike; false when none threatens it.
    bool Dodge(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const;
};

}  // namespace sb
