#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class PlayerController;

// A zone tagged "damage" that hurts the hero once on entry, or again and again while the hero
// stays inside when it is periodic. The hero's hurt box starts and finishes it.
// Authored fields: "damage" (a negative health change), "isPeriod", "damageInterval".
class DamageCollider : public sb::Component {
public:
    DamageCollider();
    const char* TypeName() const override { return "DamageCollider"; }
    void Read(sb::Fields& fields) override;

    void StartDamage(PlayerController* player);
    void FinishDamage();

    float damage = -10.0f;
    bool isPeriod = false;
    float damageInterval = 1.0f;

private:
    sb::Routine PeriodDamageCor();
    sb::Ref<PlayerController> player_;
};
