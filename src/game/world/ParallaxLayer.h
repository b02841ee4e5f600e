#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// A background layer that drifts along with the camera, so far scenery slides by slower than the
// ground and the level reads with depth. `follow` is the share of the camera's move the layer
// makes, per axis: 1 keeps it fixed on screen (a far sky), 0 leaves it in the world.
// Authored fields: "follow" [x, y] (default (0.5, 0.5)).
class ParallaxLayer : public sb::Component {
public:
    const char* TypeName() const override { return "ParallaxLayer"; }
    void Read(sb::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    sb::Vec2 follow{0.5f, 0.5f};

private:
    bool CameraAt(sb::Vec2& at) const;

    sb::Vec2 start_;
    sb::Vec2 cameraStart_;
    bool anchored_ = false;
};
