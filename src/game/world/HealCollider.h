#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class PlayerController;

// A zone tagged "heal": periodic, it heals the hero again and again while inside; otherwise it
// is a pickup that heals once and vanishes, and stays where it is while the hero's health is
// full. The hero's hurt box starts and finishes it.
// Authored fields: "heal" (positive), "isPeriod", "healInterval".
class HealCollider : public sb::Component {
public:
    HealCollider();
    const char* TypeName() const override { return "HealCollider"; }
    void Read(sb::Fields& fields) override;

    void StartHeal(PlayerController* player);
    void FinishHeal();

    float heal = 20.0f;
    bool isPeriod = false;
    float healInterval = 1.0f;

private:
    sb::Routine PeriodHealCor();
    sb::Ref<PlayerController> player_;
};
