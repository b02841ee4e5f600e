#pragma once

#include "app/bot/BotTactic.h"

namespace sb {

// A tactic whose fight starts within a fixed distance along x and height of the enemy: the
// kinds that shoot from afar or fly above the hero.
class EngageTactic : public BotTactic {
public:
    EngageTactic(float range, float height) : range_(range), height_(height) {}
    float EngageRange(const BotView& /*view*/, const BotEnemy& /*enemy*/) const override {
        return range_;
    }
    float EngageHeight() const override { return height_; }

private:
    float range_;
    float height_;
};

}  // namespace sb
