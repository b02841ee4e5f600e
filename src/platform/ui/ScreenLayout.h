#pragma once

#include "platform/scene/Math.h"

namespace sb {

// How the logical screen sits on the drawable: the height is always 720 logical pixels, the
// width follows the drawable's aspect from 16:9 (1280) to 20:9 (1600); outside that range the
// logical screen keeps the nearest width and black bars fill the rest.
struct ScreenLayout {
    static constexpr float kLogicalHeight = 720.0f;
    static constexpr float kMinWidth = 1280.0f;  // 16:9
    static constexpr float kMaxWidth = 1600.0f;  // 20:9

    Vec2 drawableSize{kMinWidth, kLogicalHeight};
    Vec2 logicalSize{kMinWidth, kLogicalHeight};
    float scale = 1.0f;  // drawable pixels per logical pixel
    Vec2 origin;         // drawable position of the logical top-left corner

    static ScreenLayout ForDrawable(int width, int height);

    Vec2 ToDrawable(Vec2 logical) const { return origin + logical * scale; }
    Vec2 ToLogical(Vec2 drawable) const { return (drawable - origin) / scale; }
    bool Letterboxed() const;
};

}  // namespace sb
