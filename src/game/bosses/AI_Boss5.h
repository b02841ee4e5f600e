#pragma once

#include "game/bosses/CasterBossBrain.h"

// The fifth boss: its cast raises an ultimate attack object on each side of it at once, so
// the hero must stand close to it, or jump, while the spell burns. It stays enabled after its
// death. Authored fields: those of CasterBossBrain.
class AI_Boss5 : public CasterBossBrain {
public:
    // Where the two objects rise, from the boss's position, whatever its facing.
    static constexpr float kSideX = 4.5f;
    static constexpr float kBelowY = -2.47f;

    AI_Boss5();
    const char* TypeName() const override { return "AI_Boss5"; }
    Detector::Type BrainType() const override { return Detector::Type::boss5; }

    void Cast();

protected:
    const char* CastLog() const override { return "START CAST"; }
};
