#pragma once

#include "game/enemies/ShooterBrain.h"

// The caster: stands and looks left and right, casts at a hero in its detect box every
// attackInterval, and whenever a blow leaves it alive it vanishes and comes back 4 m beyond the
// hero, on the far side from where it stood, turned to the hero and casting. It comes back
// only where it can stand (inside its borders, on ground, out of walls): else on the near
// side, else where it stood. It cannot be hurt while it is away.
// Authored fields: "data", "shotPoint" (id), "stopPointRight", "stopPointLeft" (its borders as
// offsets from where it stands; an enemy spawner gives them as world x).
class AI_monk : public ShooterBrain {
public:
    // How far beyond the hero it reappears, and how far inside a border it must stay.
    static constexpr float kTeleportDistance = 4.0f;
    static constexpr float kTeleportMargin = 0.3f;
    // The ground it comes back onto may lie this much above or below its feet.
    static constexpr float kStepUp = 0.2f;
    static constexpr float kGroundReach = 0.5f;

    AI_monk();
    const char* TypeName() const override { return "AI_monk"; }
    Detector::Type BrainType() const override { return Detector::Type::monk; }
    void Start() override;

    void SetDetectRange(bool detect) override;
    void SetAttackRange(PlayerController* playerController) override;
    void SetPatrolLimits(float patrolDistance, float stopRight, float stopLeft) override;
    bool CanSetState(State /*setState*/) const override { return state != State::death; }
    // The animation event at the moment of the jump.
    void Teleport();
    // Whether it could stand at x at its own height: inside its borders, on ground, out of walls.
    bool CanStandAt(float x) const;

protected:
    void ExitState() override {}
    void EnterState(State setState) override;
    bool IgnoresHit() const override { return state == State::teleport || state == State::death; }
    void OnWounded(bool byProjectile) override;

private:
    sb::Routine AttackAfterDelay();
};
