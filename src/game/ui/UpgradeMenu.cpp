/*
 * Keeps the shop popup in step with the save record. Showing it redraws the balance and the rows,
 * and a row that sells an upgrade calls the same two methods through the static instance.
 */
#include "game/ui/UpgradeMenu.h"

#include "game/ads/AdmobManager.h"
#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/UpgradeItem.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

UpgradeMenu* UpgradeMenu::instance = nullptr;

void UpgradeMenu::Read(sb::Fields& f) {
    f.GetRefs("item", itemObjects_);
    f.GetRef("SoulText", SoulText);
    f.GetRef("soulsButtonText", soulsButtonText);
    f.GetRef("soulsButton", soulsButton);
    f.GetRef("closeButton", closeButton);
}

void UpgradeMenu::Awake() {
    instance = this;
    // Content names the rows as objects; their components are looked up once here, and refreshes
    // use this list.
    item = ComponentsOf<UpgradeItem>(itemObjects_);
    WireClick(soulsButton, [this] { SoulsForVideo(); });
    WireClick(closeButton, [this] { Close(); });
}

void UpgradeMenu::OnEnable() {
    UpdateSoulText();
    UpdatePopup();
}

void UpgradeMenu::OnDestroy() {
    // Only the current instance clears the pointer, so a menu destroyed after another has taken
    // over leaves the newer one reachable.
    if (instance == this) {
        instance = nullptr;
    }
}

void UpgradeMenu::UpdatePopup() {
    for (UpgradeItem* row : item) {
        if (row) {
            row->UpdateItem();
        }
    }
    SetLabel(soulsButtonText, LangManager::upgrade_video);
}

void UpgradeMenu::UpdateSoulText() {
    SetLabel(SoulText, FormatNumber(DataManager::data.souls));
}

void UpgradeMenu::Close() {
    gameObject()->SetActive(false);
}

// Only asks for the video; the balance is not touched here.
void UpgradeMenu::SoulsForVideo() {
    if (AdmobManager::instance) {
        AdmobManager::instance->ShowRewarded("souls");
    }
}
