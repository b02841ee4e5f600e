// The popups a level carries: pause (with its settings), revive, the tutorial signs, and the
// interstitial counter behind deaths.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "game/ads/AdmobManager.h"
#include "game/data/LangManager.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ReviveMenu.h"
#include "game/ui/SettingMenu.h"
#include "game/ui/Tutor.h"
#include "game/ui/UI_Manager.h"
#include "game/world/CheckPoint.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"

namespace {

// A level (its HUD holds the pause popup) with a tutorial placed in it, paused the way the
// HUD's pause button does it.
void OpenPausedLevel(ScreenScene& s) {
    // The settings test reads Tutor::instance, so a tutor object is placed in the level here, and
    // the run that follows gives it and the level a chance to start before the pause stops the
    // clock.
    s.Open("LVL 1-2");
    s.world().Instantiate("tutor", {0, 0});
    s.Run();
    // A pause is three things set together: the popup shown, the clock at 0 and input off.
    // UpdatePopup then fills in the labels that TapText looks for.
    s.Object("PausePopup")->SetActive(true);
    s.world().clock.timeScale = 0.0f;
    MainManager::isInput = false;
    PauseMenu::instance->UpdatePopup();
    s.Run();
}

// The three checks after the tap mirror the three things OpenPausedLevel set, so Continue has to
// undo all of them: popup hidden, clock back to 1, input on.
TEST(PausePopup, ContinueReopensTheGame) {
    ScreenScene s;
    OpenPausedLevel(s);
    EXPECT_EQ(s.LabelOf("Continue"), "Продолжить");
    s.TapText("Продолжить");
    EXPECT_FALSE(s.Shown("PausePopup"));
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    EXPECT_TRUE(MainManager::isInput);
}

TEST(PausePopup, SettingsSwitchTheLanguageEverywhereAndCloseBackToThePause) {
    ScreenScene s;
    OpenPausedLevel(s);
    // Kept to show at the end that the level's name is the one label that does not change with the
    // language.
    const std::string levelName = UI_Manager::instance->lvlText->text;
    // Copied before the switch, because the label itself is rewritten. The loop below only
    // compares labels with LangManager::tutor and would also pass if both had stayed Russian; the
    // later comparison with this copy rules that out.
    const std::string russianTip = Tutor::instance->tutorText[0]->text;
    EXPECT_EQ(russianTip, LangManager::tutor[0]);
    s.TapText("Настройки");
    EXPECT_TRUE(s.Shown("SettingPopup"));
    EXPECT_FALSE(s.Shown("PausePopup"));
    SettingMenu* settings = SettingMenu::instance;
    EXPECT_EQ(settings->titleText->text, "Настройки");
    EXPECT_EQ(settings->langButtonText->text, "Русский");

    // The language button carries the name of the current language, so it is found as "Русский"
    // now and reads "English" after the tap.
    s.TapText("Русский");
    EXPECT_EQ(DataManager::data.lang, "English");
    EXPECT_EQ(settings->langButtonText->text, "English");
    EXPECT_EQ(settings->titleText->text, "Settings");
    EXPECT_EQ(settings->soundText->text, "Sound");
    // The pause popup is hidden behind the settings but relabelled already.
    EXPECT_EQ(PauseMenu::instance->continueText->text, "Continue");
    EXPECT_EQ(PauseMenu::instance->toMenuText->text, "Menu");
    // The loop indexes both lists with the same i, so a difference in size has to end the test
    // before it reads past the shorter one.
    ASSERT_EQ(Tutor::instance->tutorText.size(), LangManager::tutor.size());
    for (size_t i = 0; i < LangManager::tutor.size(); ++i) {
        EXPECT_EQ(Tutor::instance->tutorText[i]->text, LangManager::tutor[i]);
    }
    EXPECT_NE(Tutor::instance->tutorText[0]->text, russianTip);
    EXPECT_EQ(UI_Manager::instance->lvlText->text, levelName);

    s.Tap("SettingsClose");
    EXPECT_TRUE(s.Shown("PausePopup"));
    EXPECT_FALSE(s.Shown("SettingPopup"));
    // Closing the settings leads back to the pause and not to the game: the clock stays at 0 and
    // input stays off until Continue is tapped.
    EXPECT_EQ(s.world().clock.timeScale, 0.0f);
    EXPECT_FALSE(MainManager::isInput);
    s.TapText("Continue");
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
}

TEST(PausePopup, SoundAndMusicSwitchesShowTheirStateAndAreSaved) {
    ScreenScene s;
    OpenPausedLevel(s);
    s.Tap("PauseSettings");
    SettingMenu* settings = SettingMenu::instance;
    EXPECT_EQ(settings->soundIcon->sprite, "ui/sound_on");
    EXPECT_EQ(settings->musicIcon->sprite, "ui/music_on");
    // Sound is tapped twice in all and music once, so they end in different states, 1 and 0, and a
    // record that mixed up the two would fail.
    s.Tap("Sound");
    s.Tap("Music");
    EXPECT_EQ(settings->soundIcon->sprite, "ui/sound_off");
    EXPECT_EQ(settings->musicIcon->sprite, "ui/music_off");
    s.Tap("Sound");
    EXPECT_EQ(settings->soundIcon->sprite, "ui/sound_on");
    // Opening another scene reads the record back from the file, so the values checked next are
    // the saved ones.
    s.Open("Menu");
    EXPECT_EQ(DataManager::data.sound, 1);
    EXPECT_EQ(DataManager::data.music, 0);
}

// A level's HUD shows its revive popup, as after a death with a video on offer.
void ShowRevive(ScreenScene& s) {
    // The popup is opened directly, without a death, so the hero is still alive here. A test that
    // needs a fallen hero calls Death itself.
    s.Open("LVL 1-2");
    s.Run();
    UI_Manager::instance->ShowRevivePopup(true);
    s.Run();
}

TEST(RevivePopup, YesWithoutAVideoShowsNothingAsksForOneAndStaysOpen) {
    ScreenScene s;
    // Fill is turned off before the level opens, so no video can be loaded ahead of the tap.
    s.world().ads().SetFill(false);
    ShowRevive(s);
    EXPECT_EQ(ReviveMenu::instance->panelText->text, LangManager::revive_text);
    EXPECT_EQ(s.LabelOf("ReviveYes"), "Воскреснуть");
    EXPECT_EQ(s.LabelOf("ReviveNo"), "Нет, спасибо");
    // Subscribed only after the level has opened, so a load that failed earlier is not counted and
    // the 1 expected below belongs to the tap.
    int failedLoads = 0;
    s.world().ads().Subscribe(sb::AdEvent::RewardedFailedToLoad,
                              [&failedLoads](const sb::AdEventInfo&) { ++failedLoads; });
    sb::Log::StartCapture();
    s.TapText("Воскреснуть");
    s.RunSeconds(1.0f);
    EXPECT_FALSE(sb::Log::Contains("SHOW REWARDED"));
    sb::Log::StopCapture();
    EXPECT_EQ(failedLoads, 1);
    EXPECT_TRUE(s.Shown("RevivePopup"));
    EXPECT_FALSE(MainManager::isInput);
}

TEST(RevivePopup, AWatchedVideoRaisesTheHeroWhereItFell) {
    ScreenScene s;
    ShowRevive(s);
    s.RunSeconds(1.0f);  // the video loads
    const sb::Vec2 fell = PlayerController::instance->gameObject()->Position();
    PlayerController::instance->Death();
    s.RunSeconds(1.2f);  // the popup is up again after the death's second
    s.TapText("Воскреснуть");
    // Runs half a second past the video's own length, taken from the ad timing, so the reward has
    // arrived before the checks.
    s.RunSeconds(s.world().ads().timing().rewardedSeconds + 0.5f);
    EXPECT_FALSE(s.Shown("RevivePopup"));
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_NE(PlayerController::instance->state, PlayerController::State::death);
    EXPECT_EQ(PlayerController::instance->gameObject()->Position().x, fell.x);
    int spawns = 0;
    for (const sb::Audio::PlayedSound& p : s.world().audio().Played()) {
        spawns += p.clip == DataManager::setting.clip_spawn ? 1 : 0;
    }
    EXPECT_EQ(spawns, 2);  // the reward is applied by both of the manager's handlers
}

TEST(RevivePopup, NoRevivesAtTheCheckpointOrRestartsWithoutOne) {
    for (bool checkpoint : {true, false}) {
        SCOPED_TRACE(checkpoint ? "a checkpoint reached" : "no checkpoint");
        ScreenScene s;
        ShowRevive(s);
        // back() on an empty vector is undefined, so the level must have a checkpoint before one
        // is taken.
        ASSERT_FALSE(MainManager::instance->checkPoint.empty());
        CheckPoint* point = MainManager::instance->checkPoint.back();
        // The flag is set by hand instead of walking the hero there; it alone decides which of the
        // two outcomes below is expected.
        point->isEnabled = checkpoint;
        // The scene is called "LVL 1-2" before and after a restart, so its name cannot prove a
        // reload. The count of loaded scenes can, and it has to be read before the tap.
        const long loads = s.world().ScenesLoaded();
        s.TapText("Нет, спасибо");
        if (checkpoint) {
            EXPECT_FALSE(s.Shown("RevivePopup"));
            EXPECT_TRUE(MainManager::isInput);
            EXPECT_EQ(PlayerController::instance->gameObject()->Position().x,
                      point->gameObject()->Position().x);
        } else {
            // The restart reloads the level and records it, so no story replays.
            EXPECT_EQ(s.world().ScenesLoaded(), loads + 1);
            EXPECT_EQ(s.world().SceneName(), "LVL 1-2");
            EXPECT_EQ(DataManager::data.prewSceneName, "LVL 1-2");
        }
    }
}

// With interShowCount at 3 the requests log 1 left, 0 left, then the ad, then 1 left again, so "0"
// means that the next request is the one that shows. Without fill the third request logs nothing,
// yet the fourth still says 1: the count starts over whether or not an ad was there.
TEST(Interstitial, EveryThirdRequestShowsOneWhenItIsLoaded) {
    struct Case {
        bool fill;
        std::vector<std::string> lines;  // the log after each of four requests
    };
    const std::string left = "До показа интера осталось ";
    const Case cases[] = {
        {true, {left + "1", left + "0", "SHOW INTERSTITIAL", left + "1"}},
        {false, {left + "1", left + "0", "", left + "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill ? "fill" : "no fill");
        ScreenScene s;
        s.world().ads().SetFill(c.fill);
        s.Open("LVL 1-2");
        // Gives the interstitial time to load before the first request.
        s.RunSeconds(1.0f);
        // The expected lines are worked out for a count of 3 and would be wrong for another
        // setting.
        ASSERT_EQ(AdmobManager::instance->interShowCount, 3);
        for (const std::string& line : c.lines) {
            // Capture starts anew for each request, since the whole captured log is compared:
            // exactly one line, or none at all.
            sb::Log::StartCapture();
            AdmobManager::instance->ShowInterstitial();
            EXPECT_EQ(sb::Log::Captured(),
                      line.empty() ? std::vector<std::string>{} : std::vector<std::string>{line});
            sb::Log::StopCapture();
            s.Tap("AdClose");  // an interstitial is closed before the next death
            s.RunSeconds(s.world().ads().timing().interstitialSeconds + 1.0f);
            s.Tap("AdClose");
        }
    }
}

TEST(Interstitial, ADeathWithoutAVideoCountsTowardsOne) {
    ScreenScene s;
    // Without fill there is no video to offer, which is the kind of death this test is about.
    s.world().ads().SetFill(false);
    s.Open("LVL 1-2");
    // With an enabled checkpoint the hero has a place to rise; the revive test above shows that
    // refusing without one reloads the level.
    MainManager::instance->checkPoint.front()->isEnabled = true;
    sb::Log::StartCapture();
    MainManager::instance->Death(3.0f);
    s.RunSeconds(1.1f);
    // This is the first request of the level, so the count of 3 leaves 1, as in the first row of
    // the test above.
    EXPECT_TRUE(sb::Log::Contains("До показа интера осталось 1"));
    sb::Log::StopCapture();
}

}  // namespace
