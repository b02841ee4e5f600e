#include "game/world/ParallaxLayer.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void ParallaxLayer::Read(sb::Fields& fields) {
    if (fields.Get("follow", follow) &&
        (follow.x < 0.0f || follow.x > 1.0f || follow.y < 0.0f || follow.y > 1.0f)) {
        fields.Error("follow must be from 0 to 1 on both axes");
        follow = {sb::Clamp(follow.x, 0.0f, 1.0f), sb::Clamp(follow.y, 0.0f, 1.0f)};
    }
}

bool ParallaxLayer::CameraAt(sb::Vec2& at) const {
    const sb::Camera* camera = sb::Camera::Main(world());
    if (!camera) {
        return false;
    }
    at = camera->gameObject()->Position();
    return true;
}

// The layer is authored where it should sit when the camera shows the level's start.
void ParallaxLayer::Start() {
    start_ = gameObject()->Position();
    anchored_ = CameraAt(cameraStart_);
}

// After the camera's own late step (the rig comes earlier in every level scene), so the layer
// moves with the view of this frame, shakes included.
void ParallaxLayer::LateUpdate() {
    sb::Vec2 camera;
    if (!CameraAt(camera)) {
        return;
    }
    if (!anchored_) {
        cameraStart_ = camera;
        anchored_ = true;
    }
    const sb::Vec2 moved = camera - cameraStart_;
    gameObject()->SetPosition({start_.x + moved.x * follow.x, start_.y + moved.y * follow.y});
}
