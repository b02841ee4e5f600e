#pragma once

#include <string>
#include <vector>

#include "game/bosses/BossBrain.h"
#include "platform/scene/Ref.h"

// The bosses that mix blows with a spell on a cooldown. When the cooldown has run out and a
// cast is owed, the boss stops and plays its cast; the animation calls the spell's events and
// finally FinishCast, and nothing but death cuts a cast short. They stop their routines by
// name only, so the cooldown ("CastCooldownCor") runs on through every change of state, and a
// turn once started always completes. They add the brain's own blocks to the tuning record's,
// stand still after a blow while the hero is out of sight, and make the ultimate attack object
// of their spell.
// Authored fields: those of BrainBase, "frontBlock", "backBlock", "UltimateObj" (a template
// name), "Aura" (ids of sprites).
class CasterBossBrain : public BossBrain {
public:
    // Used when the tuning record has no cast cooldown (said once in the log).
    static constexpr float kFallbackCooldown = 6.0f;

    CasterBossBrain();
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    EnemyTraits Traits() const override;

    void StartBattle() override;
    void SetDetectRange(bool detect) override;
    void FinishAttack() override;
    void FinishCast();
    void CastShakeCamera();
    void PlaySmoke();

    bool CanSetState(State setState) const override;

    bool frontBlock = false;
    bool backBlock = false;
    std::string UltimateObj;
    std::vector<sb::ObjectRef> Aura;
    bool casting = false;
    bool mustCast = false;
    bool canCast = false;

protected:
    void EnterState(State setState) override;
    bool FrontBlocked() const override;
    bool BackBlocked() const override;
    bool CanTurn() const override { return !casting; }

    // The log line on entering the cast.
    virtual const char* CastLog() const = 0;
    // One copy of the ultimate object at the boss's position plus `offset`.
    void MakeUltimate(sb::Vec2 offset);

private:
    sb::Routine CastCooldownCor();
    sb::Routine AttackAfterDelay();
    sb::Routine FollowAfterDelay();
    float Cooldown();

    bool toldNoCooldown_ = false;
    bool toldNoUltimate_ = false;
};
