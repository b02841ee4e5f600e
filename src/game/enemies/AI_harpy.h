#pragma once

#include "game/enemies/ShooterBrain.h"

// The harpy: flies back and forth between its borders at one height and, while the hero is in
// its hit box (its firing range), hovers and shoots at it every attackInterval; it flies home
// when the hero leaves the range or the level is lost. It pays no heed to its detect box.
// Authored fields: "data", "shotPoint" (id), "stopPointRight", "stopPointLeft" (its borders as
// offsets; an enemy spawner gives them as world x).
class AI_harpy : public ShooterBrain {
public:
    AI_harpy();
    const char* TypeName() const override { return "AI_harpy"; }
    Detector::Type BrainType() const override { return Detector::Type::harpy; }
    void Start() override;

    void SetDetectRange(bool /*detect*/) override {}
    void SetAttackRange(PlayerController* playerController) override;
    void SetPatrolLimits(float patrolDistance, float stopRight, float stopLeft) override;
    void FinishAttack() override;
    bool CanSetState(State /*setState*/) const override { return state != State::death; }

protected:
    void EnterState(State setState) override;
};
