/*
 * Sets a click handler, a label or an active flag only when the target pointer is set; WireClick
 * replaces the button's earlier handler.
 */
#include "game/ui/ScreenWiring.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void WireClick(sb::Button* button, std::function<void()> action) {
    if (button) {
        button->onClick = std::move(action);
    }
}

void SetLabel(sb::Text* text, const std::string& value) {
    if (text) {
        text->text = value;
    }
}

void Show(sb::GameObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
