/*
 * Builds one table from enemy kind to tactic in the constructor, after which For only reads it.
 * The table owns its tactics, so a reference from For is good for as long as this object lives.
 */
#include "app/bot/BotTactics.h"

#include "app/bot/BossTactic.h"
#include "app/bot/HarpyTactic.h"
#include "app/bot/ImpTactic.h"
#include "app/bot/MeleeTactic.h"
#include "app/bot/RunnerTactic.h"
#include "app/bot/ShamanTactic.h"
#include "app/bot/ShieldmanTactic.h"
#include "app/bot/ShooterTactic.h"

namespace sb {

// The fallback is an instance apart from melee's own entry, so For can return a reference even for
// a kind missing below.
BotTactics::BotTactics() : fallback_(std::make_unique<MeleeTactic>()) {
    // One line for each kind with a tactic of its own.
    Add(Detector::Type::melee, std::make_unique<MeleeTactic>());
    Add(Detector::Type::runner, std::make_unique<RunnerTactic>());
    Add(Detector::Type::shieldman, std::make_unique<ShieldmanTactic>());
    Add(Detector::Type::shaman, std::make_unique<ShamanTactic>());
    Add(Detector::Type::range, std::make_unique<ShooterTactic>("archer"));
    Add(Detector::Type::monk, std::make_unique<ShooterTactic>("monk"));
    Add(Detector::Type::imp, std::make_unique<ImpTactic>());
    Add(Detector::Type::harpy, std::make_unique<HarpyTactic>());
    for (Detector::Type boss : {Detector::Type::boss1, Detector::Type::boss2, Detector::Type::boss3,
                                Detector::Type::boss5, Detector::Type::boss_main}) {
        Add(boss, std::make_unique<BossTactic>());
    }
}

void BotTactics::Add(Detector::Type kind, std::unique_ptr<BotTactic> tactic) {
    byKind_[kind] = std::move(tactic);
}

const BotTactic& BotTactics::For(Detector::Type kind) const {
    // find leaves the map as it is; operator[] would insert a null tactic and cannot be called in
    // a const method.
    auto it = byKind_.find(kind);
    return it != byKind_.end() ? *it->second : *fallback_;
}

}  // namespace sb
