// A level's worth of bodies (each with a component and a sprite, 200 of them animated): the cost of
// a headless frame against the cost of stepping the same bodies in bare Box2D. Each case reports
// the median of its per-call times as "median_us".
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "MedianTimer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace {

using namespace sb;

constexpr int kObjects = 1000;
constexpr int kTriggers = 100;  // of the objects
constexpr int kAnimated = 200;  // of the objects
constexpr float kSpacing = 1.5f;
constexpr float kSpeed = 0.5f;
constexpr float kBox = 0.5f;
constexpr float kFloorLeft = -10.0f;
constexpr float kFloorRight = 2000.0f;

// Solid boxes stand on a frictionless floor side by side, never touching each other; the
// triggers straddle the floor's surface and touch it all the time. Moving, every body slides
// along and stays awake (the worst case); resting, the bodies fall asleep as they would in a
// level where most things stand still.
bool IsTrigger(int i) {
    return i % (kObjects / kTriggers) == 0;
}
b2Vec2 Start(int i) {
    return {static_cast<float>(i) * kSpacing, IsTrigger(i) ? 0.0f : kBox * 0.5f};
}
std::vector<b2Vec2> FloorLoop() {
    return {{kFloorLeft, -1.0f}, {kFloorRight, -1.0f}, {kFloorRight, 0.0f}, {kFloorLeft, 0.0f}};
}

class Pacer : public Component {
public:
    const char* TypeName() const override { return "Pacer"; }
    void Update() override { ++frames; }
    long frames = 0;
};

std::unique_ptr<World> BuildWorld(bool moving) {
    auto world = std::make_unique<World>();
    GameObject* floor = world->CreateObject("floor");
    floor->tag = "Ground";
    std::vector<Vec2> loop;
    for (b2Vec2 p : FloorLoop()) {
        loop.push_back({p.x, p.y});
    }
    auto* chain = floor->AddComponent<ChainCollider>();
    chain->SetPoints(loop, true);
    chain->SetFriction(0.0f);
    world->Wake(floor);
    for (int i = 0; i < kObjects; ++i) {
        GameObject* o = world->CreateObject("body");
        b2Vec2 at = Start(i);
        o->SetPosition({at.x, at.y});
        auto* rb = o->AddComponent<Rigidbody>();
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize({kBox, kBox});
        box->SetFriction(0.0f);
        if (IsTrigger(i)) {
            box->SetTrigger(true);
            rb->SetGravityScale(0.0f);
        }
        o->AddComponent<Pacer>();
        o->AddComponent<SpriteRenderer>();
        if (i < kAnimated) {
            o->AddComponent<Animator>()->SetController(AnimatorLibrary::Find("test_blob"));
        }
        world->Wake(o);
        rb->SetVelocity({moving ? kSpeed : 0.0f, 0.0f});
    }
    return world;
}

// The same bodies, shapes and settings without the engine around them.
std::unique_ptr<b2World> BuildBareWorld(bool moving) {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    b2BodyDef floorDef;
    b2Body* floor = world->CreateBody(&floorDef);
    std::vector<b2Vec2> loop = FloorLoop();
    b2ChainShape chain;
    chain.CreateLoop(loop.data(), static_cast<int>(loop.size()));
    b2FixtureDef floorFixture;
    floorFixture.shape = &chain;
    floorFixture.friction = 0.0f;
    floor->CreateFixture(&floorFixture);
    for (int i = 0; i < kObjects; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = Start(i);
        def.fixedRotation = true;
        def.gravityScale = IsTrigger(i) ? 0.0f : 1.0f;
        def.linearVelocity.Set(moving ? kSpeed : 0.0f, 0.0f);
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(kBox * 0.5f, kBox * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1.0f;
        fixture.friction = 0.0f;
        fixture.isSensor = IsTrigger(i);
        body->CreateFixture(&fixture);
        b2MassData mass;
        body->GetMassData(&mass);
        mass.mass = 1.0f;
        body->SetMassData(&mass);
    }
    return world;
}

constexpr int kWarmUpFrames = 120;  // contacts made, resting bodies asleep

void Label(benchmark::State& state) {
    state.SetLabel(state.range(0) ? "moving" : "resting");
}

void BM_BareBox2DStep(benchmark::State& state) {
    std::unique_ptr<b2World> world = BuildBareWorld(state.range(0) != 0);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world->Step(World::kFixedStep, Physics::kVelocityIterations, Physics::kPositionIterations);
    }
    MeasureMedian(state, [&] {
        world->Step(World::kFixedStep, Physics::kVelocityIterations, Physics::kPositionIterations);
    });
    Label(state);
}
BENCHMARK(BM_BareBox2DStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The wrapper alone: syncing bodies in and out, stepping and reporting.
void BM_PhysicsStep(benchmark::State& state) {
    std::unique_ptr<World> world = BuildWorld(state.range(0) != 0);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world->Frame(World::kFixedStep);
    }
    MeasureMedian(state, [&] { world->physics().Step(World::kFixedStep); });
    Label(state);
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A whole headless frame at 60 fps: most frames run one physics step, every sixth none.
void BM_WorldFrame60(benchmark::State& state) {
    std::unique_ptr<World> world = BuildWorld(state.range(0) != 0);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world->Frame(World::kFixedStep);
    }
    MeasureMedian(state, [&] { world->Frame(1.0f / 60.0f); });
    Label(state);
}
BENCHMARK(BM_WorldFrame60)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The ratio the frame goal is about: a frame that runs one step against the bare Box2D step of the
// same bodies, the two taken turn about in one loop so drift of the machine enters both alike.
void BM_FrameOverBareStep(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    std::unique_ptr<World> world = BuildWorld(moving);
    std::unique_ptr<b2World> bare = BuildBareWorld(moving);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world->Frame(World::kFixedStep);
        bare->Step(World::kFixedStep, Physics::kVelocityIterations, Physics::kPositionIterations);
    }
    MeasureMedianPair(
        state,
        [&] {
            bare->Step(World::kFixedStep, Physics::kVelocityIterations,
                       Physics::kPositionIterations);
        },
        [&] { world->Frame(World::kFixedStep); }, "bare_us", "frame_us");
    Label(state);
}
BENCHMARK(BM_FrameOverBareStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame that always runs exactly one physics step.
void BM_WorldFrameOneStep(benchmark::State& state) {
    std::unique_ptr<World> world = BuildWorld(state.range(0) != 0);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world->Frame(World::kFixedStep);
    }
    MeasureMedian(state, [&] { world->Frame(World::kFixedStep); });
    Label(state);
}
BENCHMARK(BM_WorldFrameOneStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
