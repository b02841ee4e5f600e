// The HUD on the playground: the health number and bars, the reload indicators, the input gate
// with its exceptions, the developer restart key and the pause button.
#include <cmath>
#include <vector>

#include "game/HeroScene.h"
#include "game/data/DataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class HudTest : public HeroScene {
protected:
    // Each change of an indicator's fill while it reloads, with the time it happened.
    struct Change {
        float at;
        float fill;
    };
    std::vector<Change> WatchFill(const sb::Image* indicator, float seconds) {
        std::vector<Change> changes;
        float last = indicator->fill;
        const double start = world->clock.Time();
        const int frames = static_cast<int>(seconds / kDt);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (indicator->fill != last) {
                changes.push_back(
                    {static_cast<float>(world->clock.Time() - start), indicator->fill});
                last = indicator->fill;
            }
        }
        return changes;
    }
};

TEST_F(HudTest, HealthShowsAsAWholeNumberWithHalvesToTheEvenNeighbour) {
    struct Case {
        float health;
        const char* shown;
    };
    for (const Case& c :
         {Case{37.5f, "38"}, Case{36.5f, "36"}, Case{2.5f, "2"}, Case{100.0f, "100"}}) {
        Hud().UpdateHealthBar(c.health, 100.0f);
        EXPECT_EQ(Hud().healthText->text, c.shown) << c.health;
    }
}

// A hit of 62.5: the main bar drops at once, the trailing bar slides after it at 0.3 a second.
TEST_F(HudTest, TheTrailingBarSlidesToTheNewHealthWithinAboutTwoSeconds) {
    Hero().ChangeHealth(-62.5f);
    EXPECT_EQ(Hud().healthText->text, "38");
    EXPECT_FLOAT_EQ(Hud().healthBar->fill, 0.375f);
    EXPECT_GT(Hud().healthBarAnim->fill, 0.99f);  // its first step is already taken
    Seconds(1.0f);
    EXPECT_NEAR(Hud().healthBarAnim->fill, 0.7f, 0.02f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Hud().healthBarAnim->fill, 0.375f);
}

// A 2 s blink cooldown: 20 steps of 0.05 every 0.1 s, the first shown at once; a 10 s ultimate
// cooldown: 100 steps of 0.01.
TEST_F(HudTest, TheReloadIndicatorsFillStepwiseOverOneCooldown) {
    struct Case {
        const char* key;
        float* cooldown;
        float value;
        sb::Image* indicator;
        int steps;
    };
    const Case cases[] = {
        {"E", &DataManager::setting.value_blinkCD[0], 2.0f, Hud().blinkReload, 20},
        {"Q", &DataManager::setting.value_ultaCD[0], 10.0f, Hud().ultimateReload, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        *c.cooldown = c.value;
        ASSERT_EQ(c.indicator->fill, 1.0f);
        Key(c.key, true);
        Frames(1);
        Key(c.key, false);
        EXPECT_NEAR(c.indicator->fill, 1.0f / static_cast<float>(c.steps), 1e-5f);
        std::vector<Change> changes = WatchFill(c.indicator, c.value + 0.5f);
        // The last step may only round the fill up to exactly 1.
        if (!changes.empty() && changes.back().fill == 1.0f && changes.size() > 1 &&
            1.0f - changes[changes.size() - 2].fill < 1e-4f) {
            changes.pop_back();
        }
        ASSERT_EQ(static_cast<int>(changes.size()), c.steps - 1);
        const float step = c.value / static_cast<float>(c.steps);
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_NEAR(changes[i].at, step * static_cast<float>(i + 1), kDt + 1e-4f)
                << "step " << i;
        }
        EXPECT_EQ(c.indicator->fill, 1.0f);
        Frames(60);  // the blink or throw ends
    }
}

TEST_F(HudTest, AClosedInputGateIgnoresPressesButNotTheReleaseOfARun) {
    Touch(1, Hud().runRightButton, true);
    Frames(3);
    ASSERT_EQ(Hero().runDirection, 1);
    MainManager::isInput = false;
    const int jumps = Plays(DataManager::setting.clip_playerJump);
    for (const char* key : {"W", "A", "Space", "E", "Q"}) {
        TapKey(key);
    }
    Touch(2, Hud().jumpButton, true);
    Frames(1);
    Touch(2, Hud().jumpButton, false);
    Frames(1);
    EXPECT_EQ(Plays(DataManager::setting.clip_playerJump), jumps);
    EXPECT_EQ(Hero().state, State::run);
    EXPECT_EQ(Hero().runDirection, 1);
    EXPECT_TRUE(Hero().canBlink);
    EXPECT_TRUE(Hero().canUltimate);
    EXPECT_EQ(Hero().attackCount, 0);

    Touch(1, Hud().runRightButton, false);
    Frames(2);
    EXPECT_EQ(Hero().runDirection, 0);
    EXPECT_EQ(Hero().state, State::idle);
}

// The key itself leaves the time scale alone; the level it reloads starts playable, also from
// a stopped game (a story or the pause), which nothing in the new level would start again.
TEST_F(HudTest, TheRestartKeyWorksWhateverTheGateAndTheLevelStartsPlayable) {
    MainManager::isInput = false;
    world->clock.timeScale = 0.0f;
    const long loads = world->ScenesLoaded();
    TapKey("R");
    EXPECT_EQ(world->ScenesLoaded(), loads + 1);
    EXPECT_EQ(world->SceneName(), "Test");
    EXPECT_EQ(DataManager::data.prewSceneName, "Test");
    EXPECT_EQ(world->clock.timeScale, 1.0f);
    EXPECT_TRUE(MainManager::isInput);
}

TEST_F(HudTest, TheGameControllerDrivesTheSameHandlers) {
    Key("PadRight", true);
    Frames(3);
    EXPECT_EQ(Hero().runDirection, 1);
    TapKey("PadA");
    EXPECT_EQ(Plays(DataManager::setting.clip_playerJump), 1);
    Key("PadRight", false);
    Frames(2);
    EXPECT_EQ(Hero().runDirection, 0);
}

// The playground's HUD has no pause popup: without one there would be no way back.
TEST_F(HudTest, PauseOpensThePopupClosesTheGateAndStopsTime) {
    sb::GameObject* popup = world->CreateObject("PausePopup");
    popup->SetActive(false);
    Hud().PausePopup = popup;
    Touch(1, Hud().pauseButton, true);
    Frames(1);
    Touch(1, Hud().pauseButton, false);
    Frames(1);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_FALSE(MainManager::isInput);
    EXPECT_EQ(world->clock.timeScale, 0.0f);
    EXPECT_EQ(Controller().state, MainManager::State::game);

    Hud().PausePopup = nullptr;
    world->clock.timeScale = 1.0f;
    MainManager::isInput = true;
    Hud().PauseGame();
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_EQ(world->clock.timeScale, 1.0f);
}

// Each second a fade moves the panel's alpha by the fade speed: with a speed of 1, a second
// from black to clear at the start, a second from clear to black before the results.
TEST_F(HudTest, AFadeMovesThePanelByItsSpeedEverySecond) {
    Hud().fadeSpeed = 1.0f;
    sb::Image* panel = Hud().fadePanel_image;
    Hud().ScreenFadeOut();
    Seconds(0.5f);
    ASSERT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_NEAR(panel->color.a, 0.5f, 0.03f);
    Seconds(0.55f);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());

    Hud().ScreenFadeIn();
    Seconds(0.5f);
    EXPECT_NEAR(panel->color.a, 0.5f, 0.03f);
    Seconds(0.4f);
    EXPECT_EQ(world->SceneName(), "Test");
    Seconds(0.2f);
    EXPECT_EQ(world->SceneName(), "Menu_finishLVL");
}

// A level finished while its opening fade still runs: the fade from black gives way to the
// fade to black, which then reaches the results (the two used to cancel out, and the level
// never ended).
TEST_F(HudTest, ALevelFinishedDuringTheOpeningFadeStillEnds) {
    Hud().fadeSpeed = 1.0f;
    Hud().ScreenFadeOut();
    Seconds(0.3f);
    Controller().CompleteLVL();
    EXPECT_TRUE(FramesUntil([&] { return world->SceneName() == "Menu_finishLVL"; }, 120));
}

}  // namespace
