#pragma once

#include <string>

#include "app/bot/MeleeTactic.h"

namespace sb {

// A shaman summons while it sees the hero and pushes it away when it comes close: the bot
// closes in from as far as the shaman sees and goes for it before the dead it raises (its blows
// take whichever of them stand in reach too), coming straight back after each push.
class ShamanTactic : public MeleeTactic {
public:
    static constexpr float kEngageRange = 7.0f;  // about as far as a shaman sees

    const char* Name() const override { return "shaman"; }
    float EngageRange(const BotView& /*view*/, const BotEnemy& /*enemy*/) const override {
        return kEngageRange;
    }
    int Priority() const override { return 1; }
    void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
               float dt) const override {
        moves.Say("shaman" + std::to_string(enemy.objectId), "bot: closing in on the shaman");
        MeleeTactic::Fight(moves, view, enemy, out, dt);
    }
};

}  // namespace sb
