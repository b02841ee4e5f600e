/*
 * Pages through the level buttons, with the page number kept in DataManager::data. Redraws go
 * through UpdatePopup, which takes the page from Page, sets the scroll buttons and background,
 * updates the items of that page and shows it alone. ScrollLeft and ScrollRight write the new
 * number, save it and redraw. The items read the page back through instance, so instance must be
 * set before UpdatePopup runs.
 */
#include "game/ui/SelectLVL_Menu.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/SelectLVL_Item.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SelectLVL_Menu* SelectLVL_Menu::instance = nullptr;

namespace {

// Writes out only when the whole list is good, so a missing or wrong entry leaves the colours the
// caller had. A colour of three numbers gets alpha 1: [1, 0, 0] is read as 1, 0, 0, 1.
bool ReadColours(sb::Fields& f, const char* key, std::vector<sb::Color>& out) {
    const nlohmann::json* list = f.Raw(key);
    if (!list) {
        return false;
    }
    std::vector<sb::Color> colours;
    bool ok = list->is_array() && list->size() == 2;
    for (size_t i = 0; ok && i < list->size(); ++i) {
        const nlohmann::json& c = (*list)[i];
        ok = c.is_array() && (c.size() == 3 || c.size() == 4) &&
             std::all_of(c.begin(), c.end(), [](const nlohmann::json& v) { return v.is_number(); });
        if (ok) {
            colours.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                               c.size() == 4 ? c[3].get<float>() : 1.0f});
        }
    }
    if (!ok) {
        f.ErrorAt(f.Place(key), "expected two colours [r, g, b, a]: unlocked, locked");
        return false;
    }
    out = colours;
    return true;
}

}  // namespace

void SelectLVL_Menu::Read(sb::Fields& f) {
    f.GetRef("scrollRight", scrollRight);
    f.GetRef("scrollLeft", scrollLeft);
    f.GetRef("background", background);
    f.GetNames("backSprite", sb::NameKind::Sprite, backSprite);
    f.GetRefs("Round", Round);
    f.GetRef("toMenuText", toMenuText);
    ReadColours(f, "textColor", textColor);
    f.GetRef("toMenuButton", toMenuButton);
}

void SelectLVL_Menu::Awake() {
    WireClick(scrollRight, [this] { ScrollRight(); });
    WireClick(scrollLeft, [this] { ScrollLeft(); });
    WireClick(toMenuButton, [this] { ToMenu(); });
}

void SelectLVL_Menu::OnEnable() {
    instance = this;
    UpdatePopup();
}

void SelectLVL_Menu::Start() {
    // When this is the first scene of the run, the texts arrive with the language manager's
    // first frame, after the screen was first drawn up.
    UpdatePopup();
}

void SelectLVL_Menu::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

// LastPage is -1 with no pages, and std::clamp needs an upper bound no lower than its lower one,
// hence the max with 0. With three pages a stored 7 gives 2 and a stored -1 gives 0.
int SelectLVL_Menu::Page() const {
    // A page outside the authored ones (a damaged record) opens the nearest one.
    return std::clamp(DataManager::data.currSelectLVL_screen, 0, std::max(0, LastPage()));
}

void SelectLVL_Menu::UpdatePopup() {
    const int s = Page();
    if (scrollLeft) {
        scrollLeft->interactable = s > 0;
    }
    if (scrollRight) {
        scrollRight->interactable = s < LastPage();
    }
    if (background && s < static_cast<int>(backSprite.size())) {
        background->sprite = backSprite[static_cast<size_t>(s)];
    }
    if (s < static_cast<int>(Round.size()) && Round[static_cast<size_t>(s)]) {
        sb::GameObject* page = Round[static_cast<size_t>(s)];
        for (int i = 0; i < page->ChildCount(); ++i) {
            if (SelectLVL_Item* item = page->Child(i)->GetComponent<SelectLVL_Item>()) {
                item->UpdateItem();
            }
        }
    }
    // The pages go off before the current one comes on, so turning a page leaves just that one
    // showing.
    for (sb::GameObject* page : Round) {
        Show(page, false);
    }
    if (s < static_cast<int>(Round.size())) {
        Show(Round[static_cast<size_t>(s)], true);
    }
    SetLabel(toMenuText, LangManager::to_menu);
}

void SelectLVL_Menu::ScrollRight() {
    if (Page() >= LastPage()) {
        return;
    }
    DataManager::data.currSelectLVL_screen = Page() + 1;
    DataManager::SaveData();
    UpdatePopup();
}

void SelectLVL_Menu::ScrollLeft() {
    if (Page() <= 0) {
        return;
    }
    // Steps from the page on screen, not from the raw record: a stored 7 with three pages shows
    // page 2, so this writes 1, not 6.
    DataManager::data.currSelectLVL_screen = Page() - 1;
    DataManager::SaveData();
    UpdatePopup();
}

void SelectLVL_Menu::ToMenu() {
    DataManager::data.prewSceneName = world().SceneName();
    DataManager::SaveData();
    world().LoadScene("Menu");
}
