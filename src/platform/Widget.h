#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace sb {

// A rectangle in logical screen pixels (origin top-left, y down).
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// Base of the screen widgets. A widget sits at `anchor` of its parent widget's rectangle (or
// of the screen when no ancestor is a widget: (0,0) top-left, (1,1) bottom-right), moved by
// `offset` logical pixels, with `size` and its own `pivot` (0..1). Anchoring to edges and
// corners keeps the HUD in place whatever the screen width is.
// Authored fields: "anchor", "offset", "size", "pivot" (each [x, y]).
class Widget : public Component {
public:
    void Read(Fields& fields) override;

    ScreenRect Rect() const;

    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace sb
