/*
 * Runs the main menu: its buttons start a level, open the level selection or a popup, or quit.
 * Read binds the authored objects, Awake publishes the instance and wires the buttons, and Start
 * writes the labels. Progress comes from DataManager::data, which decides both the label of the
 * play button and the scene it loads. Popups are refreshed as they are opened, so they show the
 * current data.
 */
#include "game/ui/MainMenu.h"

#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/SettingMenu.h"
#include "game/ui/UpgradeMenu.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

MainMenu* MainMenu::instance = nullptr;

void MainMenu::Read(sb::Fields& f) {
    f.GetRef("menu", menu);
    f.GetRef("upgrade", upgrade);
    f.GetRef("setting", setting);
    f.GetRef("playButtonText", playButtonText);
    f.GetRef("selectButtonText", selectButtonText);
    f.GetRef("upgradeButtonText", upgradeButtonText);
    f.GetRef("settingButtonText", settingButtonText);
    f.GetRef("exitButtonText", exitButtonText);
    f.GetRef("playButton", playButton);
    f.GetRef("selectButton", selectButton);
    f.GetRef("upgradeButton", upgradeButton);
    f.GetRef("settingButton", settingButton);
    f.GetRef("exitButton", exitButton);
}

void MainMenu::Awake() {
    instance = this;
    WireClick(playButton, [this] { StartGame(); });
    WireClick(selectButton, [this] { SelectLVL(); });
    WireClick(upgradeButton, [this] { Upgrade(); });
    WireClick(settingButton, [this] { Setting(); });
    WireClick(exitButton, [this] { Exit(); });
}

// Clears the pointer only if it is still this menu's. If a newer menu's Awake ran before this one
// was destroyed, the newer one stays registered.
void MainMenu::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void MainMenu::Start() {
    UpdatePopup();
}

void MainMenu::Update() {
    sb::Input& input = world().input();
    if (input.GetKeyDown("G")) {
        UnlockAll();
    }
    if (input.GetKeyDown("T")) {
        world().LoadScene("Test");
    }
}

// A maxLVL of 0 means no level is completed yet, so the play button offers a start; any other
// value offers to continue.
void MainMenu::UpdatePopup() {
    SetLabel(playButtonText,
             DataManager::data.maxLVL != 0.0f ? LangManager::contin : LangManager::start);
    SetLabel(selectButtonText, LangManager::select_lvl);
    SetLabel(upgradeButtonText, LangManager::upgrade);
    SetLabel(settingButtonText, LangManager::setting);
    SetLabel(exitButtonText, LangManager::quit);
}

void MainMenu::StartGame() {
    // maxLVL is stored as a float and cut to a whole number for the scene index: 0 loads scene 1,
    // and 4 loads scene 5.
    world().LoadScene(static_cast<int>(DataManager::data.maxLVL) + 1);
}

void MainMenu::SelectLVL() {
    // The name must be taken before the load, while this scene is still the current one, and is
    // saved with the rest of the data.
    DataManager::data.prewSceneName = world().SceneName();
    DataManager::SaveData();
    world().LoadScene("Menu_selectLVL");
}

void MainMenu::Upgrade() {
    Show(upgrade, true);
    // Without an authored popup object the shop is looked up through its own instance, which may
    // be null as well; then nothing is refreshed.
    UpgradeMenu* shop = upgrade ? upgrade->GetComponent<UpgradeMenu>() : UpgradeMenu::instance;
    if (shop) {
        shop->UpdatePopup();
        shop->UpdateSoulText();
    }
}

// Unlike the shop, the settings replace the main panel, so that panel is hidden first.
void MainMenu::Setting() {
    Show(menu, false);
    Show(setting, true);
    if (SettingMenu* settings = setting ? setting->GetComponent<SettingMenu>() : nullptr) {
        settings->UpdatePopup();
    }
}

void MainMenu::Exit() {
    world().system().Quit();
}

// Sets fixed values instead of adding to them, so a larger soul count drops to 6595. The result is
// saved and replaces the player's progress.
void MainMenu::UnlockAll() {
    DataManager::data.souls = 6595.0f;
    DataManager::data.maxLVL = 30.0f;
    DataManager::SaveData();
}
