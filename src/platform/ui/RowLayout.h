#pragma once

#include "platform/ui/Widget.h"

namespace sb {

// A row that places its shown children side by side, `spacing` pixels apart, the whole row
// centred in its own rectangle: when one of them is hidden the others close up around the
// middle, so a screen stays balanced whatever its popups do. The row sets each child widget's
// anchor, pivot and horizontal offset; the child keeps its size and vertical offset.
// Authored fields: the Widget's, plus "spacing".
class RowLayout : public Widget {
public:
    const char* TypeName() const override { return "RowLayout"; }
    void Read(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    // Places the children now (the row does it itself after every frame's updates).
    void Arrange();

    float spacing = 0.0f;
};

}  // namespace sb
