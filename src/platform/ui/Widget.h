#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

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
// A widget marked `worldSpace` with no widget above it follows its object in the level instead
// (health bars over enemies, floating damage numbers): its anchor is the point of the screen
// where the main camera shows the object, and its children nest in it as usual.
// Authored fields: "anchor", "offset", "size", "pivot" (each [x, y]), "worldSpace".
class Widget : public Component {
public:
    void Read(Fields& fields) override;

    ScreenRect Rect() const;
    // True when this widget sits in a widget tree that follows an object in the level.
    bool InWorldSpace() const;

    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    bool worldSpace = false;

private:
    const Widget* ParentWidget() const;
};

}  // namespace sb
