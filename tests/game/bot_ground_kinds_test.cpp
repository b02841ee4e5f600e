// The built-in player against each ground kind alone on the fixture arena (the exit 60 m
// ahead): it beats or passes the kind the way the kind asks, and reaches the exit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Bot.h"
#include "game/enemies/EnemyController.h"
#include "game/world/Crypt.h"
#include "game/world/Crystal.h"
#include "game/world/FinishLevelZone.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "support/ArenaTest.h"

namespace {

// Sets ground enemies and obstacles between the hero and the exit and lets the bot play until it
// is done or time runs out. A test places its objects, opens the exit if nothing has to die, sets
// watch if it needs to follow something, and then calls Play. The result is judged by the bot's
// outcome, its log lines, the shield sounds and the hero's lowest health.
class BotGroundKinds : public ArenaTest {
protected:
    // Runs the bot until it is done or `seconds` pass; tracks the lowest health the hero had.
    sb::Bot::Outcome Play(float seconds) {
        sb::Bot bot(*world);
        lowest = Hero()->health;
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (bot.outcome() != sb::Bot::Outcome::playing) {
                break;
            }
            // The bot decides before the frame runs, so its choice can act in that same frame.
            bot.Think();
            world->Frame(kDt);
            // The frame may have led out of the arena, so the hero and the placed objects are only
            // read while it is still the scene.
            if (PlayerController::instance && world->SceneName() == "Arena") {
                lowest = std::min(lowest, Hero()->health);
                if (watch) {
                    watch();
                }
            }
        }
        return bot.outcome();
    }
    sb::GameObject* Place(const std::string& kind, float x, bool mustDie) {
        sb::GameObject* o = world->Instantiate(kind, {x, 0.0f});
        o->FlipX();  // facing the hero
        // A kind without this component is placed all the same, and mustDie then has no effect.
        if (auto* body = o->GetComponent<EnemyController>()) {
            body->killToExit = mustDie;
        }
        return o;
    }
    int ShieldSounds() {
        int n = 0;
        for (const sb::Audio::PlayedSound& s : world->audio().Played()) {
            n += s.clip == DataManager::setting.clip_shield ? 1 : 0;
        }
        return n;
    }
    // With nothing that must die the exit opens at once.
    void OpenExit() { FinishLevelZone::instance->CheckOpenExit(false); }
    // Play sets it to the hero's health at the start, so it always describes the latest run.
    float lowest = 0.0f;
    std::function<void()> watch;  // each frame of the arena
};

TEST_F(BotGroundKinds, BeatsAShieldmanWithoutStrikingItsShield) {
    Place("shieldman", 25.0f, true);
    ASSERT_EQ(Play(120.0f), sb::Bot::Outcome::finished) << Joined(sb::Log::Captured());
    EXPECT_TRUE(AnyLineHas(sb::Log::Captured(), "bot: striking the shieldman's back"));
    // The sounds of the whole run are counted, so a single blocked blow would fail this.
    EXPECT_EQ(ShieldSounds(), 0) << "no blow on its shield";
}

TEST_F(BotGroundKinds, PassesAWalkingTrapUnhurt) {
    Place("walking_trap", 25.0f, false);
    OpenExit();
    ASSERT_EQ(Play(120.0f), sb::Bot::Outcome::finished) << Joined(sb::Log::Captured());
    // The lowest value is compared, so a wound that healed before the exit would still show.
    EXPECT_EQ(lowest, PlayerController::MaxHealth());
    EXPECT_TRUE(AnyLineHas(sb::Log::Captured(), "bot: timing its pass of the walking trap") ||
                AnyLineHas(sb::Log::Captured(), "bot: blinking through the walking trap"));
}

TEST_F(BotGroundKinds, BreaksTheCryptThatRaisesTheDeadAndTheCrystalsOnItsWay) {
    const Crypt* crypt = world->Instantiate("crypt", {30.0f, 0.0f})->GetComponent<Crypt>();
    const Crystal* crystal = world->Instantiate("crystal", {15.0f, 0.0f})->GetComponent<Crystal>();
    OpenExit();
    bool cryptBroken = false;
    bool crystalBroken = false;
    // Breaking either object switches its component off. The state is copied into the flags in
    // each arena frame, because the objects belong to a scene that the bot has left by the time of
    // the checks.
    watch = [&] {
        cryptBroken = !crypt->enabled();
        crystalBroken = !crystal->enabled();
    };
    ASSERT_EQ(Play(120.0f), sb::Bot::Outcome::finished) << Joined(sb::Log::Captured());
    EXPECT_TRUE(AnyLineHas(sb::Log::Captured(), "bot: breaking the crypt"));
    EXPECT_TRUE(AnyLineHas(sb::Log::Captured(), "bot: breaking a crystal"));
    EXPECT_TRUE(cryptBroken);
    EXPECT_TRUE(crystalBroken);
}

TEST_F(BotGroundKinds, BeatsARunnerAndAShaman) {
    for (const char* kind : {"runner", "shaman"}) {
        SCOPED_TRACE(kind);
        // Each kind gets a fresh arena, since the run before ended outside it.
        StartArena();
        const EnemyController* body = Place(kind, 25.0f, true)->GetComponent<EnemyController>();
        bool dead = false;
        // Must be set again in each round: the old function refers to variables of the round
        // before, which no longer exist.
        watch = [&] { dead = body->state == EnemyController::State::death; };
        ASSERT_EQ(Play(120.0f), sb::Bot::Outcome::finished) << Joined(sb::Log::Captured());
        EXPECT_TRUE(dead);
    }
}

}  // namespace
