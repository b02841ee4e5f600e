// The level controller on the real level scenes: how an attempt starts, dies, revives,
// restarts and completes.
#include <cmath>

#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/ReviveMenu.h"
#include "game/ui/UI_Manager.h"
#include "game/world/CheckPoint.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AdCard.h"
#include "platform/services/AdsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/SceneTest.h"

namespace {

class LevelFlowTest : public SceneTest {
protected:
    PlayerController* Hero() { return PlayerController::instance; }
    MainManager* Controller() { return MainManager::instance; }
    sb::Vec2 HeroAt() { return Hero()->gameObject()->Position(); }
    sb::Vec2 CheckPointAt(int i) {
        return Controller()->checkPoint[static_cast<size_t>(i)]->gameObject()->Position();
    }
    // Placed there; the body then settles onto the ground by its collision skin.
    bool Near(sb::Vec2 a, sb::Vec2 b) { return sb::Distance(a, b) < 0.05f; }
};

TEST_F(LevelFlowTest, TheOpeningStoryPlaysWhenTheFirstLevelIsEnteredFromElsewhereOnly) {
    ASSERT_TRUE(Load("LVL 1-1"));
    Frames(2);
    ASSERT_NE(StoryManager::instance, nullptr);
    EXPECT_EQ(StoryManager::instance->storyPart, "part1");
    EXPECT_FALSE(MainManager::isInput);
    EXPECT_EQ(world->clock.timeScale, 0.0f);

    // Skipping starts the level; a restart records the level's own name and plays no story.
    StoryManager::instance->Skip();
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_EQ(world->clock.timeScale, 1.0f);
    Controller()->RestartLevel();
    Frames(2);
    EXPECT_EQ(StoryManager::instance->storyPart, "");
    EXPECT_TRUE(MainManager::isInput);

    // Going to the menu records nothing, so coming straight back plays no story either.
    world->LoadScene(0);
    Frames(1);
    ASSERT_TRUE(Load("LVL 1-1"));
    Frames(2);
    EXPECT_EQ(StoryManager::instance->storyPart, "");
}

// A touch on the pause button while the level loads lands before the fade from black covers
// the controls. The popup stays above the panel and answers touches while the fade goes on
// under it, and the level goes on from there.
TEST_F(LevelFlowTest, APauseTouchedInTheFirstFrameCanBeLeftByTouch) {
    ASSERT_TRUE(Load("LVL 1-2"));
    TouchButton("PauseButton");
    ASSERT_TRUE(UI_Manager::instance->PausePopup->ActiveSelf());
    EXPECT_EQ(world->clock.timeScale, 0.0f);
    TapKey("D");
    EXPECT_EQ(Hero()->runDirection, 0) << "the hero ran while the game was paused";

    ASSERT_TRUE(UI_Manager::instance->fadePanel_image->gameObject()->ActiveSelf());
    TouchButton("Continue");
    EXPECT_FALSE(UI_Manager::instance->PausePopup->ActiveSelf());
    EXPECT_EQ(world->clock.timeScale, 1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(UI_Manager::instance->fadePanel_image->gameObject()->ActiveSelf());
    Key("D", true);
    Frames(2);
    EXPECT_EQ(Hero()->runDirection, 1);
}

// A pause opened and left while the hero lies dead (before the revive offer shows) or stands
// frozen leaves the controls closed: Continue gives back only what the hero's state allows,
// and the revive offer or the thaw follows as without the pause.
TEST_F(LevelFlowTest, ContinueAfterAPauseKeepsTheControlsOfADeadOrFrozenHeroClosed) {
    enum class Hold { damage, fall, frost };
    for (const Hold hold : {Hold::damage, Hold::fall, Hold::frost}) {
        SCOPED_TRACE(static_cast<int>(hold));
        NewWorld(true);
        ASSERT_TRUE(Load("LVL 1-2"));
        Seconds(1.0f);  // the rewarded video has loaded
        if (hold == Hold::damage) {
            Hero()->ChangeHealth(-100000.0f);
        } else if (hold == Hold::fall) {
            Hero()->FallDeath();
        } else {
            Hero()->Frozen(1.0f);
        }
        Seconds(0.3f);
        TouchButton("PauseButton");
        ASSERT_TRUE(UI_Manager::instance->PausePopup->ActiveSelf());
        TouchButton("Continue");
        ASSERT_FALSE(UI_Manager::instance->PausePopup->ActiveSelf());
        EXPECT_FALSE(MainManager::isInput);
        Key("D", true);
        Frames(3);
        EXPECT_EQ(Hero()->runDirection, 0) << "the held hero took an order";
        Key("D", false);
        Seconds(1.0f);
        if (hold == Hold::frost) {
            EXPECT_TRUE(MainManager::isInput) << "the thaw opens the controls";
        } else {
            EXPECT_TRUE(UI_Manager::instance->RevivePopup->ActiveSelf());
            EXPECT_FALSE(MainManager::isInput);
        }
    }
}

// The developer restart while a story or the pause holds the game still reloads a level that
// can be played: time runs and the controls are open.
TEST_F(LevelFlowTest, ARestartFromAStoryOrThePauseStartsALevelThatCanBePlayed) {
    for (const char* scene : {"LVL 1-1", "LVL 1-2"}) {
        SCOPED_TRACE(scene);
        NewWorld();
        ASSERT_TRUE(Load(scene));
        Frames(2);
        if (!StoryManager::instance) {
            UI_Manager::instance->PauseGame();
        }
        ASSERT_EQ(world->clock.timeScale, 0.0f);
        TapKey("R");
        Frames(2);
        EXPECT_EQ(world->clock.timeScale, 1.0f);
        EXPECT_TRUE(MainManager::isInput);
        EXPECT_FALSE(UI_Manager::instance->PausePopup->ActiveSelf());
        Seconds(1.0f);
        Key("D", true);
        Frames(2);
        EXPECT_EQ(Hero()->runDirection, 1);
    }
}

TEST_F(LevelFlowTest, TheFinalLevelOpensWithTheSecondStoryPart) {
    ASSERT_TRUE(Load("BOSS 6"));
    Frames(2);
    EXPECT_EQ(StoryManager::instance->storyPart, "part2");
    EXPECT_FALSE(MainManager::isInput);
    ASSERT_TRUE(Load("LVL 2-1"));
    Frames(2);
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_EQ(Controller()->state, MainManager::State::game);
}

// Without a loaded video (no fill) the hero is back at the checkpoint 1 + delay seconds after
// its death: 1 after a fall, 3 after damage.
TEST_F(LevelFlowTest, ReviveTimingsAfterAFallAndAfterDamage) {
    struct Case {
        const char* what;
        bool fall;
        float backAfter;
    };
    for (const Case& c : {Case{"fall", true, 2.0f}, Case{"damage", false, 4.0f}}) {
        SCOPED_TRACE(c.what);
        NewWorld(false);
        ASSERT_TRUE(Load("LVL 1-2"));
        Frames(2);
        Controller()->checkPoint[0]->EnableCheckpoint();
        Hero()->gameObject()->SetPosition({40.0f, 3.0f});
        sb::Log::StartCapture();
        if (c.fall) {
            Hero()->FallDeath();
        } else {
            Hero()->ChangeHealth(-100000.0f);
        }
        EXPECT_EQ(Hero()->health, c.fall ? PlayerController::MaxHealth() : 0.0f);
        EXPECT_EQ(Controller()->state, MainManager::State::lose);
        EXPECT_EQ(sb::Log::Count("SetLOSE"), 1);
        EXPECT_FALSE(MainManager::isInput);
        Seconds(c.backAfter - 0.1f);
        EXPECT_EQ(sb::Log::Count("Revive"), 0);
        Seconds(0.2f);
        EXPECT_EQ(sb::Log::Count("Revive"), 1);
        EXPECT_TRUE(Near(HeroAt(), CheckPointAt(0)))
            << HeroAt().x << "," << HeroAt().y << " vs " << CheckPointAt(0).x << ","
            << CheckPointAt(0).y;
        EXPECT_EQ(Controller()->state, MainManager::State::game);
        EXPECT_TRUE(MainManager::isInput);
    }
}

TEST_F(LevelFlowTest, WithAVideoLoadedTheRevivePopupOpensOneSecondAfterAFall) {
    NewWorld(true);
    ASSERT_TRUE(Load("LVL 1-2"));
    Seconds(1.0f);  // the rewarded video has loaded
    Controller()->checkPoint[0]->EnableCheckpoint();
    sb::GameObject* popup = UI_Manager::instance->RevivePopup;
    ASSERT_NE(popup, nullptr);
    Hero()->FallDeath();
    Seconds(0.9f);
    EXPECT_FALSE(popup->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_FALSE(MainManager::isInput);
    // The player's answer decides; nothing revives the hero meanwhile.
    Seconds(3.0f);
    EXPECT_EQ(Controller()->state, MainManager::State::lose);
    EXPECT_TRUE(popup->ActiveSelf());
}

// Where the hero fell there is nothing to stand on: a revive bought with a video puts it back
// on the ground it last stood on, and the level goes on from there.
TEST_F(LevelFlowTest, AReviveBoughtAfterAFallPutsTheHeroOnTheLastGroundItStoodOn) {
    NewWorld(true);
    ASSERT_TRUE(Load("LVL 1-1"));
    Frames(2);
    StoryManager::instance->Skip();
    // Before the level's first gap, which begins at x 28 over a fall zone.
    Hero()->gameObject()->SetPosition({25.0f, 6.0f});
    Seconds(1.0f);  // landed, and the rewarded video has loaded
    Hero()->RunRight();
    ASSERT_TRUE(FramesUntil([&] { return Controller()->state == MainManager::State::lose; }, 300));
    Hero()->StopRunRight();
    const sb::Vec2 ledge = Hero()->lastGround;
    EXPECT_GT(ledge.x, 24.0f);
    EXPECT_LT(ledge.x, 28.5f);
    Seconds(1.1f);
    ASSERT_TRUE(UI_Manager::instance->RevivePopup->ActiveSelf());
    ReviveMenu::instance->ReviveYes();
    ASSERT_TRUE(world->ads().Showing());
    Seconds(world->ads().timing().rewardedSeconds + 0.2f);
    EXPECT_EQ(Controller()->state, MainManager::State::game);
    EXPECT_TRUE(Near(HeroAt(), ledge)) << HeroAt().x << "," << HeroAt().y;
    TapAdClose();
    ASSERT_FALSE(world->ads().Showing());
    Seconds(2.0f);
    EXPECT_EQ(Controller()->state, MainManager::State::game) << "it fell again";
    EXPECT_TRUE(Hero()->grounded);
    EXPECT_NEAR(HeroAt().y, ledge.y, 0.05f);
}

// A hero below the level's bottom has fallen out of it, whatever let it past the fall zones;
// its body falling on into a zone is no second death.
TEST_F(LevelFlowTest, AHeroThatLeavesTheBottomOfTheLevelDiesOnce) {
    NewWorld(false);
    ASSERT_TRUE(Load("LVL 1-2"));
    Frames(2);
    Controller()->checkPoint[0]->EnableCheckpoint();
    const float revives = Controller()->revivesCount;
    Hero()->gameObject()->SetPosition({-6.0f, 1.0f});  // beyond the map's left edge
    sb::Log::StartCapture();
    ASSERT_TRUE(FramesUntil([&] { return Controller()->state == MainManager::State::lose; }, 120));
    EXPECT_GE(HeroAt().y, Controller()->levelBottom - MainManager::kFallMargin - 1.0f);
    EXPECT_NE(Hero()->state, PlayerController::State::death) << "a fall, not a death by damage";
    Hero()->FallDeath();  // as a fall zone under it would
    Seconds(2.5f);
    EXPECT_EQ(sb::Log::Count("SetLOSE"), 1);
    EXPECT_EQ(sb::Log::Count("Revive"), 1);
    EXPECT_EQ(Controller()->revivesCount, revives - 1.0f);
    EXPECT_TRUE(Near(HeroAt(), CheckPointAt(0)));
}

TEST_F(LevelFlowTest, AReviveUsesTheFirstEnabledCheckpointOfTheListNotTheLastTouched) {
    NewWorld(false);
    ASSERT_TRUE(Load("LVL 1-3"));
    Frames(2);
    Controller()->checkPoint[1]->EnableCheckpoint();
    Controller()->checkPoint[0]->EnableCheckpoint();
    Hero()->FallDeath();
    Seconds(2.2f);
    EXPECT_TRUE(Near(HeroAt(), CheckPointAt(0)));
}

TEST_F(LevelFlowTest, RevivesRunOutAndTheLevelRestartsRecordingItsName) {
    NewWorld(false);
    ASSERT_TRUE(Load("LVL 1-4"));
    Frames(2);
    const int revives = static_cast<int>(DataManager::setting.revivesMaxCount);
    ASSERT_GT(revives, 0);
    Controller()->checkPoint[0]->EnableCheckpoint();
    const long loads = world->ScenesLoaded();
    for (int death = 0; death < revives; ++death) {
        Hero()->FallDeath();
        Seconds(2.2f);
        EXPECT_EQ(world->ScenesLoaded(), loads) << "death " << death;
    }
    EXPECT_EQ(Controller()->revivesCount, 0.0f);
    Hero()->FallDeath();
    Seconds(2.2f);
    EXPECT_EQ(world->ScenesLoaded(), loads + 1);
    EXPECT_EQ(world->SceneName(), "LVL 1-4");
    EXPECT_EQ(DataManager::data.prewSceneName, "LVL 1-4");
    // The reloaded level starts a fresh attempt with every revive back.
    Frames(2);
    EXPECT_EQ(Controller()->revivesCount, DataManager::setting.revivesMaxCount);
}

TEST_F(LevelFlowTest, ALevelWithoutEnabledCheckpointsRestartsAfterADeath) {
    NewWorld(false);
    ASSERT_TRUE(Load("LVL 2-2"));
    Frames(2);
    const long loads = world->ScenesLoaded();
    Hero()->FallDeath();
    Seconds(2.2f);
    EXPECT_EQ(world->ScenesLoaded(), loads + 1);
}

TEST_F(LevelFlowTest, CompletingALevelRecordsItAndFadesToTheResults) {
    struct Case {
        float maxBefore;
        float maxAfter;
    };
    // "LVL 1-3" is build index 3.
    for (const Case& c : {Case{0.0f, 3.0f}, Case{5.0f, 5.0f}}) {
        SCOPED_TRACE(c.maxBefore);
        NewWorld();
        ASSERT_TRUE(Load("LVL 1-3"));
        Seconds(1.0f);  // the opening fade from black is over
        DataManager::data.maxLVL = c.maxBefore;
        Controller()->CompleteLVL();
        EXPECT_EQ(DataManager::data.currCompletedLVL, 3);
        EXPECT_EQ(DataManager::data.maxLVL, c.maxAfter);
        EXPECT_EQ(world->SceneName(), "LVL 1-3");
        Seconds(1.5f);
        EXPECT_EQ(world->SceneName(), "Menu_finishLVL");
        EXPECT_EQ(DataManager::data.prewSceneName, "LVL 1-3");
        EXPECT_EQ(DataManager::data.maxLVL, c.maxAfter);  // as read back from the file
    }
}

TEST_F(LevelFlowTest, TheDeveloperLevelsExitUnlocksNothing) {
    ASSERT_TRUE(Load("Test"));
    Seconds(1.0f);
    DataManager::data.maxLVL = 2.0f;
    Controller()->CompleteLVL();
    EXPECT_EQ(DataManager::data.maxLVL, 2.0f);
    EXPECT_EQ(DataManager::data.currCompletedLVL, world->SceneIndex());
}

TEST_F(LevelFlowTest, TheFinalBossWinLoadsTheClosingStoryAfterFiveSeconds) {
    ASSERT_TRUE(Load("BOSS 6"));
    Frames(2);
    StoryManager::instance->Skip();
    Controller()->StartRoutine("WinLastBossCor");
    Seconds(4.9f);
    EXPECT_EQ(world->SceneName(), "BOSS 6");
    Seconds(0.2f);
    EXPECT_EQ(world->SceneName(), "LastStory");
}

}  // namespace
