#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// Carries a moving platform back and forth between where it was placed and that place plus
// `offset`, easing in and out at the ends and resting `pause` seconds there. A kinematic body on
// the object is moved by its velocity, so what stands on it is carried along.
// Authored fields: "offset" [x, y] (or "offsetX", "offsetY"), "travelTime" (seconds one way),
// "pause".
class PlatformPath : public sb::Component {
public:
    const char* TypeName() const override { return "PlatformPath"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Start() override;
    void FixedUpdate() override;

    // Where the platform is `time` seconds into its back-and-forth cycle.
    sb::Vec2 PositionAt(double time) const;
    // How fast it moves now, metres per second.
    sb::Vec2 Velocity() const;

    sb::Vec2 offset{4.0f, 0.0f};
    float travelTime = 3.0f;
    float pause = 0.5f;

private:
    sb::Vec2 start_;
    double time_ = 0.0;
    bool started_ = false;
};
