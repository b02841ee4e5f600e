/*
 * Lays out the active child widgets in a centred row, measuring them all first and then placing
 * them from left to right, at Start and again in every LateUpdate.
 */
#include "platform/ui/RowLayout.h"

#include <vector>

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace sb {

void RowLayout::Read(Fields& fields) {
    Widget::Read(fields);
    fields.Get("spacing", spacing);
}

void RowLayout::Start() {
    Arrange();
}

void RowLayout::LateUpdate() {
    Arrange();
}

void RowLayout::Arrange() {
    std::vector<Widget*> shown;
    float total = 0.0f;
    for (int i = 0; i < gameObject()->ChildCount(); ++i) {
        GameObject* child = gameObject()->Child(i);
        Widget* widget = child->ActiveSelf() ? child->GetComponent<Widget>() : nullptr;
        if (widget) {
            total += widget->size.x * child->LocalScale().x + (shown.empty() ? 0.0f : spacing);
            shown.push_back(widget);
        }
    }
    // Widths 100 and 60 with spacing 20 total 180; in a row 300 wide they start at 60 and 180. A
    // row too wide starts below zero and sticks out equally on both sides.
    float x = (size.x - total) * 0.5f;
    for (Widget* widget : shown) {
        widget->anchor = {0.0f, widget->anchor.y};
        widget->pivot = {0.0f, widget->pivot.y};
        widget->offset.x = x;
        x += widget->size.x * widget->gameObject()->LocalScale().x + spacing;
    }
}

}  // namespace sb
