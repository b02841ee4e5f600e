#include "app/bot/BotTactics.h"

#include "app/bot/MeleeTactic.h"

namespace sb {

BotTactics::BotTactics() : fallback_(std::make_unique<MeleeTactic>()) {
    // One line for each kind with a tactic of its own.
    Add(Detector::Type::melee, std::make_unique<MeleeTactic>());
}

void BotTactics::Add(Detector::Type kind, std::unique_ptr<BotTactic> tactic) {
    byKind_[kind] = std::move(tactic);
}

const BotTactic& BotTactics::For(Detector::Type kind) const {
    auto it = byKind_.find(kind);
    return it != byKind_.end() ? *it->second : *fallback_;
}

}  // namespace sb
