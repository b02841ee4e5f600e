#pragma once

#include "game/enemies/ShooterBrain.h"

// The archer: stands and looks left and right, shoots at a hero in its detect box every
// attackInterval, strikes and pushes away a hero that comes into its hit box, looks round for a
// hero that slipped away behind it, and turns to a blow it did not see coming.
// Authored fields: "data", "shotPoint" (id), "isSkeleton" (a second, bony death sound).
class AI_range : public ShooterBrain {
public:
    AI_range();
    const char* TypeName() const override { return "AI_range"; }
    Detector::Type BrainType() const override { return Detector::Type::range; }
    void Read(sb::Fields& fields) override;
    void Start() override;

    void SetDetectRange(bool detect) override;
    void SetAttackRange(PlayerController* playerController) override;
    void HitPlayer() override;
    bool CanSetState(State setState) const override;

    bool isSkeleton = false;

protected:
    void ExitState() override;
    void EnterState(State setState) override;

private:
    sb::Routine AttackAfterDelay();
};
