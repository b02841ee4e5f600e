#pragma once

#include "game/level/MethodList.h"
#include "platform/Component.h"

// The level exit. The hero's hurtbox completes the level here once `canExit` is true. The exit
// opens when no enemy that must be killed is left: at once when it has an `exitBlock` (the block
// goes away), or, without one, after the door's animation when the last such enemy dies.
// Authored fields: "exitBlock" (id), "canExit", "isBoss", "enemyMustDieCount".
class FinishLevelZone : public sb::Component {
public:
    static constexpr float kDoorOpenSeconds = 1.5f;

    const char* TypeName() const override { return "FinishLevelZone"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(const sb::Contact& contact) override;

    void CheckOpenExit(bool isStartSet);
    void OpenExit(bool isStartSet);
    void FinishOpenDoor();
    void Nothing() {}

    static MethodList OnOpenDoor;
    static FinishLevelZone* instance;

    sb::GameObject* exitBlock = nullptr;
    bool canExit = false;
    bool isBoss = false;
    float enemyMustDieCount = 0.0f;
};
