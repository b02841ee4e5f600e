#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// A floating damage number: every frame it moves towards its target by at most `speed` metres
// (a step per frame, whatever the frame time). The enemy body sets its text and target.
// Authored fields: "speed".
class DamageText : public sb::Component {
public:
    const char* TypeName() const override { return "DamageText"; }
    void Read(sb::Fields& fields) override;
    void Update() override;

    sb::Vec2 target;
    float speed = 0.05f;
};
