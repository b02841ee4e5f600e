#pragma once

#include "platform/Component.h"

class PlayerController;

// Heals the hero on contact. Periodic (`isPeriod`): at once and every `healInterval` seconds
// until the hero leaves. Otherwise a pickup: it heals only a hurt hero, and then its parent
// object is taken away.
// Authored fields: "heal" (positive), "isPeriod", "healInterval".
class HealCollider : public sb::Component {
public:
    const char* TypeName() const override { return "HealCollider"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;

    void StartHeal(PlayerController* player);
    void FinishHeal();

    float heal = 10.0f;
    bool isPeriod = false;
    float healInterval = 1.0f;

private:
    sb::Routine PeriodHealCor(PlayerController* player);

    PlayerController* target_ = nullptr;
};
