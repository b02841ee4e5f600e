// The authored machines of the enemy kinds and bosses: every action a brain asks for plays its
// clip, makes its calls in order and hands back with its finish call, so no brain is left
// waiting for an end that never comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Animator.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace {

// Records every call the machine's clips make.
class CallRecorder : public sb::Component {
public:
    const char* TypeName() const override { return "CallRecorder"; }
    // Registers a handler for each event name in the controller's clips, and each handler appends
    // its name to one list, which keeps the order across clips. A name shared by several clips is
    // registered again: both archer attacks end in FinishAttack, yet each row expects it once, so
    // a repeated registration must not record a call twice.
    void ListenTo(const sb::AnimatorController& controller) {
        for (const sb::AnimationClip& clip : controller.clips) {
            for (const sb::AnimationEvent& event : clip.events) {
                // The name is captured by value, so the handler holds its own copy and does not
                // lean on the loop variable.
                RegisterCall(event.call, [this, name = event.call] { calls.push_back(name); });
            }
        }
    }
    std::vector<std::string> calls;
};

class EnemyAnimationTest : public ::testing::Test {
protected:
    // Capture starts before any machine is loaded or driven, so complaints from either are in the
    // log that the action test reads at its end.
    void SetUp() override { sb::Log::StartCapture(); }
    void TearDown() override { sb::Log::StopCapture(); }

    // A fresh object playing the machine; false when the machine does not load.
    bool Play(const std::string& machine) {
        const sb::AnimatorController* controller = sb::AnimatorLibrary::Find(machine);
        if (!controller) {
            return false;
        }
        object = world.CreateObject(machine);
        object->AddComponent<sb::SpriteRenderer>();
        recorder = object->AddComponent<CallRecorder>();
        // Listening is set up before the object wakes, so calls from the first frame on are
        // recorded.
        recorder->ListenTo(*controller);
        animator = object->AddComponent<sb::Animator>();
        animator->SetController(controller);
        world.Wake(object);
        return true;
    }
    void Seconds(float s) {
        // Rounds to the nearest whole frame at 60 a second: 0.2 s gives 12.5, cut to 12 frames.
        // Without the added half, a product that lands just under a whole number would lose a
        // frame.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) {
            world.Frame(1.0f / 60.0f);
        }
    }

    sb::World world;
    // The world owns the object and Play points all three at the newest one. After Destroy they
    // must not be used until Play has run again.
    sb::GameObject* object = nullptr;
    CallRecorder* recorder = nullptr;
    sb::Animator* animator = nullptr;
};

// One row of the action table: what sets the action off and what must come of it. The calls are
// compared as a whole list, so an extra, missing or reordered call fails the row.
struct ActionCase {
    const char* machine;
    const char* trigger;
    const char* gait;  // a bool the body holds while the action plays, or ""
    std::vector<std::string> calls;
    const char* after;  // the state it hands back to
};

TEST_F(EnemyAnimationTest, EveryActionEndsWithItsFinishCall) {
    // Shared by the melee clips that make no sound call of their own.
    const std::vector<std::string> strike = {"HitPlayer", "FinishAttack"};
    // For the hound, walk is held, attack_melee is fired, the three calls must come in that order
    // and the machine must be back in Walk. Rows without a gait return to Idle. The monk's
    // teleport is the one row with a single call, so Teleport itself has to end that action.
    const ActionCase cases[] = {
        {"enemies/succubus",
         "attack_melee",
         "",
         {"SuccubusHitSound", "HitPlayer", "FinishAttack"},
         "Idle"},
        {"enemies/hound",
         "attack_melee",
         "walk",
         {"SoundDogHit", "HitPlayer", "FinishAttack"},
         "Walk"},
        // The runner bites at a gallop and gallops on.
        {"enemies/runner",
         "attack_melee",
         "walk",
         {"SoundDogHit", "HitPlayer", "FinishAttack"},
         "Walk"},
        {"enemies/archer", "attack_range", "", {"PlayBowShot", "Shot", "FinishAttack"}, "Idle"},
        {"enemies/archer", "attack_melee", "", strike, "Idle"},
        {"enemies/monk", "attack_range", "", {"SoundCast", "Shot", "FinishAttack"}, "Idle"},
        {"enemies/monk", "teleport", "", {"Teleport"}, "Idle"},
        {"enemies/imp", "attack_melee", "dive", strike, "Dive"},
        {"enemies/harpy", "attack_range", "walk", {"SoundCast", "Shot", "FinishAttack"}, "Walk"},
        {"enemies/shaman",
         "attack_melee",
         "",
         {"SoundPush", "PunchPlayer", "FinishAttack"},
         "Idle"},
        {"enemies/shaman", "spell", "", {"SoundSpawn", "SummonSkeletons", "FinishAttack"}, "Idle"},
        {"bosses/boss1", "attack_melee", "walk", {"HitSound", "HitPlayer", "FinishAttack"}, "Walk"},
        {"bosses/boss2", "attack_melee", "", {"SoundHit", "HitPlayer", "FinishAttack"}, "Idle"},
        {"bosses/boss2",
         "cast",
         "",
         {"SetRedAuraColor", "EnableShield", "SoundJump", "PlaySmoke", "SoundCast", "CastUltimate",
          "CastShakeCamera", "SetBlueAuraColor", "DisableShield", "FinishCast"},
         "Idle"},
        {"bosses/boss3", "attack_melee", "", {"SoundHit", "HitPlayer", "FinishAttack"}, "Idle"},
        {"bosses/boss4",
         "attack_melee",
         "",
         {"SoundHitFrost", "HitPlayer", "FinishAttack"},
         "Idle"},
        {"bosses/boss4",
         "cast",
         "",
         {"SetBlueAuraColor", "PlaySmoke", "CastUltimate", "CastShakeCamera", "SoundHitFrost",
          "FinishCast"},
         "Idle"},
        {"bosses/boss5", "attack_melee", "", strike, "Idle"},
        {"bosses/boss5",
         "cast",
         "",
         {"PlaySmoke", "Cast", "CastShakeCamera", "FinishCast"},
         "Idle"},
        {"bosses/boss6",
         "attack_1",
         "",
         {"SoundHand", "SoundHit", "HitPlayer", "PlaySmoke", "FinishAttack"},
         "Idle"},
        {"bosses/boss6", "attack_2", "", {"SoundHit", "HitPlayer", "FinishAttack"}, "Idle"},
        {"bosses/boss6", "attack_3", "", {"SoundHit", "HitPlayer", "FinishAttack"}, "Idle"},
        {"bosses/boss6",
         "attack_4",
         "",
         {"SoundHand", "SoundHit", "HitPlayer", "CastShakeCamera", "PlaySmoke", "FinishAttack"},
         "Idle"},
        {"bosses/boss6",
         "ultimate_fire",
         "",
         {"SoundFire", "CastShakeCamera", "HitPlayer", "FinishAttack"},
         "Idle"},
        {"bosses/boss6",
         "ultimate_meteor",
         "",
         {"SoundMeteorVoice", "CastSpell", "CastShakeCamera", "PlaySmoke", "FinishAttack"},
         "Idle"},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + c.trigger);
        ASSERT_TRUE(Play(c.machine));
        // An empty gait string starts with its terminating zero, so those rows skip this and stay
        // in the state the machine starts in.
        if (*c.gait) {
            // Idle is cleared as the gait is set, so the two bools never hold together and the
            // machine has only one state to return to.
            animator->SetBool("idle", false);
            animator->SetBool(c.gait, true);
        }
        // Twelve frames let the machine settle into its gait before the trigger, so the action
        // starts from the state it should return to.
        Seconds(0.2f);
        animator->SetTrigger(c.trigger);
        // 120 frames have to cover the longest action and the way back, because the calls and the
        // state are read only once, after the wait. A clip made longer than this fails its row.
        Seconds(2.0f);
        EXPECT_EQ(recorder->calls, c.calls);
        EXPECT_EQ(animator->CurrentState(), c.after);
        world.Destroy(object);
        // The frame after Destroy is run before the next row, so the next machine does not start
        // beside the old one.
        world.Frame(1.0f / 60.0f);
    }
    // No trigger or bool the brains set is missing from its machine.
    for (const std::string& line : sb::Log::Captured()) {
        // Every captured line fails the test, whatever it says, so a new log message on this path
        // needs a change here too.
        ADD_FAILURE() << line;
    }
}

TEST_F(EnemyAnimationTest, EveryBodyMachineWalksAndDies) {
    const char* bodies[] = {
        "enemies/skeleton", "enemies/zombie", "enemies/succubus",  "enemies/hound",
        "enemies/archer",   "enemies/monk",   "enemies/imp",       "enemies/harpy",
        "enemies/shaman",   "enemies/runner", "enemies/shieldman", "bosses/boss1",
        "bosses/boss2",     "bosses/boss3",   "bosses/boss4",      "bosses/boss5"};
    for (const char* machine : bodies) {
        SCOPED_TRACE(machine);
        ASSERT_TRUE(Play(machine));
        // The body sets these four on every move, whatever the kind.
        for (const char* b : {"idle", "walk", "run", "dive"}) {
            // FindBool gives an index, so 0 is a valid find and a negative number means the
            // machine lacks the bool.
            EXPECT_GE(animator->Controller()->FindBool(b), 0) << b;
        }
        animator->SetBool("idle", false);
        animator->SetBool("walk", true);
        Seconds(0.1f);
        EXPECT_EQ(animator->CurrentState(), "Walk");
        // Walk is still true when death fires, so the machine must let death win and must not slip
        // back into Walk afterwards.
        animator->SetTrigger("death");
        Seconds(3.0f);
        // A corpse holds its last frame.
        EXPECT_EQ(animator->CurrentState(), "Death");
        // Exactly 1 means the clip stopped at its end; a looping clip would have wrapped round
        // during the 3 seconds.
        EXPECT_EQ(animator->NormalizedTime(), 1.0f);
        world.Destroy(object);
        world.Frame(1.0f / 60.0f);
    }
}

TEST_F(EnemyAnimationTest, TheShieldmanShowsItsDeathShieldAsTheShieldDrops) {
    ASSERT_TRUE(Play("enemies/shieldman"));
    animator->SetTrigger("death");
    Seconds(0.1f);
    // Two looks place the call in time: nothing after 6 frames, exactly one call after 24, so the
    // shield appears between about 0.1 and 0.4 s into the death.
    EXPECT_TRUE(recorder->calls.empty());
    Seconds(0.3f);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"EnableDeathShield"});
}

TEST_F(EnemyAnimationTest, TheWalkingTrapMovesOnlyWhileAFootSwings) {
    ASSERT_TRUE(Play("enemies/walking_trap"));
    Seconds(0.5f);
    EXPECT_TRUE(recorder->calls.empty());
    animator->SetBool("idle", false);
    animator->SetBool("walk", true);
    // The wait is 57 frames, and its length is part of the check: a shorter one could miss the
    // second FinishMove and a longer one could take in a third StartMove.
    Seconds(0.95f);  // one stride: two steps
    const std::vector<std::string> stride = {"StartMove", "FinishMove", "StartMove", "FinishMove"};
    EXPECT_EQ(recorder->calls, stride);
    animator->SetBool("walk", false);
    animator->SetBool("idle", true);
    // Cleared after the switch to idle but before any frame runs, so whatever is recorded next was
    // made after the trap was told to stop.
    recorder->calls.clear();
    Seconds(1.0f);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

}  // namespace
