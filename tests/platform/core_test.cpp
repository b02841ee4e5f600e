// The scene host's contract: lifecycle order, routines, delayed calls, destruction, and hooks
// that make or switch objects while objects go.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace {

using sb::Routine;

// Records the hooks it receives by name in call order, while frame-driven work is only counted.
// Keeping Update out of the events list lets a test compare the whole lifecycle with a short fixed
// list, however many frames it ran.
class Probe : public sb::Component {
public:
    const char* TypeName() const override { return "Probe"; }

    void Awake() override {
        events.push_back("Awake");
        // The strings given here are what StartRoutine, StopRoutine, RunningRoutines and Invoke
        // are later called with. Registering in Awake makes the names ready once the object has
        // woken. EndOfFrameLoop is left out, so tests start it by passing the routine itself.
        RegisterRoutine("Tick", [this] { return Tick(); });
        RegisterRoutine("Timed", [this] { return Timed(); });
        RegisterCall("Ring", [this] { ++rings; });
    }
    void OnEnable() override { events.push_back("OnEnable"); }
    void Start() override { events.push_back("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { events.push_back("OnDisable"); }
    void OnDestroy() override { events.push_back("OnDestroy"); }

    // Counts before it waits, so starting it already adds 1 and each later frame adds another:
    // after n frames, one running copy has counted n + 1.
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await sb::NextFrame{};
        }
    }
    Routine Timed() {
        co_await sb::WaitSeconds{1.0f};
        timedDone = true;
    }
    // Waits before it counts, the reverse of Tick: starting it adds nothing, and n frames give
    // exactly n.
    Routine EndOfFrameLoop() {
        for (;;) {
            co_await sb::EndOfFrame{};
            ++endOfFrames;
        }
    }

    std::vector<std::string> events;
    int updates = 0;
    int ticks = 0;
    int rings = 0;
    int endOfFrames = 0;
    bool timedDone = false;
};

struct CoreTest : ::testing::Test {
    sb::World world;
    // The world owns the object and its component. Both pointers dangle once a destroyed object
    // has been freed, so tests must not read through them after that.
    sb::GameObject* object = nullptr;
    Probe* probe = nullptr;

    // The component is attached before Wake, so every test begins with Awake and OnEnable already
    // told and no frame run yet.
    void SetUp() override {
        object = world.CreateObject("probe");
        probe = object->AddComponent<Probe>();
        world.Wake(object);
    }
    // Each step is 1/60 of a second, so 60 frames come to about one second of unscaled time. Float
    // sums may land slightly off, which is why time checks stay a frame or more away from the
    // exact limit.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(1.0f / 60.0f);
        }
    }
};

TEST_F(CoreTest, LifecycleRunsInOrderAndStartWaitsForTheFirstFrame) {
    EXPECT_EQ(probe->events, (std::vector<std::string>{"Awake", "OnEnable"}));
    // Start comes in the first of these frames and does not use it up: Update runs in that same
    // frame too, which gives 2 updates after 2 frames.
    Frames(2);
    EXPECT_EQ(probe->events.back(), "Start");
    EXPECT_EQ(probe->updates, 2);
    object->SetActive(false);
    Frames(1);
    EXPECT_EQ(probe->updates, 2);
    // Switching back on repeats OnEnable at once, without a frame, but not Awake or Start, which
    // come once in a component's life.
    object->SetActive(true);
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "OnDisable", "OnEnable"}));
    // The id is read while the object still exists. After the frame the pointer may not be
    // followed, and looking up the id is the way to ask whether the object is gone.
    uint64_t id = object->id();
    world.Destroy(object);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(world.FindById(id), nullptr);
}

TEST_F(CoreTest, RoutineStartedByNameTwiceRunsTwiceAndOneStopEndsBoth) {
    probe->StartRoutine("Tick");
    probe->StartRoutine("Tick");
    EXPECT_EQ(probe->ticks, 2);  // each ran up to its first wait at once
    EXPECT_EQ(probe->RunningRoutines("Tick"), 2);
    // Both copies resume once in the frame: 2 from starting plus 2 makes 4.
    Frames(1);
    EXPECT_EQ(probe->ticks, 4);
    probe->StopRoutine("Tick");
    Frames(3);
    EXPECT_EQ(probe->ticks, 4);
    EXPECT_EQ(probe->RunningRoutines("Tick"), 0);
}

TEST_F(CoreTest, DirectRoutineSurvivesStopByNameAndEndsOnStopAll) {
    // Started from the routine itself, this copy carries no name, so StopRoutine("Tick") ends just
    // the one started on the next line.
    probe->StartRoutine(probe->Tick());
    probe->StartRoutine("Tick");
    probe->StopRoutine("Tick");
    Frames(2);
    EXPECT_EQ(probe->ticks, 4);  // 2 first runs + the direct one twice
    probe->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(probe->ticks, 4);
}

TEST_F(CoreTest, GameTimeWaitsStandStillAtTimeScaleZeroButEndOfFrameWaitsResume) {
    probe->StartRoutine("Timed");
    probe->StartRoutine(probe->EndOfFrameLoop());
    world.clock.timeScale = 0.0f;
    // Two seconds of unscaled time pass while game time gains nothing, so the one-second wait
    // makes no progress, yet the end-of-frame wait resumes in all 120 frames.
    Frames(120);
    EXPECT_FALSE(probe->timedDone);
    EXPECT_EQ(probe->endOfFrames, 120);
    world.clock.timeScale = 1.0f;
    // 59 frames are about 0.983 s, just short of the wait. Two more make about 1.017 s, which
    // passes it without depending on how 60 float steps round.
    Frames(59);
    EXPECT_FALSE(probe->timedDone);
    Frames(2);
    EXPECT_TRUE(probe->timedDone);
}

TEST_F(CoreTest, DelayedCallSurvivesStopAllButNotDestruction) {
    probe->Invoke("Ring", 0.5f);
    probe->StopAllRoutines();
    // The call is due after about 30 frames. Running 40 shows both that StopAllRoutines did not
    // cancel it and that it rings once rather than repeating.
    Frames(40);
    EXPECT_EQ(probe->rings, 1);
    probe->Invoke("Ring", 0.5f);
    world.Destroy(object);
    Frames(40);  // the owner is gone: the call must not reach freed memory
    // Getting here is the result, since the probe cannot be asked for its count any more.
    SUCCEED();
}

TEST_F(CoreTest, DeactivatingAnObjectStopsItsRoutinesAndReactivatingDoesNotRestartThem) {
    probe->StartRoutine("Tick");
    probe->StartRoutine(probe->Tick());
    // Both copies have counted once at their start and no frame has run, so ticks is 2. It must
    // stay 2 through the frames before and after reactivation.
    object->SetActive(false);
    Frames(3);
    EXPECT_EQ(probe->ticks, 2);
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(probe->ticks, 2);
    // A started routine gives a non-zero handle and a refused one gives 0. The name is still
    // registered after the object was switched off and on.
    EXPECT_EQ(probe->StartRoutine("Tick") != 0, true);
}

TEST_F(CoreTest, RoutineOnAnInactiveObjectDoesNotStartAndUnknownNamesAreLoggedOnce) {
    sb::Log::StartCapture();
    // Forgets which once-only messages were already given, so that the counts below do not depend
    // on tests that ran earlier in the same process.
    sb::Log::ResetOnce();
    EXPECT_EQ(probe->StartRoutine("Nope"), 0u);
    EXPECT_EQ(probe->StartRoutine("Nope"), 0u);
    EXPECT_FALSE(object->CallByName("Missing"));
    EXPECT_FALSE(object->CallByName("Missing"));
    EXPECT_EQ(sb::Log::Count("no routine named Nope on Probe"), 1);
    EXPECT_EQ(sb::Log::Count("no call named Missing on object probe"), 1);
    // The name Tick is registered, so the 0 that follows comes from the object being inactive and
    // not from a failed lookup.
    object->SetActive(false);
    EXPECT_EQ(probe->StartRoutine("Tick"), 0u);
    sb::Log::StopCapture();
}

TEST_F(CoreTest, ChildrenFollowParentActivityAndTransform) {
    sb::GameObject* child = world.CreateObject("child", object);
    Probe* childProbe = child->AddComponent<Probe>();  // woken at once: the parent is live
    EXPECT_EQ(childProbe->events.front(), "Awake");
    child->SetLocalPosition({1.0f, 0.0f});
    object->SetLocalPosition({10.0f, 5.0f});
    // A negative x scale mirrors the children: the child's local x of 1 becomes -1, and 10 - 1
    // gives a world x of 9. Facing follows the same sign.
    object->SetLocalScale({-1.0f, 1.0f});
    EXPECT_FLOAT_EQ(child->Position().x, 9.0f);
    EXPECT_EQ(child->Facing(), -1);
    // Only the parent is switched. The child's component still gets its OnDisable and OnEnable,
    // because what counts is whether the whole chain above it is active.
    object->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(childProbe->events.back(), "OnDisable");
    object->SetActive(true);
    EXPECT_EQ(childProbe->events.back(), "OnEnable");
}

TEST_F(CoreTest, DestroyingParentAndChildInOneFrameIsSafe) {
    sb::GameObject* child = world.CreateObject("child", object);
    child->AddComponent<Probe>();
    // The child is now due to go twice, by its own mark and along with its parent, and must be
    // freed once.
    world.Destroy(child);
    world.Destroy(object);
    Frames(1);
    EXPECT_EQ(world.Find("probe"), nullptr);
    EXPECT_TRUE(world.Roots().empty());
}

// Does what a test asks in its hooks, and writes the hooks it had into a log that outlives
// the world.
class Hooks : public sb::Component {
public:
    const char* TypeName() const override { return "Hooks"; }
    void OnEnable() override { Note("OnEnable"); }
    // The note is written before the callback runs, so whatever the callback causes appears in the
    // log after the hook that caused it. OnDestroy keeps the same order.
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) {
            onDisable(*this);
        }
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }

    // Not owned. It must be set before the object wakes, since Note writes through it without a
    // check, and the vector must outlive the component, whose last notes come as it is destroyed.
    std::vector<std::string>* log = nullptr;
    std::function<void(Hooks&)> onDisable;
    std::function<void(Hooks&)> onDestroy;

private:
    void Note(const char* hook) { log->push_back(gameObject()->name + "." + hook); }
};

Hooks* MakeHooks(sb::World& world, const std::string& name, std::vector<std::string>& log,
                 sb::GameObject* parent = nullptr) {
    sb::GameObject* o = world.CreateObject(name, parent);
    // Under a live parent it wakes as it is added, so it needs its log first.
    auto made = std::make_unique<Hooks>();
    made->log = &log;
    // Taken before the move, which leaves made empty. The object owns the component from then on,
    // so the returned pointer lasts only as long as the object does.
    Hooks* hooks = made.get();
    o->AddComponent(std::move(made));
    // With a parent given, waking is left to that parent: a live one wakes the child on adding,
    // and one not yet woken takes the child along when the test wakes it.
    if (!parent) {
        world.Wake(o);
    }
    return hooks;
}

TEST(TeardownTest, ObjectsMadeByHooksAsTheWorldEndsAreToldAndFreedToo) {
    std::vector<std::string> log;
    {
        // The inner scope ends the world before the log is checked, so the log holds the full
        // teardown.
        sb::World world;
        Hooks* leaving = MakeHooks(world, "leaving", log);
        leaving->onDisable = [&](Hooks& h) { MakeHooks(h.world(), "fromDisable", log); };
        leaving->onDestroy = [&](Hooks& h) { MakeHooks(h.world(), "fromDestroy", log); };
        MakeHooks(world, "next", log);  // a root still to go when the list of roots grows
    }
    // What a hook makes wakes at once, in the middle of the teardown, so fromDisable.OnEnable
    // stands before leaving.OnDestroy. The new roots join the end of the list and go after next,
    // in the order they were made.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "leaving.OnEnable", "next.OnEnable", "leaving.OnDisable",
                       "fromDisable.OnEnable", "leaving.OnDestroy", "fromDestroy.OnEnable",
                       "next.OnDisable", "next.OnDestroy", "fromDisable.OnDisable",
                       "fromDisable.OnDestroy", "fromDestroy.OnDisable", "fromDestroy.OnDestroy"}));
}

TEST(TeardownTest, AChildMadeByAnOnDestroyGoesWithItsParent) {
    std::vector<std::string> log;
    sb::World world;
    Hooks* dying = MakeHooks(world, "dying", log);
    // Here the new object hangs under the one being destroyed, whose own OnDestroy has already
    // been noted. It must still be enabled, disabled and destroyed before the parent is freed.
    dying->onDestroy = [&](Hooks& h) { MakeHooks(h.world(), "late", log, h.gameObject()); };
    world.Destroy(dying->gameObject());
    world.Frame(1.0f / 60.0f);
    world.Frame(1.0f / 60.0f);  // the frame calls must not meet what was freed
    EXPECT_TRUE(world.Roots().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"dying.OnEnable", "dying.OnDisable", "dying.OnDestroy",
                                             "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
}

// Scenes with nothing of their own: the test makes the objects.
class EmptyScenes : public sb::ContentSource {
public:
    int SceneCount() const override { return 2; }
    std::string SceneName(int i) const override { return i == 0 ? "First" : "Second"; }
    int SceneIndex(std::string_view name) const override {
        return name == "First" ? 0 : (name == "Second" ? 1 : -1);
    }
    // Reports success without building anything, so a load here is purely the removal of what was
    // there before.
    bool BuildScene(sb::World&, int) override { return true; }
    sb::GameObject* BuildTemplate(sb::World&, std::string_view, sb::GameObject*) override {
        return nullptr;
    }
};

TEST(TeardownTest, ASceneLoadTakesAlongTheObjectsTheLeavingOnesMake) {
    std::vector<std::string> log;
    sb::World world;
    EmptyScenes scenes;
    world.SetContent(&scenes);
    ASSERT_TRUE(world.LoadSceneNow("First"));
    Hooks* kept = MakeHooks(world, "kept", log);
    world.KeepOnLoad(kept->gameObject());
    Hooks* leaving = MakeHooks(world, "leaving", log);
    // Ids are kept instead of pointers, because both objects should be freed by the time they are
    // looked up.
    uint64_t woken = 0;
    uint64_t unwoken = 0;
    leaving->onDisable = [&](Hooks& h) {
        woken = MakeHooks(h.world(), "fromDisable", log)->gameObject()->id();
    };
    // This one is never woken and has no component, so it leaves no trace in the log and its id is
    // the sole way to check that it went.
    leaving->onDestroy = [&](Hooks& h) { unwoken = h.world().CreateObject("bare")->id(); };

    ASSERT_TRUE(world.LoadSceneNow("Second"));
    EXPECT_EQ(world.FindById(woken), nullptr);
    EXPECT_EQ(world.FindById(unwoken), nullptr);
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0].get(), kept->gameObject());
    EXPECT_EQ(log.back(), "fromDisable.OnDestroy");
}

TEST(TeardownTest, AKeptObjectMarkedForDestructionGoesAtASceneLoadedAtOnce) {
    std::vector<std::string> log;
    sb::World world;
    EmptyScenes scenes;
    world.SetContent(&scenes);
    ASSERT_TRUE(world.LoadSceneNow("First"));
    Hooks* kept = MakeHooks(world, "kept", log);
    world.KeepOnLoad(kept->gameObject());
    const uint64_t id = kept->gameObject()->id();
    // No frame runs between this mark and the load, so the load itself has to carry out the
    // destruction, and KeepOnLoad must not save a marked object.
    world.Destroy(kept->gameObject());
    ASSERT_TRUE(world.LoadSceneNow("Second"));
    EXPECT_EQ(world.FindById(id), nullptr);
    EXPECT_EQ(log.back(), "kept.OnDestroy");
}

// An OnDisable that switches its object (or the parent that was switched off) back on: the
// deactivation finishes telling every component, then the object wakes whole again.
class ReentryTest : public ::testing::TestWithParam<bool> {};

TEST_P(ReentryTest, AnOnDisableThatReactivatesLeavesEveryComponentEnabled) {
    const bool viaParent = GetParam();
    std::vector<std::string> log;
    sb::World world;
    sb::GameObject* parent = world.CreateObject("parent");
    Hooks* hooks = MakeHooks(world, "child", log, parent);
    sb::GameObject* child = hooks->gameObject();
    auto* box = child->AddComponent<sb::BoxCollider>();
    Probe* probe = child->AddComponent<Probe>();
    world.Wake(parent);
    sb::GameObject* switched = viaParent ? parent : child;
    hooks->onDisable = [&](Hooks&) {
        // Stops the callback from reviving the object a second time. At the tested OnDisable the
        // log holds 2 entries, so it switches back on. When the world ends, the OnDisable note is
        // the fourth entry and the condition fails.
        if (log.size() < 4) {
            switched->SetActive(true);
        }
    };

    // The callback switches the object on again inside this call, so by the time it returns the
    // object is active and no frame is needed.
    switched->SetActive(false);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_TRUE(box->InWorld()) << "a collider left out of physics on an active object";
    EXPECT_EQ(log,
              (std::vector<std::string>{"child.OnEnable", "child.OnDisable", "child.OnEnable"}));
    // Probe must get its own OnDisable before the second OnEnable. Two OnEnable calls in a row
    // would mean the reactivation cut the round of OnDisable calls short.
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ReentryTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Parent" : "Self"; });

}  // namespace
