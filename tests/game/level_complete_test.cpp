// The level complete screen: the results of the attempt, when it asks for a rating, and the
// store pages it opens.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "game/ui/FinishLVL_Menu.h"
#include "platform/ui/Widget.h"

namespace {

// The lambda sets the attempt's numbers in the saved data before the screen opens, since the
// screen takes its texts from there. The counters show a leading "x", so 7 souls read "x7".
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

// A rating is asked for only when three conditions meet: the level is 1, 6 or 12, fewer than three
// showings came before, and the player has not rated. The refused cases each break just one of
// them.
TEST(LevelComplete, AsksForARatingAfterLevelsOneSixAndTwelveAtMostThreeTimes) {
    struct Case {
        int level;
        int shownBefore;
        bool rated;
        bool asks;
    };
    // The limit lies between two of the rows: at level 12 with two earlier showings the popup
    // appears and the count becomes 3, and with three it stays away.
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
    // Opening a page is seen through the log, so the capture has to start before the tap. The
    // count of 1 also rules out a page opened twice.
    sb::Log::StartCapture();
    s.TapText("Оценить");
    EXPECT_EQ(sb::Log::Count("open url " + screen->StorePage(screen->applicationId)), 1);
    EXPECT_TRUE(sb::Log::Contains(
        "open url https://play.google.com/store/apps/details?id=com.soulblink.game"));
    sb::Log::StopCapture();
    EXPECT_FALSE(s.Shown("RatePopup"));

    // Level 6 with one earlier showing would ask again by level and count, so only the rated flag
    // can keep the popup closed here.
    s.OpenWith("Menu_finishLVL", [](Data& d) { d.currCompletedLVL = 6; });
    EXPECT_TRUE(DataManager::data.rated);
    EXPECT_EQ(DataManager::data.rateShowCount, 1);
    EXPECT_FALSE(s.Shown("RatePopup"));
}

// The id is given a space and an ampersand on purpose. They must arrive as %20 and %26, because a
// bare ampersand would end the id parameter and cut the name short.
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
    // The card is closed by its own button, apart from the tap that opens the page.
    s.Tap("FullGameClose");
    EXPECT_FALSE(s.Shown("FullGamePopup"));
}

// The name must belong to an object that has a Widget, as both lookups are used directly.
sb::ScreenRect RectOf(ScreenScene& s, const std::string& name) {
    return s.Object(name)->GetComponent<sb::Widget>()->Rect();
}

// The rectangle's x is its left edge, so a frame at x 500 with a width of 280 has its centre at
// 640, the middle of a screen 1280 wide.
float CentreX(ScreenScene& s, const std::string& name) {
    const sb::ScreenRect r = RectOf(s, name);
    return r.x + r.w / 2;
}

// One request at a time: a visit that asks for a rating shows no full-edition card, neither
// under the rating nor after it; whatever is left closes up around the middle of the screen,
// and Next stands out as the way on.
TEST(LevelComplete, TheRatingAndTheFullEditionCardNeverStackAndTheRestStaysBalanced) {
    // Two widths move the expected middle from 640 to 800, so a layout with fixed positions would
    // fail one of them.
    for (int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        ScreenScene s("en", "", width);
        s.OpenWith("Menu_finishLVL", [](Data& d) { d.currCompletedLVL = 1; });
        ASSERT_TRUE(s.Shown("RatePopup"));
        EXPECT_FALSE(s.Shown("FullGamePopup"));
        ASSERT_TRUE(s.Touch("RateClose"));
        // Level 1 asks for a rating, and closing that popup must not let the card take its place
        // in the same visit.
        EXPECT_FALSE(s.Shown("FullGamePopup"));
        EXPECT_NEAR(CentreX(s, "ResultsFrame"), width / 2.0f, 1.0f);

        s.OpenWith("Menu_finishLVL", [](Data& d) { d.currCompletedLVL = 2; });  // no rating asked
        ASSERT_TRUE(s.Shown("FullGamePopup"));
        const sb::ScreenRect results = RectOf(s, "ResultsFrame");
        const sb::ScreenRect card = RectOf(s, "FullGamePopup");
        EXPECT_LT(results.x + results.w, card.x);
        // With both shown, the pair is centred as one block, from the left edge of the results to
        // the right edge of the card: edges at 200 and 1080 give 640.
        EXPECT_NEAR((results.x + card.x + card.w) / 2, width / 2.0f, 1.0f);
        ASSERT_TRUE(s.Touch("FullGameClose"));
        // The frame's rectangle is read afresh, because closing the card moves the frame and the
        // copy in results keeps the old place.
        EXPECT_NEAR(CentreX(s, "ResultsFrame"), width / 2.0f, 1.0f);

        const sb::ScreenRect next = s.ButtonNamed("Next")->Rect();
        for (const char* other : {"ToMenu", "Restart", "Upgrade"}) {
            const sb::ScreenRect r = s.ButtonNamed(other)->Rect();
            // Compares areas: Next must cover more than one and a half times the surface of each
            // other button, and the line below wants a different sprite as well.
            EXPECT_GT(next.w * next.h, 1.5f * r.w * r.h) << other;
            EXPECT_NE(s.ButtonNamed(other)->sprite, s.ButtonNamed("Next")->sprite) << other;
        }
    }
}

}  // namespace
