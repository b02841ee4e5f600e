#pragma once

#include "game/enemies/BrainBase.h"

// The shaman: patrols and never chases. With the hero in sight it stands and, on two cooldowns
// of its own, summons two creatures beside itself and pushes a hero in reach away with a blow;
// when the hero leaves its sight it walks home and patrols again. It forgets the hero when the
// level is lost, and goes on (its brain stays on) after its death.
// Authored fields: those of BrainBase, "canSummon", "canPush" (whether it acts before its first
// cooldowns; a shaman authored with false never does that action).
class AI_shaman : public BrainBase {
public:
    // Where the summoned pair stands: this far to each side, at the record's height.
    static constexpr float kSummonSide = 3.0f;

    AI_shaman();
    const char* TypeName() const override { return "AI_shaman"; }
    Detector::Type BrainType() const override { return Detector::Type::shaman; }
    bool DisabledAtDeath() const override { return false; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetDetectRange(bool detect) override;
    void SetAttackRange(PlayerController* playerController) override;
    void FinishAttack() override;
    bool CanSetState(State setState) const override;

    void SummonSkeletons();
    void PunchPlayer();
    void OnPlayerDeath();
    // The sensors, the pools and the template it summons.
    void CheckParts(PartsReport& report) const override;

    bool canSummon = true;
    bool canPush = true;
    bool mustPush = false;
    bool mustSummon = false;

protected:
    void ExitState() override;
    void EnterState(State setState) override;
    std::vector<std::string> RequiredData() const override;
    std::vector<Detector::ColliderType> RequiredSensors() const override {
        return {Detector::ColliderType::detectbox, Detector::ColliderType::hitbox,
                Detector::ColliderType::hurtbox};
    }
    std::vector<std::string> RequiredPools() const override {
        std::vector<std::string> pools = BodyPools();
        pools.push_back("SpawnEffect");  // the flash of a summon
        return pools;
    }

private:
    sb::Routine PushCooldownCor();
    sb::Routine SummonCooldownCor();
    void Act(float speed);
    bool HeroDead() const;
};
