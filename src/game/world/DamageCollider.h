#pragma once

#include "platform/Component.h"

class PlayerController;

// A zone that hurts the hero on contact: once, or (`isPeriod`) at once and then every
// `damageInterval` seconds until the hero leaves.
// Authored fields: "damage" (a negative health change), "isPeriod", "damageInterval".
class DamageCollider : public sb::Component {
public:
    const char* TypeName() const override { return "DamageCollider"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;

    void StartDamage(PlayerController* player);
    void FinishDamage();

    float damage = -10.0f;
    bool isPeriod = false;
    float damageInterval = 1.0f;

private:
    sb::Routine PeriodDamageCor(PlayerController* player);

    PlayerController* target_ = nullptr;
};
