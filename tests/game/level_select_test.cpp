// The level select: which levels a record unlocks, paging, and the page it reopens on.
#include <gtest/gtest.h>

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
                                        "LVL 1-4:locked", "BOSS 1:locked"}));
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
        {4, 0, {"LVL 1-1:open", "LVL 1-2:open", "LVL 1-3:open", "LVL 1-4:open", "BOSS 1:open"}},
        {4,
         1,
         {"LVL 2-1:locked", "LVL 2-2:locked", "LVL 2-3:locked", "LVL 2-4:locked", "BOSS 2:locked"}},
        {6,
         1,
         {"LVL 2-1:open", "LVL 2-2:open", "LVL 2-3:locked", "LVL 2-4:locked", "BOSS 2:locked"}},
        {28, 5, {"LVL 6-1:open", "LVL 6-2:open", "LVL 6-3:open", "LVL 6-4:open", "BOSS 6:locked"}},
        {30, 5, {"LVL 6-1:open", "LVL 6-2:open", "LVL 6-3:open", "LVL 6-4:open", "BOSS 6:open"}},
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
    for (int page = 1; page <= 5; ++page) {
        s.Tap("ScrollRight");
        EXPECT_EQ(DataManager::data.currSelectLVL_screen, page);
    }
    EXPECT_FALSE(s.Tappable("ScrollRight"));
    EXPECT_TRUE(s.Tappable("ScrollLeft"));
    EXPECT_EQ(ShownItems(s).back(), "BOSS 6:open");
    s.Tap("ScrollRight");  // greyed out: nothing happens
    EXPECT_EQ(DataManager::data.currSelectLVL_screen, 5);
    s.Tap("ScrollLeft");
    EXPECT_EQ(ShownItems(s).front(), "LVL 5-1:open");

    // Leave to the menu and come back: page 3 again, read from the file.
    s.TapText("В меню");
    ASSERT_EQ(s.world().SceneName(), "Menu");
    s.Run(2);
    s.TapText("Уровни");
    ASSERT_EQ(s.world().SceneName(), "Menu_selectLVL");
    s.Run(2);
    EXPECT_EQ(DataManager::data.currSelectLVL_screen, 4);
    EXPECT_EQ(ShownItems(s).front(), "LVL 5-1:open");
    s.TapText("BOSS 5");
    EXPECT_EQ(s.world().SceneName(), "BOSS 5");
}

// Each world has a page of its own, its four levels and its boss, under its own background:
// no page mixes two worlds, and the last world's page ends on the last boss.
TEST(LevelSelect, EachWorldHasItsOwnPageAndBackground) {
    ScreenScene s;
    s.OpenWith("Menu_selectLVL", [](Data& d) { d.maxLVL = 30; });
    for (int page = 0; page <= 5; ++page) {
        SCOPED_TRACE(page);
        const std::string w = std::to_string(page + 1);
        EXPECT_EQ(ShownItems(s),
                  (std::vector<std::string>{"LVL " + w + "-1:open", "LVL " + w + "-2:open",
                                            "LVL " + w + "-3:open", "LVL " + w + "-4:open",
                                            "BOSS " + w + ":open"}));
        EXPECT_EQ(SelectLVL_Menu::instance->background->sprite, "bg/world" + w + "_far");
        EXPECT_EQ(s.Tappable("ScrollRight"), page < 5);
        s.Tap("ScrollRight");
    }
}

}  // namespace
