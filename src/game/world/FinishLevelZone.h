#pragma once

#include "game/level/MethodList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The level exit and its kill-to-exit counter. Enemies that must die raise the counter at their
// first frame and lower it at their death; when it reaches zero the exit opens: at once with an
// exit block that bars the way, or through the door's animation otherwise. The hero's hurt box
// completes the level by touching an open exit.
// Authored fields: "exitBlock" (id), "canExit", "isBoss".
class FinishLevelZone : public sb::Component {
public:
    static constexpr float kDoorOpenTime = 1.5f;

    FinishLevelZone();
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

    sb::ObjectRef exitBlock;
    bool canExit = false;
    bool isBoss = false;
    float enemyMustDieCount = 0.0f;
};
