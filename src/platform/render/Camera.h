#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {

// A rectangle in world units (metres, y up).
struct WorldRect {
    Vec2 min;
    Vec2 max;
    bool Overlaps(const WorldRect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// The orthographic view of the level. The object's world position is the centre of the view;
// `orthoSize` is half the visible height in metres. The visible width follows the logical
// screen width (World::screenSize), so a wider screen shows more of the level.
// Authored fields: "orthoSize", "background" [r,g,b,a].
class Camera : public Component {
public:
    ~Camera() override;
    const char* TypeName() const override { return "Camera"; }
    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // The camera that draws the level: among the enabled cameras of the current world the
    // first tagged "MainCamera", else the first enabled one; nullptr when there is none.
    static Camera* Main();
    static Camera* Main(const World& world);

    Vec2 ScreenSize() const;  // logical pixels
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;   // to logical pixels, origin top-left, y down
    Vec2 ScreenToWorld(Vec2 screen) const;  // from logical pixels
    WorldRect ViewRect() const;

    float orthoSize = 5.625f;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace sb
