/*
 * Holds the press state of a button and runs its callbacks. Press starts a hold, Release ends it
 * and may click, and OnDisable ends a hold without a click.
 */
#include "platform/ui/Button.h"

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace sb {

void Button::Read(Fields& fields) {
    Widget::Read(fields);
    fields.Get("interactable", interactable);
    fields.Get("touchMargin", touchMargin);
    fields.GetName("sprite", NameKind::Sprite, sprite);
    fields.Get("color", color);
    fields.Get("cornerRadius", cornerRadius);
}

void Button::OnDisable() {
    // A hidden button cannot keep a finger: let go so a held run does not stick.
    if (pressed) {
        Release(false);
    }
}

bool Button::HitTest(Vec2 p) const {
    ScreenRect r = Rect();
    // With the default margin of 16, a 100 by 40 button takes touches over 132 by 72.
    ScreenRect target{r.x - touchMargin, r.y - touchMargin, r.w + 2 * touchMargin,
                      r.h + 2 * touchMargin};
    return target.Contains(p);
}

std::string Button::LabelText() const {
    for (int i = 0; i < gameObject()->ChildCount(); ++i) {
        GameObject* child = gameObject()->Child(i);
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (const Text* t = child->GetComponent<Text>()) {
            return t->text;
        }
    }
    if (const Text* t = gameObject()->GetComponent<Text>()) {
        return t->text;
    }
    return "";
}

bool Button::Press() {
    if (!interactable || !IsActiveAndEnabled()) {
        return false;
    }
    // Set before onPress, so a callback that hides the button can still let go through OnDisable.
    pressed = true;
    if (onPress) {
        onPress();
    }
    return true;
}

void Button::Release(bool inside) {
    if (!pressed) {
        return;
    }
    // Cleared before the callbacks, so hiding the button inside one does not release it twice.
    pressed = false;
    if (onRelease) {
        onRelease();
    }
    // Checked after onRelease, which may itself have disabled the button; then there is no click.
    if (inside && interactable && IsActiveAndEnabled() && onClick) {
        onClick();
    }
}

}  // namespace sb
