#pragma once

#include "app/bot/EngageTactic.h"

namespace sb {

// For the imps: an imp up at cruising height cannot be reached, so the hero comes near enough
// to be noticed and waits, facing it, for its swoop; it strikes the imp at the bottom of the
// swoop, while the imp's own strike holds it there.
class ImpTactic : public EngageTactic {
public:
    static constexpr float kEngageRange = 6.0f;
    static constexpr float kEngageHeight = 6.0f;
    // Where the hero waits from an imp up high, and how low an imp must come to be struck.
    static constexpr float kWaitDistance = 2.5f;
    static constexpr float kLowEnough = 1.4f;

    ImpTactic() : EngageTactic(kEngageRange, kEngageHeight) {}
    const char* Name() const override { return "imp"; }
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override;
};

}  // namespace sb
