/*
 * Opens, refreshes and closes one alert about a failed save, holding game time at zero while it is
 * up. Show makes the object when there is none and passes the reason to Open, which writes the
 * labels, stops the clock and activates the object. Hide puts the clock back and is what the close
 * button runs. The stored timeScaleBefore_ counts only while froze_ is set.
 */
#include "game/ui/SaveAlert.h"

#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/ui/ScreenWiring.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

SaveAlert* SaveAlert::instance = nullptr;

void SaveAlert::Read(sb::Fields& f) {
    f.GetRef("titleText", titleText);
    f.GetRef("reasonText", reasonText);
    f.GetRef("retryText", retryText);
    f.GetRef("closeText", closeText);
    f.GetRef("retryButton", retryButton);
    f.GetRef("closeButton", closeButton);
}

void SaveAlert::Awake() {
    instance = this;
    WireClick(retryButton, [this] { Retry(); });
    WireClick(closeButton, [this] { Close(); });
}

void SaveAlert::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void SaveAlert::Show(sb::World& world, const std::string& reason) {
    if (!instance) {
        sb::GameObject* made = world.Instantiate("save_alert", {0.0f, 0.0f});
        // The new object's Awake sets instance, so it must have run by the time Instantiate
        // returns; otherwise the reason goes to the log and no alert opens.
        if (!made || !instance) {
            sb::Log::Once("save_alert.missing", "no save alert to show: " + reason);
            return;
        }
    }
    instance->Open(reason);
}

void SaveAlert::Hide() {
    if (!instance || !instance->gameObject()->ActiveSelf()) {
        return;
    }
    SaveAlert& alert = *instance;
    if (alert.froze_) {
        alert.world().clock.timeScale = alert.timeScaleBefore_;
        alert.froze_ = false;
    }
    alert.gameObject()->SetActive(false);
}

namespace {

// What the player can do about it, in the player's language, above the file and fault.
std::string Explained(const std::string& reason) {
    const std::string* hint = nullptr;
    switch (DataManager::Trouble()) {
        case SaveTrouble::noSpace:
            hint = &LangManager::save_no_space;
            break;
        case SaveTrouble::readOnly:
            hint = &LangManager::save_read_only;
            break;
        case SaveTrouble::unreadable:
            hint = &LangManager::save_unreadable;
            break;
        default:
            break;
    }
    // Without a hint, or with an empty one, the bare reason is shown.
    return hint && !hint->empty() ? *hint + "\n\n" + reason : reason;
}

}  // namespace

void SaveAlert::ShowTexts() {
    SetLabel(titleText, LangManager::save_failed);
    SetLabel(reasonText, Explained(reason_));
    SetLabel(retryText, LangManager::save_retry);
    SetLabel(closeText, LangManager::contin);
}

void SaveAlert::Open(const std::string& reason) {
    reason_ = reason;
    ShowTexts();
    // A second Open while the clock is held must not store the scale again: it would read 0, and
    // Hide would then put back 0 instead of, say, 1.
    if (!froze_) {
        timeScaleBefore_ = world().clock.timeScale;
        world().clock.timeScale = 0.0f;
        froze_ = true;
    }
    gameObject()->SetActive(true);
}

void SaveAlert::Retry() {
    // A save that goes through closes the alert (and finishes what the failure stopped).
    if (!DataManager::RetrySave()) {
        // The fault may differ from the one that opened the alert, so reason and hint are both
        // worked out afresh.
        reason_ = DataManager::SaveFault();
        ShowTexts();
    }
}

void SaveAlert::Close() {
    Hide();
}
