#pragma once

#include "game/enemies/BrainBase.h"

// What the shooting kinds (archer, monk, harpy) add to the shared brain: the shot point their
// "Shot" event fires from, and for the two that hold their ground (archer, monk) the patrol
// that stands and looks left and right and the look round for a hero that slipped away.
// Authored fields: those of BrainBase and "shotPoint" (the id of a child where shots appear).
class ShooterBrain : public BrainBase {
public:
    ShooterBrain();
    void Read(sb::Fields& fields) override;

    // The animation event "Shot": the shared shot.
    void Shot();
    // The standing kinds' end of an attack: home to patrol when the level is lost, else the
    // next attack after attackInterval ("AttackAfterDelay", restarted).
    void FinishAttack() override;

    sb::ObjectRef shotPoint;

protected:
    // The shooting attack: attacking, the animation at attackSpeed_range, the body's
    // "attack_range".
    void BeginShot();
    // Registers "Patrol" as standing and turning about every patrolPause, and
    // "TryToFindTarget".
    void RegisterStandingRoutines();
    // The hero's x is past the enemy on the side it does not face.
    bool FacesAwayFromHero() const;
    // Starts "TryToFindTarget" directly: after 0.4 seconds, the turn about.
    void StartTryToFindTarget();
    // The standing kinds' hit rule: no health line and no block test; the steps that differ
    // are OnWounded and IgnoresHit.
    bool FrontBlocked() const override { return false; }
    bool BackBlocked() const override { return false; }

private:
    sb::Routine StandAndLook();
    sb::Routine TryToFindTarget();

    bool read_ = false;
};
