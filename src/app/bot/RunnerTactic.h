#pragma once

#include "app/bot/BotTactic.h"

namespace sb {

// A runner paces its stretch and bites in passing: meet it coming, with the blow pressed a
// moment before it is in reach, and chase it down from behind when it runs away.
class RunnerTactic : public BotTactic {
public:
    // How far ahead of the blade a runner coming at the hero is met: it covers this while the
    // blow winds up.
    static constexpr float kLead = 0.25f;

    const char* Name() const override { return "runner"; }
    float EngageRange(const BotView& view, const BotEnemy& enemy) const override;
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override;
};

}  // namespace sb
