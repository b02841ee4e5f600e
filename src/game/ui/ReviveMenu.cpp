#include "game/ui/ReviveMenu.h"

#include "game/ads/AdmobManager.h"
#include "game/data/LangManager.h"
#include "game/level/MainManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/UI_Manager.h"
#include "platform/content/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ReviveMenu* ReviveMenu::instance = nullptr;

void ReviveMenu::Read(sb::Fields& f) {
    f.GetRef("panelText", panelText);
    f.GetRef("yesText", yesText);
    f.GetRef("noText", noText);
    f.GetRef("yesButton", yesButton);
    f.GetRef("noButton", noButton);
}

void ReviveMenu::Awake() {
    instance = this;
    WireClick(yesButton, [this] { ReviveYes(); });
    WireClick(noButton, [this] { ReviveNo(); });
}

void ReviveMenu::OnEnable() {
    // Shown by the HUD: the labels are those of the current language whoever opened it.
    UpdatePopup();
}

void ReviveMenu::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ReviveMenu::UpdatePopup() {
    SetLabel(panelText, LangManager::revive_text);
    SetLabel(yesText, LangManager::revive_yes);
    SetLabel(noText, LangManager::revive_no);
}

void ReviveMenu::ReviveYes() {
    // The popup stays: the granted reward hides it, and without a video nothing else happens.
    if (AdmobManager::instance) {
        AdmobManager::instance->ShowRewarded("revive");
    }
}

void ReviveMenu::ReviveNo() {
    if (MainManager::instance) {
        MainManager::instance->ReviveOnCheckPoint();
    }
    if (UI_Manager::instance) {
        UI_Manager::instance->ShowRevivePopup(false);
    }
}
