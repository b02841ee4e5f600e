#pragma once

#include "app/bot/EngageTactic.h"

namespace sb {

// For the enemies that stand and shoot (archers, monks): the fight starts as soon as the hero is
// in their sight; the hero closes in between shots, jumping or blinking through the shots on
// the way, and strikes at close range. A monk that vanishes and comes back behind the hero is
// simply followed: the tactic goes wherever the enemy is now.
class ShooterTactic : public EngageTactic {
public:
    // The shooters' sight reaches about 11 m in front of them.
    static constexpr float kEngageRange = 12.0f;
    // Runs without blinking further out than this: the blink is kept for the shots.
    static constexpr float kRunLeg = 6.0f;
    static constexpr float kTooClose = 0.6f;

    explicit ShooterTactic(const char* name)
        : EngageTactic(kEngageRange, BotTactic::kEngageHeight), name_(name) {}
    const char* Name() const override { return name_; }
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override;

private:
    const char* name_;
};

}  // namespace sb
