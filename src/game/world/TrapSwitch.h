#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sb {
class Animator;
}

// A lever the hero's hit throws once. A corridor saw's lever turns, stops the saw and removes
// its damage zones; either kind of switch is spent by the first hit.
// Authored fields: "trapType" (corridorSaw, other), "switcher" (id of the lever), "angleToSwitch",
// "sawAnim" (id of the saw's animated object), "damageZone" (ids).
class TrapSwitch : public sb::Component {
public:
    enum class Type { corridorSaw = 0, other = 1 };

    // The lever's angle once thrown, in degrees about the view axis.
    static constexpr float kThrownAngle = 75.0f;

    const char* TypeName() const override { return "TrapSwitch"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;

    void SwitchTrap();

    Type type = Type::corridorSaw;
    sb::ObjectRef switcher;
    float angleToSwitch = 0.0f;
    sb::Ref<sb::Animator> sawAnim;
    std::vector<sb::ObjectRef> damageZone;
    bool turned = false;
};
