/*
 * Runs ParticleEffect through World::Frame with hand-picked time steps and checks how many
 * particles live, where they are and whether their storage moves. AddEffect gives a test an effect
 * that is already awake but silent, with playOnAwake off and a rate of zero, so the fields a test
 * sets next and its call to Play decide what is emitted. The seed test builds a world of its own
 * for each run instead.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEffect.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

// A quarter is exact in binary, so two frames add up to exactly 0.5 and the durations and
// lifetimes of 0.5 s end on a frame, not beside one.
constexpr float kDt = 0.25f;

class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffect* AddEffect(World& world, Vec2 at = {}, Vec2 scale = {1.0f, 1.0f}) {
        SetCurrentWorld(&world);
        GameObject* o = world.CreateObject("effect");
        o->SetLocalPosition(at);
        o->SetLocalScale(scale);
        auto* effect = o->AddComponent<ParticleEffect>();
        effect->playOnAwake = false;
        effect->rate = 0.0f;
        // Ten seconds outlasts every test that keeps this value, so counts there change through
        // emission, not through particles dying of age.
        effect->lifetime = 10.0f;
        world.Wake(o);
        return effect;
    }

    World world_;
};

TEST_F(ParticleEffectTest, BurstEmitsItsCountThenTheEffectEndsWhenItsParticlesDie) {
    ParticleEffect* e = AddEffect(world_);
    e->burst = 5;
    e->lifetime = 0.5f;
    e->duration = 0.5f;
    world_.Frame(kDt);  // the first frame only starts the component
    EXPECT_FALSE(e->IsAlive());
    e->Play();
    e->Play();  // twice in one frame: still one burst
    world_.Frame(kDt);
    EXPECT_EQ(e->Particles().size(), 5u);
    EXPECT_TRUE(e->IsEmitting());
    world_.Frame(kDt);
    EXPECT_FALSE(e->IsEmitting());  // the cycle of 0.5 s is over
    EXPECT_TRUE(e->IsAlive());
    EXPECT_EQ(e->Particles().size(), 5u);
    world_.Frame(kDt);  // half a second old: gone
    EXPECT_EQ(e->Particles().size(), 0u);
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEffectTest, RateEmitsOverTimeLoopsRepeatTheBurstAndStopLetsParticlesFinish) {
    ParticleEffect* e = AddEffect(world_);
    e->rate = 4.0f;  // one per frame of 0.25 s
    e->burst = 3;
    e->duration = 0.5f;
    e->loop = true;
    world_.Frame(kDt);
    e->Play();
    for (int i = 0; i < 4; ++i) {
        world_.Frame(kDt);
    }
    // Bursts at 0, 0.5 and 1.0 s, and one particle per frame.
    EXPECT_EQ(e->Particles().size(), 3u * 3u + 4u);
    e->Stop();
    world_.Frame(kDt);
    EXPECT_EQ(e->Particles().size(), 13u);
    EXPECT_TRUE(e->IsAlive());
    e->Clear();
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEffectTest, PlayOnAwakeStartsWhenTheObjectIsActivatedAndDeactivationClears) {
    ParticleEffect* e = AddEffect(world_);
    e->playOnAwake = true;
    e->burst = 4;
    // AddEffect woke the object while playOnAwake was still false, so it takes a new activation
    // for the flag to matter.
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    world_.Frame(kDt);
    EXPECT_EQ(e->Particles().size(), 4u);
    e->gameObject()->SetActive(false);
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEffectTest, ThePoolNeverGrowsPastItsCapacity) {
    ParticleEffect* e = AddEffect(world_);
    e->maxParticles = 8;
    e->burst = 20;
    e->rate = 100.0f;
    world_.Frame(kDt);
    e->Play();
    world_.Frame(kDt);
    // Taken once the pool is full. The burst of 20 and 25 more per frame press against a limit of
    // 8, and an unchanged address and capacity show that nothing was reallocated.
    const ParticleEffect::Particle* storage = e->Particles().data();
    size_t capacity = e->Particles().capacity();
    for (int i = 0; i < 5; ++i) {
        world_.Frame(kDt);
        EXPECT_EQ(e->Particles().size(), 8u);
    }
    EXPECT_EQ(e->Particles().data(), storage);
    EXPECT_EQ(e->Particles().capacity(), capacity);
}

TEST_F(ParticleEffectTest, ParticlesFlyInTheEmittersFrameAndFallWithGravity) {
    ParticleEffect* right = AddEffect(world_, {1.0f, 2.0f});
    ParticleEffect* mirrored = AddEffect(world_, {1.0f, 2.0f}, {-1.0f, 1.0f});
    for (ParticleEffect* e : {right, mirrored}) {
        e->direction = 0.0f;
        e->angle = 0.0f;
        e->speed = {2.0f, 2.0f};
        e->gravity = 4.0f;
        e->startRotation = 30.0f;
        e->startRotationY = 180.0f;
        e->burst = 1;
    }
    world_.Frame(kDt);
    right->Play();
    mirrored->Play();
    world_.Frame(kDt);  // born this frame, at the emitter
    world_.Frame(kDt);  // one step of flight
    const ParticleEffect::Particle& a = right->Particles().at(0);
    const ParticleEffect::Particle& b = mirrored->Particles().at(0);
    // One step of 0.25 s at speed 2 covers 0.5: from x = 1 to 1.5, and to 0.5 under the mirrored
    // scale.
    EXPECT_NEAR(a.position.x, 1.5f, 1e-5);
    EXPECT_NEAR(b.position.x, 0.5f, 1e-5);
    // Gravity 4 over 0.25 s gives -1. The height then drops by 1 * 0.25, so velocity is updated
    // before position.
    EXPECT_NEAR(a.velocity.y, -1.0f, 1e-5);
    EXPECT_NEAR(a.position.y, 2.0f - 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(a.rotation, 30.0f);
    EXPECT_FLOAT_EQ(b.rotationY, 180.0f);
}

TEST_F(ParticleEffectTest, SameSeedSameParticlesAndTimeScaleZeroFreezesThem) {
    auto run = [](uint64_t seed) {
        WorldOptions options;
        options.seed = seed;
        World world(options);
        SetCurrentWorld(&world);
        GameObject* o = world.CreateObject("effect");
        auto* e = o->AddComponent<ParticleEffect>();
        e->burst = 6;
        e->rate = 8.0f;
        e->angle = 360.0f;
        e->radius = 0.5f;
        e->speed = {1.0f, 3.0f};
        world.Wake(o);
        for (int i = 0; i < 6; ++i) {
            world.Frame(1.0f / 60.0f);
        }
        std::vector<Vec2> positions;
        for (const auto& p : e->Particles()) {
            positions.push_back(p.position);
        }
        world.clock.timeScale = 0.0f;
        world.Frame(1.0f / 60.0f);
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_EQ(e->Particles()[i].position, positions[i]);
        }
        return positions;
    };
    std::vector<Vec2> first = run(7);
    // Without this, two runs that emitted nothing would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

}  // namespace
}  // namespace sb
