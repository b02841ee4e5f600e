/*
 * Places a widget on the logical screen by building on the rectangle of its nearest widget
 * ancestor, climbing to the root anew on each call, so a moved parent or camera shows in the next
 * result.
 */
#include "platform/ui/Widget.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace sb {

void Widget::Read(Fields& fields) {
    fields.Get("anchor", anchor);
    fields.Get("offset", offset);
    fields.Get("size", size);
    fields.Get("pivot", pivot);
    fields.Get("worldSpace", worldSpace);
}

const Widget* Widget::ParentWidget() const {
    for (GameObject* o = gameObject()->Parent(); o; o = o->Parent()) {
        if (const Widget* w = o->GetComponent<Widget>()) {
            return w;
        }
    }
    return nullptr;
}

bool Widget::InWorldSpace() const {
    const Widget* root = this;
    while (const Widget* up = root->ParentWidget()) {
        root = up;
    }
    return root->worldSpace;
}

ScreenRect Widget::Rect() const {
    ScreenRect parent{0.0f, 0.0f, world().screenSize.x, world().screenSize.y};
    if (const Widget* w = ParentWidget()) {
        parent = w->Rect();
    } else if (worldSpace) {
        // Without a main camera the widget lands a million pixels off to the upper left. The
        // parent rectangle has no size here, so `anchor` has no effect.
        const Camera* camera = Camera::Main(world());
        Vec2 at = camera ? camera->WorldToScreen(gameObject()->Position()) : Vec2{-1e6f, -1e6f};
        parent = ScreenRect{at.x, at.y, 0.0f, 0.0f};
    }
    // The object's own scale grows or shrinks the widget about its pivot (button punch, popups).
    Vec2 scale = gameObject()->LocalScale();
    // With size 100, scale 0.5 and pivot 0.5, an anchor point at 200 gives w = 50 and x = 175.
    float w = size.x * scale.x;
    float h = size.y * scale.y;
    float ax = parent.x + parent.w * anchor.x + offset.x;
    float ay = parent.y + parent.h * anchor.y + offset.y;
    return ScreenRect{ax - w * pivot.x, ay - h * pivot.y, w, h};
}

}  // namespace sb
