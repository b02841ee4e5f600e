// Leaving the game and coming back: a call, another app or another window takes the focus. The
// window and app events are fed the way SDL hands them over.
#include <SDL.h>

#include <chrono>

#include "app/FrameTimer.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "support/SceneTest.h"

namespace {

struct Away {
    const char* what;
    SDL_Event leave;
    SDL_Event back;
};

SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

const Away kWaysAway[] = {
    {"another window", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
     WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
    {"minimized", WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
     WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
    {"the background", AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
};

class FocusLossTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        sb::Log::SetTrace(true);
    }
    void TearDown() override {
        sb::Log::SetTrace(false);
        SceneTest::TearDown();
    }
    void Send(const SDL_Event& e) {
        world->input().HandleSdlEvent(e);
        Frames(1);
    }
    bool Paused() {
        sb::GameObject* popup = UI_Manager::instance->PausePopup;
        return popup && popup->ActiveInHierarchy();
    }
};

// The player comes back to the pause popup, with the fight where they left it; the music is
// silent while they are away and plays again when they are back.
TEST_F(FocusLossTest, LeavingALevelPausesItAndItsMusic) {
    for (const Away& away : kWaysAway) {
        SCOPED_TRACE(away.what);
        NewWorld();
        ASSERT_TRUE(Load("LVL 1-2"));
        Seconds(1.0f);
        ASSERT_TRUE(world->audio().MusicHeard());
        Key("D", true);
        Seconds(0.5f);
        ASSERT_EQ(PlayerController::instance->runDirection, 1);

        sb::Log::StartCapture();
        Send(away.leave);
        EXPECT_TRUE(Paused());
        EXPECT_EQ(world->clock.timeScale, 0.0f);
        EXPECT_FALSE(world->audio().MusicHeard());
        EXPECT_EQ(sb::Log::Count("music stop"), 1);
        const sb::Vec2 heroAt = PlayerController::instance->gameObject()->Position();
        Seconds(2.0f);
        EXPECT_EQ(PlayerController::instance->gameObject()->Position().x, heroAt.x);

        Send(away.back);
        EXPECT_TRUE(Paused()) << "the game went on without the player";
        EXPECT_TRUE(world->audio().MusicHeard());
        TouchButton("Continue");
        EXPECT_FALSE(Paused());
        EXPECT_EQ(world->clock.timeScale, 1.0f);
        EXPECT_EQ(PlayerController::instance->runDirection, 0)
            << "the run key held when the focus went is still down";
        Key("D", false);
    }
}

// A story, a dialogue, the revive offer and an ad already hold the game and wait for the
// player: leaving opens no pause over them, which would take their place.
TEST_F(FocusLossTest, NothingOpensOverWhatAlreadyWaitsForThePlayer) {
    struct Case {
        const char* what;
        const char* scene;
        void (*hold)(sb::World&);
        bool (*holding)(sb::World&);
    };
    const Case cases[] = {
        {"the opening story", "LVL 1-1", [](sb::World&) {},
         [](sb::World& w) { return w.clock.timeScale == 0.0f && !MainManager::isInput; }},
        {"a boss dialogue", "BOSS 1", [](sb::World&) {},
         [](sb::World& w) { return w.clock.timeScale == 0.0f && !MainManager::isInput; }},
        {"the revive offer", "LVL 1-2",
         [](sb::World& w) {
             PlayerController::instance->FallDeath();
             for (int i = 0; i < 70; ++i) {
                 w.Frame(kDt);
             }
         },
         [](sb::World&) { return UI_Manager::instance->RevivePopup->ActiveSelf(); }},
        {"an ad", "LVL 1-2", [](sb::World& w) { w.ads().ShowInterstitial(); },
         [](sb::World& w) { return w.ads().Showing(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        ASSERT_TRUE(Load(c.scene));
        Seconds(1.0f);  // the level's videos have loaded
        c.hold(*world);
        ASSERT_TRUE(c.holding(*world));
        for (const Away& away : kWaysAway) {
            Send(away.leave);
            Send(away.back);
        }
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(c.holding(*world));
    }
}

// In a window the frame time is measured; a return from the background, a stall or the
// first scene's load reaches the game as one ordinary frame, not as the time that went by.
TEST(FrameTimer, ComingBackCountsAsOneOrdinaryFrame) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    sb::FrameTimer::Clock::time_point t{};
    sb::FrameTimer timer(t);
    auto next = [&](sb::FrameTimer::Clock::duration gap) { return timer.Next(t += gap); };
    EXPECT_NEAR(next(milliseconds(16)), 0.016f, 1e-4f);
    EXPECT_NEAR(next(milliseconds(50)), 0.05f, 1e-4f) << "a slow frame is played as it was";
    timer.Reset();
    EXPECT_FLOAT_EQ(next(milliseconds(50)), sb::FrameTimer::kOrdinaryFrame);
    timer.Reset();
    EXPECT_FLOAT_EQ(next(seconds(30)), sb::FrameTimer::kOrdinaryFrame);
    EXPECT_NEAR(next(milliseconds(20)), 0.02f, 1e-4f);
    EXPECT_FLOAT_EQ(next(seconds(2)), sb::FrameTimer::kOrdinaryFrame) << "a stall";
}

}  // namespace
