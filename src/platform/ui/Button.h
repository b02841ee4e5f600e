#pragma once

#include <functional>
#include <string>

#include "platform/ui/Widget.h"

namespace sb {

// A pressable screen widget. Press and release are separate so a button can be held (run);
// a click is a release over the button. Its touch target is larger than what is drawn by
// `touchMargin` pixels on every side. A button that is not interactable ignores presses but
// still takes the release of a press it already had.
// Authored fields: the Widget's, plus "interactable", "touchMargin", "sprite", "color",
// "cornerRadius". It is drawn with its sprite (or as a plain shape of its colour), darker and
// a little smaller while pressed, greyed out while not interactable.
class Button : public Widget {
public:
    const char* TypeName() const override { return "Button"; }
    void Read(Fields& fields) override;
    void OnDisable() override;

    bool HitTest(Vec2 screenPoint) const;
    // Text of the first Text widget among the button's own children, or "".
    std::string LabelText() const;

    bool Press();  // false when ignored (not interactable, inactive)
    void Release(bool inside);

    bool interactable = true;
    float touchMargin = 16.0f;
    std::string sprite;  // picture drawn for the button, "group/name#frame"
    Color color;
    float cornerRadius = 0.0f;
    bool pressed = false;

    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::function<void()> onClick;
};

}  // namespace sb
