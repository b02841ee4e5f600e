/*
 * Fits the logical screen into a drawable of any size by choosing its width, scale and centring
 * offset.
 */
#include "platform/ui/ScreenLayout.h"

#include <cmath>

namespace sb {

ScreenLayout ScreenLayout::ForDrawable(int width, int height) {
    ScreenLayout layout;
    if (width <= 0 || height <= 0) {
        return layout;  // a minimised window: keep the default until it has a size again
    }
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // 2400 by 1080 gives width 1600 and scale 1.5 with no bars. 1024 by 768 would give 960, is
    // raised to 1280, and gets scale 0.8 and bars 96 high.
    float logicalWidth = Clamp(kLogicalHeight * w / h, kMinWidth, kMaxWidth);
    layout.drawableSize = {w, h};
    layout.logicalSize = {logicalWidth, kLogicalHeight};
    layout.scale = std::fmin(w / logicalWidth, h / kLogicalHeight);
    layout.origin = {(w - logicalWidth * layout.scale) * 0.5f,
                     (h - kLogicalHeight * layout.scale) * 0.5f};
    return layout;
}

bool ScreenLayout::Letterboxed() const {
    return origin.x > 0.5f || origin.y > 0.5f;
}

}  // namespace sb
