// The scene host's contract: lifecycle order, routines, delayed calls, destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace {

using sb::Routine;

class Probe : public sb::Component {
public:
    const char* TypeName() const override { return "Probe"; }

    void Awake() override {
        events.push_back("Awake");
        RegisterRoutine("Tick", [this] { return Tick(); });
        RegisterRoutine("Timed", [this] { return Timed(); });
        RegisterCall("Ring", [this] { ++rings; });
    }
    void OnEnable() override { events.push_back("OnEnable"); }
    void Start() override { events.push_back("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { events.push_back("OnDisable"); }
    void OnDestroy() override { events.push_back("OnDestroy"); }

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
    sb::GameObject* object = nullptr;
    Probe* probe = nullptr;

    void SetUp() override {
        object = world.CreateObject("probe");
        probe = object->AddComponent<Probe>();
        world.Wake(object);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(1.0f / 60.0f);
        }
    }
};

TEST_F(CoreTest, LifecycleRunsInOrderAndStartWaitsForTheFirstFrame) {
    EXPECT_EQ(probe->events, (std::vector<std::string>{"Awake", "OnEnable"}));
    Frames(2);
    EXPECT_EQ(probe->events.back(), "Start");
    EXPECT_EQ(probe->updates, 2);
    object->SetActive(false);
    Frames(1);
    EXPECT_EQ(probe->updates, 2);
    object->SetActive(true);
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "OnDisable", "OnEnable"}));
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
    Frames(1);
    EXPECT_EQ(probe->ticks, 4);
    probe->StopRoutine("Tick");
    Frames(3);
    EXPECT_EQ(probe->ticks, 4);
    EXPECT_EQ(probe->RunningRoutines("Tick"), 0);
}

TEST_F(CoreTest, DirectRoutineSurvivesStopByNameAndEndsOnStopAll) {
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
    Frames(120);
    EXPECT_FALSE(probe->timedDone);
    EXPECT_EQ(probe->endOfFrames, 120);
    world.clock.timeScale = 1.0f;
    Frames(59);
    EXPECT_FALSE(probe->timedDone);
    Frames(2);
    EXPECT_TRUE(probe->timedDone);
}

TEST_F(CoreTest, DelayedCallSurvivesStopAllButNotDestruction) {
    probe->Invoke("Ring", 0.5f);
    probe->StopAllRoutines();
    Frames(40);
    EXPECT_EQ(probe->rings, 1);
    probe->Invoke("Ring", 0.5f);
    world.Destroy(object);
    Frames(40);  // the owner is gone: the call must not reach freed memory
    SUCCEED();
}

TEST_F(CoreTest, DeactivatingAnObjectStopsItsRoutinesAndReactivatingDoesNotRestartThem) {
    probe->StartRoutine("Tick");
    probe->StartRoutine(probe->Tick());
    object->SetActive(false);
    Frames(3);
    EXPECT_EQ(probe->ticks, 2);
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(probe->ticks, 2);
    EXPECT_EQ(probe->StartRoutine("Tick") != 0, true);
}

TEST_F(CoreTest, RoutineOnAnInactiveObjectDoesNotStartAndUnknownNamesAreLoggedOnce) {
    sb::Log::StartCapture();
    sb::Log::ResetOnce();
    EXPECT_EQ(probe->StartRoutine("Nope"), 0u);
    EXPECT_EQ(probe->StartRoutine("Nope"), 0u);
    EXPECT_FALSE(object->CallByName("Missing"));
    EXPECT_FALSE(object->CallByName("Missing"));
    EXPECT_EQ(sb::Log::Count("no routine named Nope on Probe"), 1);
    EXPECT_EQ(sb::Log::Count("no call named Missing on object probe"), 1);
    object->SetActive(false);
    EXPECT_EQ(probe->StartRoutine("Tick"), 0u);
    sb::Log::StopCapture();
}

TEST_F(CoreTest, ChildrenFollowParentActivityAndTransform) {
    sb::GameObject* child = world.CreateObject("child", object);
    Probe* childProbe = child->AddComponent<Probe>();  // woken at once: the parent is live
    EXPECT_EQ(childProbe->events.front(), "Awake");
    child->localPosition = {1.0f, 0.0f};
    object->localPosition = {10.0f, 5.0f};
    object->localScale = {-1.0f, 1.0f};
    EXPECT_FLOAT_EQ(child->Position().x, 9.0f);
    EXPECT_EQ(child->Facing(), -1);
    object->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(childProbe->events.back(), "OnDisable");
    object->SetActive(true);
    EXPECT_EQ(childProbe->events.back(), "OnEnable");
}

TEST_F(CoreTest, DestroyingParentAndChildInOneFrameIsSafe) {
    sb::GameObject* child = world.CreateObject("child", object);
    child->AddComponent<Probe>();
    world.Destroy(child);
    world.Destroy(object);
    Frames(1);
    EXPECT_EQ(world.Find("probe"), nullptr);
    EXPECT_TRUE(world.Roots().empty());
}

}  // namespace
