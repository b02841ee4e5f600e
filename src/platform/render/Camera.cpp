#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

}  // namespace

Camera::~Camera() {
    Forget(this);
}

void Camera::Read(Fields& fields) {
    if (fields.Get("orthoSize", orthoSize) && orthoSize <= 0.0f) {
        fields.Error("orthoSize must be above 0");
        orthoSize = 5.625f;
    }
    fields.Get("background", background);
}

void Camera::OnEnable() {
    Forget(this);
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

Camera* Camera::Main() {
    World* world = CurrentWorld();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
    Camera* first = nullptr;
    for (Camera* c : EnabledCameras()) {
        if (&c->world() != &world || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (c->gameObject()->tag == "MainCamera") {
            return c;
        }
        if (!first) {
            first = c;
        }
    }
    return first;
}

Vec2 Camera::ScreenSize() const {
    return world().screenSize;
}

float Camera::PixelsPerUnit() const {
    return ScreenSize().y / (2.0f * orthoSize);
}

Vec2 Camera::WorldToScreen(Vec2 p) const {
    Vec2 centre = gameObject()->Position();
    Vec2 screen = ScreenSize();
    float ppu = PixelsPerUnit();
    return {screen.x * 0.5f + (p.x - centre.x) * ppu, screen.y * 0.5f - (p.y - centre.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 s) const {
    Vec2 centre = gameObject()->Position();
    Vec2 screen = ScreenSize();
    float ppu = PixelsPerUnit();
    return {centre.x + (s.x - screen.x * 0.5f) / ppu, centre.y - (s.y - screen.y * 0.5f) / ppu};
}

WorldRect Camera::ViewRect() const {
    Vec2 centre = gameObject()->Position();
    Vec2 half = ScreenSize() / (2.0f * PixelsPerUnit());
    return {centre - half, centre + half};
}

}  // namespace sb
