#pragma once

#include "game/enemies/BrainBase.h"
#include "platform/scene/Math.h"

// The imp: hovers back and forth on its patrol stretch at cruising height; when the hero comes
// into its detect box it swoops straight at the hero, strikes when its hit box touches the
// hero, climbs back to cruising height 4 m ahead (behind it, when it is at a border), then
// swoops again while the hero stays in sight or flies home. A swoop that has carried it 5 m
// without reaching the hero is given up for a climb. The state shows only patrol,
// returnToPatrol or death; a swoop and its climb are `diving` (and `attacking`).
// Authored fields: those of BrainBase ("data", "patrolDistance", "stopPointRight",
// "stopPointLeft").
class AI_fly : public BrainBase {
public:
    static constexpr float kSwoopDelay = 0.5f;       // seconds between noticing and swooping
    static constexpr float kFlightFactor = 5.0f;     // swoop and climb speed, times moveSpeed
    static constexpr float kAbandonDistance = 5.0f;  // metres of a swoop that missed
    static constexpr float kClimbAhead = 4.0f;       // metres, times the x scale
    static constexpr float kSwoopBottom = 1.0f;      // metres above the hero a swoop ends

    AI_fly();
    const char* TypeName() const override { return "AI_fly"; }
    Detector::Type BrainType() const override { return Detector::Type::imp; }
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;

    void SetDetectRange(bool detect) override;
    void SetAttackRange(PlayerController* playerController) override;
    void FinishAttack() override;
    bool CanSetState(State setState) const override;

    bool diving = false;
    sb::Vec2 startPos;

protected:
    void ExitState() override {}
    void EnterState(State setState) override;

private:
    // Flies along x by writing the body's direction itself: the walk bools stay untouched.
    void Fly(float direction);
    float SwoopSpeed() const;
    sb::Routine Hover();
    sb::Routine FlyHome();
    sb::Routine DiveInCor();
    sb::Routine DiveOutCor();

    float swoopStartX_ = 0.0f;
};
