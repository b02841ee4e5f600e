// The way back: Escape on a desktop and the back key of an Android phone pause a level and
// close whatever popup is on top, one at a time.
#include <gtest/gtest.h>

#include <string>

#include "ScreenScene.h"
#include "game/level/MainManager.h"

namespace {

class BackKeyTest : public ::testing::TestWithParam<const char*> {
protected:
    void Back() { s.Key(GetParam()); }
    bool Paused() {
        return s.Shown("PausePopup") && s.world().clock.timeScale == 0.0f && !MainManager::isInput;
    }

    ScreenScene s{"en"};
};

TEST_P(BackKeyTest, PausesALevelAndClosesThePopupsOneAtATime) {
    s.Open("LVL 1-1");
    ASSERT_TRUE(s.Shown("StoryPopup"));
    Back();
    EXPECT_FALSE(s.Shown("StoryPopup")) << "the story is skipped";
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_FALSE(s.Shown("PausePopup"));
    s.RunSeconds(1.0f);

    Back();
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(s.Touch("PauseSettings"));
    ASSERT_TRUE(s.Shown("SettingPopup"));
    Back();
    EXPECT_FALSE(s.Shown("SettingPopup"));
    EXPECT_TRUE(Paused()) << "back from the settings to the pause, still paused";
    Back();
    EXPECT_FALSE(s.Shown("PausePopup"));
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_EQ(s.world().SceneName(), "LVL 1-1");

    // A full-screen ad lies over the level: the key leaves the game under it alone.
    s.RunSeconds(1.0f);  // an interstitial has loaded
    ASSERT_TRUE(s.world().ads().ShowInterstitial());
    Back();
    EXPECT_FALSE(s.Shown("PausePopup"));
}

TEST_P(BackKeyTest, ClosesTheMenusPopupsAndLeavesTheOtherScreensForTheMenu) {
    s.Open("Menu");
    ASSERT_TRUE(s.Touch("Upgrade"));
    ASSERT_TRUE(s.Shown("UpgradePopup"));
    Back();
    EXPECT_FALSE(s.Shown("UpgradePopup"));
    ASSERT_TRUE(s.Touch("Settings"));
    Back();
    EXPECT_FALSE(s.Shown("SettingPopup"));
    EXPECT_TRUE(s.Shown("MainPanel"));
    Back();
    EXPECT_EQ(s.world().SceneName(), "Menu") << "nothing to close on the main menu";

    s.Open("Menu_selectLVL");
    Back();
    s.Run();
    EXPECT_EQ(s.world().SceneName(), "Menu");

    s.OpenWith("Menu_finishLVL", [](Data& d) { d.currCompletedLVL = 1; });
    ASSERT_TRUE(s.Shown("RatePopup"));
    Back();
    EXPECT_FALSE(s.Shown("RatePopup"));
    EXPECT_EQ(s.world().SceneName(), "Menu_finishLVL");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, BackKeyTest, ::testing::Values("Escape", "AC Back"),
                         [](const auto& info) {
                             return std::string(info.param) == "Escape" ? "Escape" : "AndroidBack";
                         });

}  // namespace
