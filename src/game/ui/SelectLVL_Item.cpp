/*
 * Decides whether one level button is open and loads its scene on a click. SelectLVL_Menu calls
 * UpdateItem on the items of the page it shows, and the label colour, lock and button then follow
 * Unlocked.
 */
#include "game/ui/SelectLVL_Item.h"

#include "game/data/DataManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/SelectLVL_Menu.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void SelectLVL_Item::Read(sb::Fields& f) {
    f.Get("index", index);
    f.GetRef("lvlText", lvlText);
    f.GetRef("lvlLock", lvlLock);
    f.GetRef("button", button);
    f.GetName("sceneName", sb::NameKind::Scene, sceneName);
}

void SelectLVL_Item::Awake() {
    WireClick(button, [this] { PlayLVL(); });
}

bool SelectLVL_Item::Unlocked() const {
    // The page is the menu's current one, so the answer holds for items on that page: index 2 on
    // page 1 needs a maxLVL of at least 2 + 5 * 1 = 7.
    const int page = SelectLVL_Menu::instance ? SelectLVL_Menu::instance->Page() : 0;
    return DataManager::data.maxLVL >=
           static_cast<float>(index + SelectLVL_Menu::kLevelsPerPage * page);
}

void SelectLVL_Item::UpdateItem() {
    const bool unlocked = Unlocked();
    if (lvlText && SelectLVL_Menu::instance) {
        const std::vector<sb::Color>& colours = SelectLVL_Menu::instance->textColor;
        const size_t entry = unlocked ? 0 : 1;
        if (entry < colours.size()) {
            lvlText->color = colours[entry];
        }
    }
    if (button) {
        // PlayLVL does not ask Unlocked, so this flag is what holds a locked level back.
        button->interactable = unlocked;
    }
    Show(lvlLock, !unlocked);
    SetLabel(lvlText, sceneName);
}

void SelectLVL_Item::PlayLVL() {
    DataManager::data.prewSceneName = world().SceneName();
    DataManager::SaveData();
    world().LoadScene(sceneName);
}
