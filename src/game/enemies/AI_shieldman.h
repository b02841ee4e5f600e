#pragma once

#include "game/enemies/BrainBase.h"

// The shieldman: patrols behind its tower shield; on noticing the hero it charges at running
// speed, blocks blows as its data says (a blocked blow from the front provokes a charge), and
// turns to look for a hero that slipped past it. It deals no damage itself: what hurts is the
// spiked shield it runs into the hero with (a damage zone in its template).
// Its template keeps the shield it drops at death at child 5 (kDeathShieldChild).
// Authored fields: those of BrainBase.
class AI_shieldman : public BrainBase {
public:
    static constexpr int kDeathShieldChild = 5;
    static constexpr float kChargeDelay = 0.5f;
    static constexpr float kFindDelay = 0.5f;
    static constexpr float kReturnDelay = 2.0f;

    AI_shieldman();
    const char* TypeName() const override { return "AI_shieldman"; }
    Detector::Type BrainType() const override { return Detector::Type::shieldman; }
    void Start() override;

    void SetDetectRange(bool detect) override;
    void SetAttackRange(PlayerController* /*playerController*/) override {}
    bool CanSetState(State setState) const override;
    // The death animation drops the shield again after the body hid every child.
    void EnableDeathShield();
    // The sensors, the pools and the death shield at its child.
    void CheckParts(PartsReport& report) const override;

protected:
    void ExitState() override;
    void EnterState(State setState) override;
    void OnBlocked(bool fromBehind) override;
    std::vector<std::string> RequiredData() const override;
    // Its shield is struck and sees; its hit box tells it nothing.
    std::vector<Detector::ColliderType> RequiredSensors() const override {
        return {Detector::ColliderType::detectbox, Detector::ColliderType::hurtbox};
    }
    std::vector<std::string> RequiredPools() const override { return BodyPools(); }

private:
    sb::Routine StartRunAttack();
    sb::Routine FindPlayerAfterDelay();
};
