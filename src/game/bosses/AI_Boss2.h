#pragma once

#include "game/bosses/CasterBossBrain.h"

// The second boss, and with frost tuning, sounds and art the fourth: between its blows it
// raises a full-body shield, turns its aura red and makes one ultimate attack object where it
// stands. It switches its brain off at death.
// Authored fields: those of CasterBossBrain, "shieldLook" (id of the shield's picture).
class AI_Boss2 : public CasterBossBrain {
public:
    AI_Boss2();
    const char* TypeName() const override { return "AI_Boss2"; }
    Detector::Type BrainType() const override { return Detector::Type::boss2; }
    void Read(sb::Fields& fields) override;

    void CastUltimate() { MakeUltimate({0.0f, 0.0f}); }
    void SetRedAuraColor();
    void SetBlueAuraColor();
    void EnableShield();
    void DisableShield();

    // Shown while the shield is up, so a player sees why blows glance off.
    sb::ObjectRef shieldLook;

protected:
    const char* CastLog() const override { return "CAST"; }
    void EnterState(State setState) override;

private:
    void SetAuraColor(sb::Color color);
    void ShowShield(bool show);
};
