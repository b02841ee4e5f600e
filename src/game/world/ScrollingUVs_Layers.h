#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// Scrolls a repeating layer's picture (clouds, mist, water) after every frame's updates. The
// offset goes to the layer's shared material, so every layer drawn with it scrolls along.
// Authored fields: "uvAnimationRate" [u, v] per second, "textureName", "uvOffset" [u, v].
class ScrollingUVs_Layers : public sb::Component {
public:
    const char* TypeName() const override { return "ScrollingUVs_Layers"; }
    void Read(sb::Fields& fields) override;
    void LateUpdate() override;

    sb::Vec2 uvAnimationRate{1.0f, 0.0f};
    std::string textureName = "_MainTex";
    sb::Vec2 uvOffset;
};
