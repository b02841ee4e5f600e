#pragma once

#include "game/bosses/BossBrain.h"

// The first boss: a walking brute that chases the hero and strikes hand to hand once its
// battle has started. Authored fields: those of BrainBase.
class AI_Boss1 : public BossBrain {
public:
    AI_Boss1();
    const char* TypeName() const override { return "AI_Boss1"; }
    Detector::Type BrainType() const override { return Detector::Type::boss1; }
};
