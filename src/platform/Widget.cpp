/*
 * Loads a widget's placement and works out its screen rectangle by recursion, starting from the
 * nearest ancestor widget's rectangle or, without one, the whole screen.
 */
#include "platform/Widget.h"

#include "platform/Fields.h"
#include "platform/World.h"

namespace sb {

void Widget::Read(Fields& fields) {
    fields.Get("anchor", anchor);
    fields.Get("offset", offset);
    fields.Get("size", size);
    fields.Get("pivot", pivot);
}

ScreenRect Widget::Rect() const {
    ScreenRect parent{0.0f, 0.0f, world().screenSize.x, world().screenSize.y};
    for (GameObject* o = gameObject()->Parent(); o; o = o->Parent()) {
        if (const Widget* w = o->GetComponent<Widget>()) {
            parent = w->Rect();
            break;
        }
    }
    // The object's own scale grows or shrinks the widget about its pivot (button punch, popups).
    Vec2 scale = gameObject()->localScale;
    float w = size.x * scale.x;
    float h = size.y * scale.y;
    // With a parent 200 wide at x 0, anchor 1, offset -10, width 100 and pivot 1, ax is 190 and
    // the left edge 90.
    float ax = parent.x + parent.w * anchor.x + offset.x;
    float ay = parent.y + parent.h * anchor.y + offset.y;
    return ScreenRect{ax - w * pivot.x, ay - h * pivot.y, w, h};
}

}  // namespace sb
