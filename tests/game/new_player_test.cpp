// A new player's first minutes, by touch alone, on the narrowest and the widest phone screens:
// every step is a finger on the middle of a button as it is drawn.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "app/Bot.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"

namespace {

TEST(NewPlayer, FromTheMenuThroughTheFirstLevelToTheNextByTouch) {
    for (int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        ScreenScene s("ru", "", width);
        s.Open("Menu");
        ASSERT_TRUE(s.Touch("Играть"));
        ASSERT_EQ(s.world().SceneName(), "LVL 1-1");
        s.Run(2);
        ASSERT_TRUE(s.Shown("StoryPopup"));
        // The first page turns with a touch anywhere; skip ends the story.
        ASSERT_TRUE(s.Touch("StoryNext"));
        EXPECT_TRUE(s.Shown("StoryPopup"));
        ASSERT_TRUE(s.Touch("Пропустить"));
        EXPECT_FALSE(s.Shown("StoryPopup"));
        EXPECT_TRUE(MainManager::isInput);

        s.RunSeconds(1.0f);  // the level fades in; the rewarded video has loaded meanwhile
        // The hero falls into a pit; the revive popup offers a video, and the player says no:
        // with no checkpoint reached the level starts again, without the story this time.
        PlayerController::instance->FallDeath();
        s.RunSeconds(1.2f);
        ASSERT_TRUE(s.Shown("RevivePopup"));
        ASSERT_TRUE(s.Touch("Нет, спасибо"));
        s.Run(2);
        EXPECT_EQ(s.world().SceneName(), "LVL 1-1");
        EXPECT_FALSE(s.Shown("StoryPopup"));
        // Then the level is played to its exit, by the built-in player's fingers on the
        // buttons: every gap, wall, platform, trap and enemy of it is within a new player's
        // reach.
        sb::Bot bot(s.world());
        for (int frame = 0; frame < 60 * 240 && bot.outcome() == sb::Bot::Outcome::playing;
             ++frame) {
            bot.Think();
            s.Run();
        }
        ASSERT_EQ(s.world().SceneName(), "Menu_finishLVL");
        EXPECT_GT(DataManager::data.currKills, 0.0f);
        EXPECT_GT(DataManager::data.currSouls, 0.0f);
        s.Run(2);
        ASSERT_TRUE(s.Shown("RatePopup"));
        ASSERT_TRUE(s.Touch("RateClose"));
        EXPECT_FALSE(s.Shown("RatePopup"));

        ASSERT_TRUE(s.Touch("Улучшить"));
        ASSERT_TRUE(s.Shown("UpgradePopup"));
        const float souls = DataManager::data.souls;
        ASSERT_TRUE(s.Touch("Buy_hp"));
        EXPECT_EQ(DataManager::data.lvl_hp, 1);
        EXPECT_FLOAT_EQ(DataManager::data.souls, souls - DataManager::setting.price_hp[0]);
        ASSERT_TRUE(s.Touch("ShopClose"));
        EXPECT_FALSE(s.Shown("UpgradePopup"));

        ASSERT_TRUE(s.Touch("Далее"));
        EXPECT_EQ(s.world().SceneName(), "LVL 1-2");
        EXPECT_EQ(DataManager::data.lvl_hp, 1);
        EXPECT_FLOAT_EQ(DataManager::data.maxLVL, 1.0f);
    }
}

TEST(NewPlayer, TheLevelSelectAndSettingsWorkByTouch) {
    ScreenScene s("ru", "", 1600);
    s.OpenWith("Menu", [](Data& d) { d.maxLVL = 7; });
    ASSERT_TRUE(s.Touch("Настройки"));
    ASSERT_TRUE(s.Touch("Русский"));
    EXPECT_EQ(DataManager::data.lang, "English");
    ASSERT_TRUE(s.Touch("SettingsClose"));
    ASSERT_TRUE(s.Touch("Levels"));
    ASSERT_EQ(s.world().SceneName(), "Menu_selectLVL");
    s.Run(2);
    ASSERT_TRUE(s.Touch("ScrollRight"));
    EXPECT_EQ(DataManager::data.currSelectLVL_screen, 1);
    ASSERT_TRUE(s.Touch("LVL 2-3"));
    EXPECT_EQ(s.world().SceneName(), "LVL 2-3");
}

}  // namespace
