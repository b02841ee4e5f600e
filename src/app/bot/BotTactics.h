#pragma once

#include <map>
#include <memory>

#include "app/bot/BotTactic.h"
#include "game/enemies/Detector.h"

namespace sb {

// The tactic for each kind of enemy (kinds are the sensor types that address their brains).
class BotTactics {
public:
    BotTactics();
    // The kind's own tactic, or the melee tactic for a kind that has none.
    const BotTactic& For(Detector::Type kind) const;

private:
    void Add(Detector::Type kind, std::unique_ptr<BotTactic> tactic);

    std::map<Detector::Type, std::unique_ptr<BotTactic>> byKind_;
    std::unique_ptr<BotTactic> fallback_;
};

}  // namespace sb
