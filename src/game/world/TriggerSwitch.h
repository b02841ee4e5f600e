#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sb {
class Animator;
}

// A switch the hero's body sets off once by touching it (tag "trigger_switch"): it starts an
// animation and rings its sound.
// Authored fields: "animToEnable" (id of the animated object), "soundType" (none, bell, key,
// grob).
class TriggerSwitch : public sb::Component {
public:
    enum class SoundType { none = 0, bell = 1, key = 2, grob = 3 };

    const char* TypeName() const override { return "TriggerSwitch"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;

    void EnableAnimation();

    sb::Ref<sb::Animator> animToEnable;
    SoundType soundType = SoundType::none;
    bool turned = false;
};
