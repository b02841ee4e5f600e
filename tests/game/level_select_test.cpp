// The level select: which levels a record unlocks, paging, and the page it reopens on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ScreenScene.h"
#include "game/ui/SelectLVL_Item.h"
#include "game/ui/SelectLVL_Menu.h"
#include "platform/ui/Image.h"

namespace {

// The level items on the page shown, in page order, as "name:unlocked".
std::vector<std::string> ShownItems(ScreenScene& s) {
    std::vector<std::string> out;
    for (SelectLVL_Item* item : s.world().FindComponents<SelectLVL_Item>()) {
        const bool open = item->button->interactable;
        EXPECT_EQ(item->lvlLock->ActiveSelf(), !open) << item->sceneName;
        EXPECT_EQ(item->lvlText->text, item->sceneName);
        EXPECT_EQ(item->lvlText->color, SelectLVL_Menu::instance->textColor[open ? 0 : 1])
            << item->sceneName;
        out.push_back(item->sceneName + (open ? ":open" : ":locked"));
    }
    return out;
}

TEST(LevelSelect, AFreshRecordOpensTheFirstLevelOnly) {
    ScreenScene s;
    s.Open("Menu_selectLVL");
    EXPECT_EQ(ShownItems(s),
              (std::vector<std::string>{"LVL 1-1:open", "LVL 1-2:locked", "LVL 1-3:locked",
                                        "LVL 1-4:locked", "BOSS 1:locked", "LVL 2-1:locked"}));
    EXPECT_FALSE(s.Tappable("ScrollLeft"));
    EXPECT_TRUE(s.Tappable("ScrollRight"));
    EXPECT_EQ(s.LabelOf("ToMenu"), "В меню");
    // A locked level does not start.
    sb::Log::StartCapture();
    s.Tap("LVL 1-2");
    EXPECT_TRUE(sb::Log::Contains("not interactable"));
    sb::Log::StopCapture();
    EXPECT_EQ(s.world().SceneName(), "Menu_selectLVL");
}

TEST(LevelSelect, EachCompletedLevelOpensTheNext) {
    struct Case {
        float maxLVL;
        int page;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {5,
         0,
         {"LVL 1-1:open", "LVL 1-2:open", "LVL 1-3:open", "LVL 1-4:open", "BOSS 1:open",
          "LVL 2-1:open"}},
        {6,
         1,
         {"LVL 2-2:open", "LVL 2-3:locked", "LVL 2-4:locked", "BOSS 2:locked", "LVL 3-1:locked",
          "LVL 3-2:locked"}},
        {30,
         4,
         {"BOSS 5:open", "LVL 6-1:open", "LVL 6-2:open", "LVL 6-3:open", "LVL 6-4:open",
          "BOSS 6:open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLVL);
        ScreenScene s;
        s.OpenWith("Menu_selectLVL", [&c](Data& d) {
            d.maxLVL = c.maxLVL;
            d.currSelectLVL_screen = c.page;
        });
        EXPECT_EQ(ShownItems(s), c.items);
    }
}

TEST(LevelSelect, PagingStopsAtBothEndsAndTheLastPageShownIsRemembered) {
    ScreenScene s;
    s.OpenWith("Menu_selectLVL", [](Data& d) { d.maxLVL = 30; });
    for (int page = 1; page <= 4; ++page) {
        s.Tap("ScrollRight");
        EXPECT_EQ(DataManager::data.currSelectLVL_screen, page);
    }
    EXPECT_FALSE(s.Tappable("ScrollRight"));
    EXPECT_TRUE(s.Tappable("ScrollLeft"));
    EXPECT_EQ(ShownItems(s).back(), "BOSS 6:open");
    s.Tap("ScrollRight");  // greyed out: nothing happens
    EXPECT_EQ(DataManager::data.currSelectLVL_screen, 4);
    s.Tap("ScrollLeft");
    EXPECT_EQ(ShownItems(s).front(), "LVL 4-4:open");

    // Leave to the menu and come back: page 3 again, read from the file.
    s.TapText("В меню");
    ASSERT_EQ(s.world().SceneName(), "Menu");
    s.Run(2);
    s.TapText("Уровни");
    ASSERT_EQ(s.world().SceneName(), "Menu_selectLVL");
    s.Run(2);
    EXPECT_EQ(DataManager::data.currSelectLVL_screen, 3);
    EXPECT_EQ(ShownItems(s).front(), "LVL 4-4:open");
    s.TapText("BOSS 4");
    EXPECT_EQ(s.world().SceneName(), "BOSS 4");
}

// Each page shows the background of the world most of its levels belong to (the earlier one on
// a tie): the page of the frozen peaks does not look like the forest.
TEST(LevelSelect, EachPageShowsItsOwnWorldsBackground) {
    ScreenScene s;
    s.OpenWith("Menu_selectLVL", [](Data& d) { d.maxLVL = 30; });
    std::set<std::string> seen;
    for (int page = 0; page <= 4; ++page) {
        SCOPED_TRACE(page);
        std::map<int, int> levelsOfWorld;
        for (SelectLVL_Item* item : s.world().FindComponents<SelectLVL_Item>()) {
            ++levelsOfWorld[item->sceneName[item->sceneName.find_first_of("123456")] - '0'];
        }
        int world = 0;
        for (const auto& [w, count] : levelsOfWorld) {
            world = world == 0 || count > levelsOfWorld[world] ? w : world;
        }
        const std::string& shown = SelectLVL_Menu::instance->background->sprite;
        EXPECT_EQ(shown, "bg/world" + std::to_string(world) + "_far");
        EXPECT_TRUE(seen.insert(shown).second) << shown << " shows on two pages";
        s.Tap("ScrollRight");
    }
}

}  // namespace
