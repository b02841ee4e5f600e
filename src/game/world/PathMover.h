#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// Moves its object back and forth along a straight line, easing at both ends: out by `travel`
// and back again once every `period` seconds. It moves the object itself before each physics
// step, so whatever rides on it as a child (the hero on a moving platform) moves exactly with it.
// Authored fields: "travel" [x, y], "period".
class PathMover : public sb::Component {
public:
    const char* TypeName() const override { return "PathMover"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void FixedUpdate() override;

    sb::Vec2 travel{4.0f, 0.0f};
    float period = 4.0f;

private:
    sb::Vec2 start_;
    float time_ = 0.0f;
};
