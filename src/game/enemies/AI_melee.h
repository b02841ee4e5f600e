#pragma once

#include "game/enemies/BrainBase.h"

// The brain of the walking melee enemies: patrols its stretch, follows the hero it notices,
// strikes when the hero is in reach, turns about when hit from outside its sight, goes home when
// it loses the hero or strays past its borders, and dies when its health is spent. It is the
// shared brain pattern as it stands, plus the sound events of the melee kinds' clips.
// Authored fields: those of BrainBase ("data", "patrolDistance", "stopPointRight",
// "stopPointLeft").
class AI_melee : public BrainBase {
public:
    AI_melee();
    const char* TypeName() const override { return "AI_melee"; }
    Detector::Type BrainType() const override { return Detector::Type::melee; }
    void Start() override;

protected:
    std::vector<std::string> RequiredData() const override;
    std::vector<Detector::ColliderType> RequiredSensors() const override {
        return {Detector::ColliderType::detectbox, Detector::ColliderType::hitbox,
                Detector::ColliderType::hurtbox};
    }
    std::vector<std::string> RequiredPools() const override { return BodyPools(); }
};
