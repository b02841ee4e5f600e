#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sb {
class Collider;
}

// A soul: each time it is enabled it rises a little, drifting sideways, and then homes in on the
// hero ever faster until the hero's hurt box collects it. It cannot be collected while rising.
// Authored fields: "moveSpeed", "upHeight", "accel" (added to the speed every frame).
class Soul : public sb::Component {
public:
    static constexpr float kRiseShare = 0.07f;  // of the way to the rise's aim, every frame
    static constexpr float kRiseOvershoot = 0.2f;
    static constexpr float kMaxDrift = 0.7f;

    Soul();
    const char* TypeName() const override { return "Soul"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    sb::ObjectRef player;
    float moveSpeed = 4.0f;
    float upHeight = 1.0f;
    float accel = 0.05f;

private:
    sb::Routine LifeCor();
    sb::Collider* collider_ = nullptr;
};
