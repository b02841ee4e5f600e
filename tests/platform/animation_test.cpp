/*
 * Checks animation playback by stepping a World by hand with chosen frame lengths and reading back
 * the state, clip time, shown frame and fired events. The fixture puts a renderer, a recording
 * listener and an animator on one walker object, and the animator drives the other two from a JSON
 * controller. Parameters set between frames take effect in the next world frame, while Play
 * switches state at once. The art and anim folders are process-wide settings, so they are
 * redirected before the controller is looked up and put back afterwards. The last test works on
 * the World's list of animated things directly, with small counters in place of animators.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Animated.h"
#include "platform/render/Animations.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

// Records the animation events that reach its object.
class Listener : public Component {
public:
    const char* TypeName() const override { return "Listener"; }
    // Each lambda keeps its own copy of the name, because the loop variable is long gone when an
    // event fires. It also holds this, so the listener has to outlive any use of the registered
    // calls.
    void Listen(std::vector<std::string> names) {
        for (const std::string& name : names) {
            RegisterCall(name, [this, name] {
                // The name is recorded before the hook runs, so an event whose hook disables the
                // animator or plays another state still shows up in the list itself.
                calls.push_back(name);
                if (onCall) {
                    onCall(name);
                }
            });
        }
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    std::vector<std::string> calls;
    // Optional hook, empty by default. It runs inside the event call, while the animator is still
    // in the middle of its advance, which lets a test interfere at exactly that moment.
    std::function<void(const std::string&)> onCall;
};

// The walker fixture: idle (2 frames at 4 fps, loop), run (8 frames at 10 fps, loop, "Step" at
// frame 2 and "Stomp" at frame 6), jump (3 frames, holds), attack (4 frames at 10 fps, events at
// frames 0, 1, 3), hurt (0.5 s logic clip at half speed, "Ouch" at 0.25), stunned (0.4 s logic
// loop, "Wobble" at 0.1).
class AnimationTest : public ::testing::Test {
protected:
    // The folders are switched before Find so that "walker" comes from the fixtures, and log
    // capture starts before the load so that messages from loading can be counted as well.
    void SetUp() override {
        artDir_ = SpriteLibrary::ArtDir();
        animDir_ = AnimatorLibrary::AnimDir();
        SpriteLibrary::SetArtDir(SB_TEST_DIR "/fixtures/art");
        AnimatorLibrary::SetAnimDir(SB_TEST_DIR "/fixtures/anim");
        Log::ResetOnce();
        Log::StartCapture();
        object = world.CreateObject("walker");
        renderer = object->AddComponent<SpriteRenderer>();
        listener = object->AddComponent<Listener>();
        listener->Listen({"Step", "Stomp", "StartFall", "AttackStart", "HitEnemy", "FinishAttack",
                          "Ouch", "Wobble"});
        animator = object->AddComponent<Animator>();
        animator->SetController(AnimatorLibrary::Find("walker"));
        // Waking comes last, when the renderer, listener and controller are all in place: the
        // first test reads the sheet and frame 0 right after this, without stepping the world.
        world.Wake(object);
    }
    void TearDown() override {
        Log::StopCapture();
        SpriteLibrary::SetArtDir(artDir_);
        AnimatorLibrary::SetAnimDir(animDir_);
    }
    // Steps the world a whole number of times, rounded to nearest: Run(0.3f) makes 18 steps of
    // 1/60 s. Without the added 0.5 a quotient that lands just under 18 would be cut to 17.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
            world.Frame(dt);
        }
    }

    World world;
    // These are plain pointers to things made through the world and the object; the fixture never
    // deletes them, and they are of use only while the world lives.
    GameObject* object = nullptr;
    SpriteRenderer* renderer = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;

private:
    std::string artDir_;
    std::string animDir_;
};

TEST_F(AnimationTest, StartsInEntryStateShowingItsFirstFrame) {
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    ASSERT_NE(renderer->sheet, nullptr);
    EXPECT_EQ(renderer->sheet->name, "t/strip");
    EXPECT_EQ(renderer->frame, 0);
    Run(0.3f);  // idle shows sheet frames 0, 1 at 4 fps
    EXPECT_EQ(renderer->frame, 1);
}

// Every case covers the same 2.1 s, from 126 short frames to a single one that crosses two loop
// ends of the 0.8 s clip. The events must come out the same, so they depend on the time passed
// over and not on where frames happen to land.
TEST_F(AnimationTest, EventsFireOncePerPassWhateverTheFrameStep) {
    // 2.1 s of run: Step at 0.2, 1.0, 1.8 and Stomp at 0.6, 1.4, in that order.
    const std::vector<std::string> expected = {"Step", "Stomp", "Step", "Stomp", "Step"};
    struct Case {
        float dt;
        int frames;
    };
    for (Case c : {Case{1.0f / 60.0f, 126}, Case{0.07f, 30}, Case{0.35f, 6}, Case{1.05f, 2},
                   Case{2.1f, 1}}) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        // Setting the same controller again puts the machine back in its entry state. Otherwise
        // the run of the previous case would simply go on and the normalized time below would be
        // too large.
        animator->SetController(animator->Controller());
        animator->SetBool("isRun", true);
        listener->calls.clear();
        for (int i = 0; i < c.frames; ++i) {
            world.Frame(c.dt);
        }
        EXPECT_EQ(animator->CurrentState(), "Run");
        EXPECT_EQ(listener->calls, expected);
        // Normalized time counts finished passes plus the fraction of the current one: 2.1 / 0.8 =
        // 2.625. The full 2.1 s belongs to Run because the transition is taken at the start of the
        // first frame.
        EXPECT_NEAR(animator->NormalizedTime(), 2.1f / 0.8f, 1e-3);
    }
}

// 125 loops with two events each would make 250 calls in one frame. The cap limits the calls but
// not the clock, so normalized time still arrives at 125. The upper bound leaves room for one pass
// beyond the cap.
TEST_F(AnimationTest, LongStallFiresAtMostACappedNumberOfLoopsInOrder) {
    animator->SetBool("isRun", true);
    world.Frame(100.0f);  // 125 loops of run
    const int calls = static_cast<int>(listener->calls.size());
    EXPECT_GE(calls, 2 * Animator::kMaxPassesPerAdvance);
    EXPECT_LE(calls, 2 * (Animator::kMaxPassesPerAdvance + 1));
    for (int i = 0; i < calls; ++i) {
        EXPECT_EQ(listener->calls[static_cast<size_t>(i)], i % 2 == 0 ? "Step" : "Stomp");
    }
    EXPECT_NEAR(animator->NormalizedTime(), 125.0f, 1e-3);
    listener->calls.clear();
    Run(0.8f);  // and it plays on normally afterwards
    EXPECT_EQ(listener->Count("Step"), 1);
    EXPECT_EQ(listener->Count("Stomp"), 1);
}

// The line names the machine's file and clip, so the author finds the event to mend.
TEST_F(AnimationTest, EventWithoutReceiverIsLoggedOnceWithItsFileAndClip) {
    GameObject* mute = world.CreateObject("mute");
    Animator* other = mute->AddComponent<Animator>();
    other->SetController(AnimatorLibrary::Find("walker"));
    world.Wake(mute);
    other->SetBool("isRun", true);
    Run(3.0f);
    const std::string from = " on object mute (tests/fixtures/anim/walker.json, clip \"run\")";
    EXPECT_EQ(Log::Count("no call named Step" + from), 1);
    EXPECT_EQ(Log::Count("no call named Stomp" + from), 1);
}

TEST_F(AnimationTest, UnknownParameterIsLoggedOnceAndIgnored) {
    animator->SetTrigger("jmp");
    animator->SetTrigger("jmp");
    animator->SetBool("isRunning", true);
    EXPECT_FALSE(animator->GetBool("isRunning"));
    // Parameters are looked up by kind as well as by name. Had this call reached the trigger, Idle
    // would have gone to Jump during the run below.
    animator->SetBool("jump", true);  // a trigger, not a bool
    Run(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Log::Count("tests/fixtures/anim/walker.json: no trigger \"jmp\" (set on walker)"), 1);
    EXPECT_EQ(Log::Count("tests/fixtures/anim/walker.json: no bool \"isRunning\" (set on walker)"),
              1);
    EXPECT_EQ(Log::Count("tests/fixtures/anim/walker.json: no bool \"jump\" (set on walker)"), 1);
}

TEST_F(AnimationTest, TriggerStaysSetUntilATransitionConsumesIt) {
    animator->SetTrigger("attack");
    Run(0.1f);
    ASSERT_EQ(animator->CurrentState(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
    animator->SetTrigger("jump");  // nothing leaves Attack on "jump"
    Run(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    EXPECT_TRUE(animator->IsTriggerSet("jump"));
    // The attack has played 0.1 + 0.2 s so far and lasts 0.4 s, so it ends halfway through this
    // run.
    Run(0.2f);  // attack ends, Idle takes the waiting trigger
    EXPECT_EQ(animator->CurrentState(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("jump"));

    // ResetTrigger withdraws the trigger before a frame can see it. What remains is the landing:
    // isGrounded lets Jump end in Idle.
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    animator->SetBool("isGrounded", true);
    Run(1.0f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimationTest, OnEndWaitsForTheClipEndAndItsConditions) {
    animator->SetTrigger("attack");
    // 0.35 s at 10 fps is clip frame 3, and the event on that frame was due at 0.3 s.
    world.Frame(0.35f);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    EXPECT_EQ(renderer->frame, 4);  // last clip frame of [7, 6, 5, 4]
    EXPECT_EQ(listener->Count("FinishAttack"), 1);
    world.Frame(0.1f);  // ends 0.05 s in; the rest goes to Idle
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(animator->ClipTime(), 0.05, 1e-4);
    EXPECT_EQ(renderer->frame, 0);

    animator->SetTrigger("jump");
    Run(1.0f);  // jump holds its last frame until grounded
    EXPECT_EQ(animator->CurrentState(), "Jump");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    EXPECT_EQ(renderer->frame, 6);
    EXPECT_EQ(listener->Count("StartFall"), 1);
    // The clip ended many frames ago. An onEnd transition with conditions stays open after the end
    // and is taken in the first frame in which they hold.
    animator->SetBool("isGrounded", true);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimationTest, OneLongAdvanceCarriesOnThroughAClipEnd) {
    animator->SetTrigger("attack");
    world.Frame(1.0f);  // attack (0.4 s) then 0.6 s of idle
    EXPECT_EQ(listener->calls,
              (std::vector<std::string>{"AttackStart", "HitEnemy", "FinishAttack"}));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(animator->ClipTime(), 0.1, 1e-4);  // 0.6 s into a 0.5 s loop
}

// A trigger is used up by its transition, so it can restart the state once. A bool stays true: if
// it could re-enter Stunned, every 0.05 s step would start the clip over and Wobble at 0.1 s would
// never fire.
TEST_F(AnimationTest, AnyStateTriggerRestartsTheStateButABoolNeverReentersIt) {
    animator->SetTrigger("hit");
    Run(0.6f);  // hurt plays at half speed: Ouch 0.5 s in
    ASSERT_EQ(animator->CurrentState(), "Hurt");
    EXPECT_EQ(listener->Count("Ouch"), 1);
    animator->SetTrigger("hit");
    world.Frame(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Hurt");
    // 0.1 s at half speed is 0.05 s of clip time; without the restart it would stand near 0.35.
    EXPECT_NEAR(animator->ClipTime(), 0.05, 1e-4);  // started over
    Run(0.5f);
    EXPECT_EQ(listener->Count("Ouch"), 2);

    animator->SetBool("stunned", true);
    Run(1.0f, 0.05f);
    EXPECT_EQ(animator->CurrentState(), "Stunned");
    EXPECT_NEAR(animator->NormalizedTime(), 1.0f / 0.4f, 1e-3);
    EXPECT_EQ(listener->Count("Wobble"), 3);  // 0.1, 0.5, 0.9
    animator->SetBool("stunned", false);
    world.Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimationTest, AnyStateTransitionsComeBeforeTheStatesOwn) {
    // From Idle both bools open a way out, one to Run and one from any state to Stunned, so the
    // outcome shows which is looked at first.
    animator->SetBool("isRun", true);
    animator->SetBool("stunned", true);
    world.Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Stunned");
}

TEST_F(AnimationTest, BoolConditionsMoveBothWays) {
    animator->SetBool("isRun", true);
    EXPECT_TRUE(animator->GetBool("isRun"));
    world.Frame(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(renderer->frame, 2);
    // Unlike a trigger, a true bool is not used up by the transition, so Run goes on until the
    // bool is cleared.
    world.Frame(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    animator->SetBool("isRun", false);
    world.Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(renderer->frame, 0);
}

TEST_F(AnimationTest, PlaybackSpeedIsTheAnimatorsTimesTheStates) {
    animator->speed = 2.0f;
    animator->SetTrigger("attack");
    // At double speed 0.19 s plays 0.38 s of the 0.4 s attack; the next 0.02 s brings it to 0.42
    // and past the end.
    world.Frame(0.19f);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    world.Frame(0.02f);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->speed = 1.0f;
    animator->SetTrigger("hit");  // a 0.5 s clip at state speed 0.5
    // 0.9 s at half speed is 0.45 s of clip time, still inside the clip; 0.2 s more makes 0.55.
    world.Frame(0.9f);
    EXPECT_EQ(animator->CurrentState(), "Hurt");
    world.Frame(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimationTest, PlayJumpsIntoAStateAtItsStart) {
    animator->Play("Attack");
    EXPECT_EQ(animator->CurrentState(), "Attack");
    // Sheet frame 7 is the attack clip's first frame, and it is shown before any world frame has
    // run.
    EXPECT_EQ(renderer->frame, 7);
    world.Frame(0.05f);
    EXPECT_EQ(listener->Count("AttackStart"), 1);
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentState(), "Attack");
    EXPECT_TRUE(Log::Contains("no state \"Nowhere\""));
}

TEST_F(AnimationTest, TimeScaleZeroFreezesPlaybackAndTransitions) {
    animator->SetBool("isRun", true);
    world.Frame(0.1f);
    const double before = animator->ClipTime();
    world.clock.timeScale = 0.0f;
    // The trigger is set while time stands still. It must wait rather than be lost, and it moves
    // the machine to Hurt in the first frame that has time in it.
    animator->SetTrigger("hit");
    Run(2.0f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(animator->ClipTime(), before);
    EXPECT_TRUE(listener->calls.empty());
    world.clock.timeScale = 1.0f;
    world.Frame(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Hurt");
}

TEST_F(AnimationTest, DisabledAnimatorFreezesAndResumesWhereItWas) {
    animator->SetBool("isRun", true);
    // 0.15 s stops short of Step at 0.2 s. The second spent disabled is not caught up later, so
    // the next 0.1 s leads to 0.25 and fires Step once.
    world.Frame(0.15f);
    animator->SetEnabled(false);
    EXPECT_FALSE(world.animations().Contains(animator));
    Run(1.0f);
    EXPECT_NEAR(animator->ClipTime(), 0.15, 1e-4);
    EXPECT_TRUE(listener->calls.empty());
    animator->SetEnabled(true);
    world.Frame(0.1f);  // past frame 2 now
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_NEAR(animator->ClipTime(), 0.25, 1e-4);
    EXPECT_EQ(listener->calls, std::vector<std::string>{"Step"});
}

TEST_F(AnimationTest, EventThatSwitchesTheAnimatorOffStopsTheRestOfThePass) {
    listener->onCall = [this](const std::string& name) {
        if (name == "HitEnemy") {
            animator->SetEnabled(false);
        }
    };
    animator->SetTrigger("attack");
    // The frame offers 1 s, but the event at 0.1 s switches the animator off. The rest of the
    // frame is dropped, so neither FinishAttack nor the end of the clip is reached.
    world.Frame(1.0f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"AttackStart", "HitEnemy"}));
    EXPECT_EQ(animator->CurrentState(), "Attack");
    listener->onCall = nullptr;
    animator->SetEnabled(true);
    world.Frame(1.0f);
    EXPECT_EQ(listener->Count("FinishAttack"), 1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimationTest, EventThatPlaysAnotherStateTakesOver) {
    listener->onCall = [this](const std::string& name) {
        if (name == "HitEnemy") {
            animator->Play("Run");
        }
    };
    animator->SetTrigger("attack");
    world.Frame(1.0f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"AttackStart", "HitEnemy"}));
    EXPECT_EQ(animator->CurrentState(), "Run");
    // Exactly zero: the time left over from the attack's frame is not handed to the state that the
    // event started.
    EXPECT_EQ(animator->ClipTime(), 0.0);
}

TEST_F(AnimationTest, ReactivatedObjectStartsOverFromTheEntryState) {
    // Both triggers are set but Idle takes only the jump, so attack is still pending when the
    // object is switched off. If it survived reactivation, the last frame would lead from Idle
    // into Attack.
    animator->SetTrigger("jump");
    animator->SetTrigger("attack");
    animator->SetBool("isGrounded", true);
    world.Frame(0.1f);
    ASSERT_EQ(animator->CurrentState(), "Jump");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("isGrounded"));
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
    world.Frame(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

// Counts the time it is given; may act on the list while being advanced.
class Ticker : public Animated {
public:
    void Advance(float dt) override {
        time += dt;
        ++ticks;
        if (during) {
            during();
        }
    }
    float time = 0.0f;
    int ticks = 0;
    // Runs in the middle of the world's walk over its list, so a test can add or remove entries at
    // that point.
    std::function<void()> during;
};

TEST(Animations, AdvancesWhatIsAddedAndSkipsWhatLeavesMidway) {
    World world;
    Animations& animations = world.animations();
    // The counters are declared after the world and so are destroyed before it, while the list
    // they leave still exists. The third is held by pointer so that it can be destroyed early,
    // while it is still listed.
    Ticker first;
    Ticker second;
    auto third = std::make_unique<Ticker>();
    Ticker late;
    animations.Add(&first);
    animations.Add(&second);
    animations.Add(third.get());
    animations.Add(&first);  // twice is once
    EXPECT_EQ(animations.Count(), 3);
    first.during = [&] {
        animations.Remove(&second);
        animations.Add(&late);
        first.during = nullptr;
    };
    world.Frame(0.25f);
    EXPECT_EQ(first.ticks, 1);
    EXPECT_EQ(second.ticks, 0);
    EXPECT_EQ(third->ticks, 1);
    EXPECT_EQ(late.ticks, 0);  // from the next frame on
    EXPECT_FLOAT_EQ(first.time, 0.25f);

    third.reset();  // leaves the list as it goes
    EXPECT_EQ(animations.Count(), 2);
    // With no time passing, Advance is not called at all, rather than called with 0. At half scale
    // the 0.25 s frame arrives as 0.125.
    world.clock.timeScale = 0.0f;
    world.Frame(0.25f);
    EXPECT_EQ(late.ticks, 0);
    world.clock.timeScale = 0.5f;
    world.Frame(0.25f);
    EXPECT_EQ(late.ticks, 1);
    EXPECT_FLOAT_EQ(late.time, 0.125f);
    EXPECT_EQ(first.ticks, 2);
}

}  // namespace
}  // namespace sb
