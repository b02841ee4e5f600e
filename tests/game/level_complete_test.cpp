// The level complete screen: the results of the attempt, when it asks for a rating, and the
// store pages it opens.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "game/ui/FinishLVL_Menu.h"

namespace {

TEST(LevelComplete, ShowsTheAttemptsResults) {
    ScreenScene s;
    s.OpenWith("Menu_finishLVL", [](Data& d) {
        d.currSouls = 7;
        d.currKills = 12;
        d.currCompletedLVL = 2;
    });
    FinishLVL_Menu* screen = s.Find<FinishLVL_Menu>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->soulCount->text, "x7");
    EXPECT_EQ(screen->killCount->text, "x12");
    EXPECT_EQ(screen->lvlCompleteText->text, "Уровень пройден!");
    EXPECT_EQ(s.LabelOf("Upgrade"), "Улучшить");
    s.TapText("Улучшить");
    EXPECT_TRUE(s.Shown("UpgradePopup"));
}

TEST(LevelComplete, AsksForARatingAfterLevelsOneSixAndTwelveAtMostThreeTimes) {
    struct Case {
        int level;
        int shownBefore;
        bool rated;
        bool asks;
    };
    const Case cases[] = {
        {1, 0, false, true}, {6, 2, false, true},  {12, 2, false, true}, {12, 3, false, false},
        {6, 0, true, false}, {2, 0, false, false}, {7, 0, false, false}, {30, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", shown " +
                     std::to_string(c.shownBefore) + (c.rated ? ", rated" : ""));
        ScreenScene s;
        s.OpenWith("Menu_finishLVL", [&c](Data& d) {
            d.currCompletedLVL = c.level;
            d.rateShowCount = c.shownBefore;
            d.rated = c.rated;
        });
        EXPECT_EQ(s.Shown("RatePopup"), c.asks);
        // The count of showings is saved when it changes; closing without rating keeps it.
        if (c.asks) {
            s.Tap("RateClose");
            EXPECT_FALSE(s.Shown("RatePopup"));
        }
        s.Open("Menu");
        EXPECT_EQ(DataManager::data.rateShowCount, c.shownBefore + (c.asks ? 1 : 0));
        EXPECT_EQ(DataManager::data.rated, c.rated);
    }
}

TEST(LevelComplete, RatingOpensTheGamesStorePageAndIsNeverAskedAgain) {
    ScreenScene s;
    s.OpenWith("Menu_finishLVL", [](Data& d) { d.currCompletedLVL = 1; });
    FinishLVL_Menu* screen = s.Find<FinishLVL_Menu>();
    ASSERT_TRUE(s.Shown("RatePopup"));
    sb::Log::StartCapture();
    s.TapText("Оценить");
    EXPECT_EQ(sb::Log::Count("open url " + screen->StorePage(screen->applicationId)), 1);
    EXPECT_TRUE(sb::Log::Contains(
        "open url https://play.google.com/store/apps/details?id=com.soulblink.game"));
    sb::Log::StopCapture();
    EXPECT_FALSE(s.Shown("RatePopup"));

    s.OpenWith("Menu_finishLVL", [](Data& d) { d.currCompletedLVL = 6; });
    EXPECT_TRUE(DataManager::data.rated);
    EXPECT_EQ(DataManager::data.rateShowCount, 1);
    EXPECT_FALSE(s.Shown("RatePopup"));
}

TEST(LevelComplete, TheFullEditionCardOpensItsPageWithTheIdEncodedAndCloses) {
    ScreenScene s;
    s.Open("Menu_finishLVL");
    FinishLVL_Menu* screen = s.Find<FinishLVL_Menu>();
    ASSERT_TRUE(s.Shown("FullGamePopup"));
    screen->fullGameId = "com.soulblink full&more";
    sb::Log::StartCapture();
    s.Tap("FullGame");
    EXPECT_TRUE(sb::Log::Contains(
        "open url https://play.google.com/store/apps/details?id=com.soulblink%20full%26more"));
    sb::Log::StopCapture();
    s.Tap("FullGameClose");
    EXPECT_FALSE(s.Shown("FullGamePopup"));
}

}  // namespace
