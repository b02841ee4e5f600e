/*
 * Drives the popup over a paused level and the ways out of it. Read takes the references from the
 * scene data, Awake ties each button to its method, and OnEnable relabels the popup when it is
 * shown. Continue, SelectLVL and ToMenu each set the clock back to normal speed, while Setting
 * leaves it alone, so the level stays paused under the settings. The static instance lets
 * SettingMenu relabel this popup after a language switch.
 */
#include "game/ui/PauseMenu.h"

#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/level/MainManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/SettingMenu.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

PauseMenu* PauseMenu::instance = nullptr;

void PauseMenu::Read(sb::Fields& f) {
    f.GetRef("SettingPopup", SettingPopup);
    f.GetRef("continueText", continueText);
    f.GetRef("settingText", settingText);
    f.GetRef("selectLVL_Text", selectLVL_Text);
    f.GetRef("toMenuText", toMenuText);
    f.GetRef("continueButton", continueButton);
    f.GetRef("settingButton", settingButton);
    f.GetRef("selectLVLButton", selectLVLButton);
    f.GetRef("toMenuButton", toMenuButton);
}

void PauseMenu::Awake() {
    instance = this;
    WireClick(continueButton, [this] { Continue(); });
    WireClick(settingButton, [this] { Setting(); });
    WireClick(selectLVLButton, [this] { SelectLVL(); });
    WireClick(toMenuButton, [this] { ToMenu(); });
}

void PauseMenu::OnEnable() {
    // Shown by the HUD: the labels are those of the current language whoever opened it.
    UpdatePopup();
}

void PauseMenu::OnDestroy() {
    // Another popup may have registered since, and its pointer must survive the end of this one.
    if (instance == this) {
        instance = nullptr;
    }
}

void PauseMenu::UpdatePopup() {
    SetLabel(continueText, LangManager::contin);
    SetLabel(settingText, LangManager::setting);
    SetLabel(selectLVL_Text, LangManager::select_lvl);
    SetLabel(toMenuText, LangManager::to_menu);
}

void PauseMenu::Continue() {
    // The pause only closed the gate; a hero that died or froze before or under it stays
    // without input until its revive or thaw opens the gate.
    MainManager::isInput = MainManager::InputAllowed();
    world().clock.timeScale = 1.0f;
    gameObject()->SetActive(false);
}

void PauseMenu::Setting() {
    Show(SettingPopup, true);
    gameObject()->SetActive(false);
    if (SettingMenu* settings =
            SettingPopup ? SettingPopup->GetComponent<SettingMenu>() : nullptr) {
        settings->UpdatePopup();
    }
}

void PauseMenu::SelectLVL() {
    // The pause has to end here, before the load, since no Continue follows.
    world().clock.timeScale = 1.0f;
    DataManager::data.prewSceneName = world().SceneName();
    DataManager::SaveData();
    world().LoadScene("Menu_selectLVL");
}

void PauseMenu::ToMenu() {
    world().clock.timeScale = 1.0f;
    // Unlike SelectLVL, this way out leaves prewSceneName and the save record untouched, and picks
    // the scene by index instead of by name.
    world().LoadScene(0);
}
