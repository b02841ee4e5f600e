// The moves between scenes, made through the buttons a player taps, and what each move writes
// to the save file.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "game/level/MainManager.h"
#include "game/level/StoryManager.h"
#include "game/ui/MainMenu.h"
#include "game/ui/PauseMenu.h"

namespace {

// One row of the table below. The record function edits the save data before the scene named by
// from opens, act does the tapping, and the last two fields are what must hold afterwards.
struct Move {
    const char* what;
    const char* from;
    std::function<void(Data&)> record;
    std::function<void(ScreenScene&)> act;
    const char* to;
    const char* prewSceneName;  // in the save file after the move
};

// Finds the button by object name, not by label. Play needs this after the developer unlock,
// because its label depends on progress.
void Press(ScreenScene& s, const char* name) {
    s.Tap(name);
}

// A level with its pause popup opened, as the HUD's pause button leaves it.
void OpenPause(ScreenScene& s) {
    s.Run();
    sb::GameObject* popup = s.Object("PausePopup");
    // A failed ASSERT returns from this helper only, not from the test that called it; here it
    // keeps a null popup from being used.
    ASSERT_NE(popup, nullptr);
    popup->SetActive(true);
    s.world().clock.timeScale = 0.0f;
    MainManager::isInput = false;
    ASSERT_NE(PauseMenu::instance, nullptr);
    PauseMenu::instance->UpdatePopup();
    s.Run();
}

TEST(SceneFlow, EveryMoveGoesWhereItShouldAndRecordsOnlyWhereItShould) {
    auto none = [](Data&) {};
    const Move moves[] = {
        {"play, fresh record", "Menu", none, [](ScreenScene& s) { s.TapText("Играть"); }, "LVL 1-1",
         ""},
        {"play after the third level", "Menu", [](Data& d) { d.maxLVL = 3; },
         [](ScreenScene& s) { s.TapText("Продолжить"); }, "LVL 1-4", ""},
        {"play after the developer unlock", "Menu", none,
         [](ScreenScene& s) {
             // The same button that leads a fresh record to LVL 1-1 must lead to the level select
             // once everything is unlocked.
             s.Key("G");
             Press(s, "Play");
         },
         "Menu_selectLVL", ""},
        {"select level", "Menu", none, [](ScreenScene& s) { s.TapText("Уровни"); },
         "Menu_selectLVL", "Menu"},
        {"developer key T", "Menu", none, [](ScreenScene& s) { s.Key("T"); }, "Test", ""},
        {"a level item", "Menu_selectLVL", none, [](ScreenScene& s) { s.TapText("LVL 1-1"); },
         "LVL 1-1", "Menu_selectLVL"},
        {"back from the level select", "Menu_selectLVL", none,
         [](ScreenScene& s) { s.TapText("В меню"); }, "Menu", "Menu_selectLVL"},
        {"pause, select level", "LVL 1-2", none,
         [](ScreenScene& s) {
             // The record starts empty, so the "LVL 1-2" expected afterwards can only have been
             // written by this move.
             OpenPause(s);
             s.TapText("Уровни");
         },
         "Menu_selectLVL", "LVL 1-2"},
        {"pause, to menu", "LVL 1-2", [](Data& d) { d.prewSceneName = "Menu"; },
         [](ScreenScene& s) {
             // The record was seeded with "Menu" and must still say so, which shows that leaving
             // for the menu does not write the level's name.
             OpenPause(s);
             s.TapText("В меню");
         },
         "Menu", "Menu"},
        {"level complete, next", "Menu_finishLVL",
         [](Data& d) {
             // The two values agree: a world counts five, four levels and a boss, so 7 completed
             // is all of world 1 plus LVL 2-1 and LVL 2-2. Next is therefore LVL 2-3.
             d.currCompletedLVL = 7;
             d.prewSceneName = "LVL 2-2";
         },
         [](ScreenScene& s) { s.TapText("Далее"); }, "LVL 2-3", "LVL 2-2"},
        {"level complete, restart", "Menu_finishLVL",
         [](Data& d) {
             // Same record as for Next, but Restart goes back to LVL 2-2, the scene held in
             // prewSceneName.
             d.currCompletedLVL = 7;
             d.prewSceneName = "LVL 2-2";
         },
         [](ScreenScene& s) { s.TapText("Заново"); }, "LVL 2-2", "LVL 2-2"},
        {"level complete, to menu", "Menu_finishLVL",
         [](Data& d) {
             d.currCompletedLVL = 7;
             d.prewSceneName = "LVL 2-2";
         },
         [](ScreenScene& s) { s.TapText("В меню"); }, "Menu", "LVL 2-2"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        // A new scene for each row keeps one move's record and clock out of the next.
        ScreenScene s;
        s.OpenWith(m.from, m.record);
        m.act(s);
        EXPECT_EQ(s.world().SceneName(), m.to);
        // The new scene's data manager has read the record back from the file.
        EXPECT_EQ(DataManager::data.prewSceneName, m.prewSceneName);
        // Matters most for the pause rows, which leave a level whose clock was stopped at 0.
        EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    }
}

TEST(SceneFlow, TheClosingStoryReturnsToTheMenuAfterItsLastPageOrOnSkip) {
    {
        ScreenScene s;
        s.Open("LastStory");
        ASSERT_NE(StoryManager::instance, nullptr);
        const int pages = static_cast<int>(StoryManager::instance->storyPage3.size());
        // With a single page the loop below would never run and paging would go untested.
        ASSERT_GT(pages, 1);
        EXPECT_TRUE(s.Shown("StoryPopup"));
        EXPECT_EQ(s.world().clock.timeScale, 0.0f);
        // With 3 pages, for example, the loop taps twice and stops on page 3, still in LastStory;
        // the tap after it is the one that leaves.
        for (int i = 1; i < pages; ++i) {
            s.Tap("StoryNext");  // the first page is up already; these reach the last one
        }
        EXPECT_EQ(s.world().SceneName(), "LastStory");
        s.Tap("StoryNext");
        EXPECT_EQ(s.world().SceneName(), "Menu");
        EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    }
    {
        // A fresh scene, so the skip is made from the first page.
        ScreenScene s;
        s.Open("LastStory");
        s.TapText("Пропустить");
        EXPECT_EQ(s.world().SceneName(), "Menu");
    }
}

TEST(MainMenu, LabelsFollowProgressAndTheDeveloperUnlockSavesAtOnce) {
    ScreenScene s;
    s.Open("Menu");
    EXPECT_EQ(s.LabelOf("Play"), "Играть");
    EXPECT_EQ(s.LabelOf("SelectLevel"), "Уровни");
    EXPECT_EQ(s.LabelOf("Upgrade"), "Улучшения");
    EXPECT_EQ(s.LabelOf("Settings"), "Настройки");
    EXPECT_EQ(s.LabelOf("Quit"), "Выход");

    s.Key("G");
    // Checked in memory first; the reopened menu then shows that the same values reached the file
    // without any further action.
    EXPECT_FLOAT_EQ(DataManager::data.souls, 6595.0f);
    // Reopening the menu reads the record from the file.
    s.Open("Menu");
    // 30 is the full count: six worlds of four levels and a boss. Progress above zero also turns
    // the Play label into "Продолжить".
    EXPECT_FLOAT_EQ(DataManager::data.maxLVL, 30.0f);
    EXPECT_FLOAT_EQ(DataManager::data.souls, 6595.0f);
    EXPECT_EQ(s.LabelOf("Play"), "Продолжить");

    s.TapText("Выход");
    EXPECT_TRUE(s.world().system().QuitRequested());
}

TEST(MainMenu, UpgradeAndSettingsOpenOverTheMenuAndCloseBackToIt) {
    ScreenScene s;
    s.Open("Menu");
    s.TapText("Улучшения");
    EXPECT_TRUE(s.Shown("UpgradePopup"));
    s.Tap("ShopClose");
    EXPECT_FALSE(s.Shown("UpgradePopup"));

    s.TapText("Настройки");
    EXPECT_TRUE(s.Shown("SettingPopup"));
    // The settings hide the main panel while they are open, so Play cannot be tapped behind them;
    // closing must bring it back.
    EXPECT_FALSE(s.Shown("MainPanel"));
    EXPECT_FALSE(s.Tappable("Play"));
    s.Tap("SettingsClose");
    EXPECT_FALSE(s.Shown("SettingPopup"));
    EXPECT_TRUE(s.Tappable("Play"));
}

}  // namespace
