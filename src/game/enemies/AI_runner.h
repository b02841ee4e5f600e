#pragma once

#include "game/enemies/BrainBase.h"

// The runner: paces between its two borders for ever without stopping to chase, and bites the
// hero whenever it is in reach, without breaking its stride. It turns about to a blow from
// outside its sight.
// Authored fields: those of BrainBase ("data", "patrolDistance" (not used), "stopPointRight",
// "stopPointLeft").
class AI_runner : public BrainBase {
public:
    AI_runner();
    const char* TypeName() const override { return "AI_runner"; }
    Detector::Type BrainType() const override { return Detector::Type::runner; }
    void Start() override;

    // It only remembers whether the hero is in sight: that keeps it from turning on a blow.
    void SetDetectRange(bool detect) override;
    void FinishAttack() override;
    bool CanSetState(State setState) const override;

protected:
    void ExitState() override {}
    void EnterState(State setState) override;
    std::vector<std::string> RequiredData() const override;
    std::vector<Detector::ColliderType> RequiredSensors() const override {
        return {Detector::ColliderType::detectbox, Detector::ColliderType::hitbox,
                Detector::ColliderType::hurtbox};
    }
    std::vector<std::string> RequiredPools() const override { return BodyPools(); }
};
