#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sb {
class Animator;
}

// A lever the hero's hit throws once: it turns and starts an animation (a gate, a bridge).
// Authored fields: "animToEnable" (id of the animated object), "switcher" (id of the lever),
// "angleToSwitch".
class ArmSwitch : public sb::Component {
public:
    static constexpr float kThrownAngle = 75.0f;

    const char* TypeName() const override { return "ArmSwitch"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;

    void EnableAnimation();

    sb::Ref<sb::Animator> animToEnable;
    sb::ObjectRef switcher;
    float angleToSwitch = 75.0f;
    bool turned = false;
};
