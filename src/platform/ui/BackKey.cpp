/*
 * Turns a back key press into a click on the topmost shown button that has a BackKey. Every
 * BackKey checks the keys in its own Update, but only the one that Topmost picks consumes them and
 * drives its button through Press and Release.
 */
#include "platform/ui/BackKey.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/AdsSdk.h"
#include "platform/ui/Button.h"

namespace sb {

void BackKey::Read(Fields& fields) {
    fields.GetRef("button", button_);
}

void BackKey::Awake() {
    if (!button_) {
        button_ = gameObject()->GetComponent<Button>();
    }
}

Button* BackKey::ShownButton() const {
    return button_ && button_->interactable && button_->IsActiveAndEnabled() ? button_ : nullptr;
}

// What comes later in the hierarchy is drawn over what comes before.
bool BackKey::Topmost() const {
    std::vector<BackKey*> all = world().FindComponents<BackKey>();
    // Searched from the end; entries without a shown button are passed over, so a hidden popup
    // does not block the screen under it.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->ShownButton()) {
            return *it == this;
        }
    }
    return false;
}

void BackKey::Update() {
    if (world().ads().Showing()) {
        return;  // a full-screen ad lies over everything; it has its own close button
    }
    Input& input = world().input();
    bool pressed = false;
    for (const char* key : kKeys) {
        pressed = pressed || input.GetKeyDown(key);
    }
    if (!pressed || !Topmost()) {
        return;
    }
    bool taken = false;
    for (const char* key : kKeys) {
        // ConsumeKeyDown stands before the "or" so that it runs for all the keys, even after one
        // was taken.
        taken = input.ConsumeKeyDown(key) || taken;
    }
    Button* button = ShownButton();
    if (taken && button && button->Press()) {
        button->Release(true);
    }
}

}  // namespace sb
