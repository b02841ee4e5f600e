// Soul bursts release souls one per interval; each soul rises, cannot be collected while it
// does, and then homes in on the hero ever faster until it touches the hero's hurt box.
#include <cmath>
#include <string>
#include <vector>

#include "game/world/PoolManager.h"
#include "game/world/Soul.h"
#include "game/world/SoulSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/ArenaTest.h"

namespace {

// Notes what touches the object it sits on, with the time of each touch.
class TouchRecorder : public sb::Component {
public:
    const char* TypeName() const override { return "TouchRecorder"; }
    void OnTriggerEnter(const sb::Contact& contact) override {
        tags.emplace_back(contact.otherTag);
        times.push_back(world().clock.Time());
    }
    std::vector<std::string> tags;
    std::vector<double> times;
};

class SoulsTest : public ArenaTest {
protected:
    SoulSpawner* Burst(sb::Vec2 at, float interval) {
        sb::GameObject* burst = PoolManager::GetObject("SoulSpawner", at, 0.0f);
        auto* spawner = burst->GetComponent<SoulSpawner>();
        spawner->spawnInterval = interval;
        return spawner;
    }
    size_t Souls() { return world->FindComponents<Soul>().size(); }
};

TEST_F(SoulsTest, ABurstReleasesOneSoulPerIntervalAndThenFreesItself) {
    PlaceHero(-100.0f);  // too far for a soul to reach and be banked during the count
    SoulSpawner* burst = Burst({10.0f, 1.0f}, 0.5f);
    burst->SpawnSouls(3.0f);
    EXPECT_EQ(Souls(), 1u);
    Seconds(0.45f);
    EXPECT_EQ(Souls(), 1u);
    Seconds(0.1f);
    EXPECT_EQ(Souls(), 2u);
    Seconds(0.5f);
    EXPECT_EQ(Souls(), 3u);
    EXPECT_TRUE(burst->gameObject()->ActiveSelf());
    Seconds(0.5f);
    EXPECT_EQ(Souls(), 3u);
    EXPECT_FALSE(burst->gameObject()->ActiveSelf());
}

TEST_F(SoulsTest, AFractionalCountRoundsUpAndNothingIsNone) {
    struct Case {
        float count;
        size_t souls;
    };
    for (const Case& c : {Case{2.5f, 3u}, Case{0.0f, 0u}, Case{-1.0f, 0u}}) {
        StartArena();
        SoulSpawner* burst = Burst({10.0f, 1.0f}, 0.1f);
        burst->SpawnSouls(c.count);
        Seconds(0.5f);
        EXPECT_EQ(Souls(), c.souls) << c.count;
        EXPECT_FALSE(burst->gameObject()->ActiveSelf());
    }
}

TEST_F(SoulsTest, ASoulRisesUncollectableThenHomesInOnTheHerosHurtBox) {
    TouchRecorder* hurtbox = HeroHurtbox()->AddComponent<TouchRecorder>();
    // Released right inside the hero's hurt box.
    sb::GameObject* object = PoolManager::GetObject("Soul", HeroHurtbox()->Position(), 0.0f);
    sb::Collider* collider = object->GetComponent<sb::Collider>();
    const float startY = object->Position().y;
    EXPECT_FALSE(collider->enabled());
    Frames(20);
    EXPECT_TRUE(hurtbox->tags.empty()) << "not while it rises";
    EXPECT_GT(object->Position().y, startY + 0.5f);
    EXPECT_LT(std::abs(object->Position().x - HeroObject()->Position().x), 0.7f);
    while (!collider->enabled() && world->clock.Time() < 5.0) {
        Frames(1);
        EXPECT_TRUE(hurtbox->tags.empty());
    }
    ASSERT_TRUE(collider->enabled()) << "collectable once it has risen";
    Seconds(1.0f);
    ASSERT_FALSE(hurtbox->tags.empty());
    EXPECT_EQ(hurtbox->tags.front(), "soul");
}

TEST_F(SoulsTest, TheHomingSpeedGrowsEveryFrame) {
    HeroObject()->GetComponent<sb::Rigidbody>()->SetKinematic(true);
    HeroObject()->SetPosition({-60.0f, 0.0f});
    sb::GameObject* object = PoolManager::GetObject("Soul", {0.0f, 5.0f}, 0.0f);
    Soul* soul = object->GetComponent<Soul>();
    soul->upHeight = 0.0f;  // straight to homing
    soul->accel = 0.5f;
    Frames(3);
    std::vector<float> steps;
    float x = object->Position().x;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        steps.push_back(x - object->Position().x);
        x = object->Position().x;
    }
    const float gain = soul->accel * kDt;  // per frame, in metres
    EXPECT_NEAR(steps[1] - steps[0], gain, 1e-4);
    EXPECT_NEAR(steps[2] - steps[1], gain, 1e-4);
}

}  // namespace
