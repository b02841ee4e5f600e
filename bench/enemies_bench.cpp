// The stress scene of a busy level: 300 melee enemies patrolling (a few of them fighting the
// hero), 500 souls in flight and 100 shots in the air, on the game's real templates. Reports
// the median headless frame as "median_us".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchWorld.h"
#include "MedianTimer.h"
#include "app/AppComponents.h"
#include "game/player/PlayerDetector.h"
#include "game/world/PoolManager.h"
#include "game/world/ProjectileController.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace {

using namespace sb;

constexpr int kEnemies = 300;
constexpr int kSouls = 500;
constexpr int kShots = 100;
constexpr int kWarmUpFrames = 60;
constexpr int kFew = 100;
constexpr int kMany = 3000;

// Stands in for the hero's pickup: a soul that reaches the hero is sent off to fly in again
// from somewhere else, so the scene keeps all its souls in flight.
class SoulCatcher : public Component {
public:
    const char* TypeName() const override { return "SoulCatcher"; }
    void OnTriggerEnter(const Contact& contact) override {
        if (contact.otherTag != "soul") {
            return;
        }
        ++caught;
        GameObject* soul = contact.other;
        soul->SetActive(false);
        soul->SetPosition(FarAway(world()));
        soul->SetActive(true);
    }
    static inline long caught = 0;
    static Vec2 FarAway(World& world) {
        const float side = world.random.Range(0, 2) == 0 ? -1.0f : 1.0f;
        return {side * world.random.Range(8.0f, 30.0f), world.random.Range(1.0f, 9.0f)};
    }
};

struct Stress : BenchWorld {
    int enemies = kEnemies;
    int souls = kSouls;
    int shots = kShots;

    explicit Stress(int enemyCount = kEnemies, bool withFlyers = true)
        : BenchWorld("sb_bench_enemies"),
          enemies(enemyCount),
          souls(withFlyers ? enemyCount * kSouls / kEnemies : 0),
          shots(withFlyers ? enemyCount * kShots / kEnemies : 0) {
        // Under every enemy's patrol, however many there are.
        const float length = 3.0f * static_cast<float>(enemies) + 200.0f;
        BuildFlatLevel(length, length / 2.0f - 100.0f);
        GameObject* hero = world->Instantiate("hero", {0.0f, 0.0f});
        // The catcher stands in for the hero's own pickup, which would bank and save each soul
        // (a file write per soul) and end its flight.
        GameObject* hurtbox = hero->FindChild("Hurtbox");
        hurtbox->GetComponent<PlayerDetector>()->SetEnabled(false);
        hurtbox->AddComponent<SoulCatcher>();

        for (int i = 0; i < enemies; ++i) {
            // The first few stand by the hero and fight; the rest patrol the level.
            const float x = i < 6 ? 1.5f + 0.5f * static_cast<float>(i) : 20.0f + 3.0f * i;
            world->Instantiate(i % 2 ? "zombie" : "skeleton", {x, 0.0f});
        }
        for (int i = 0; i < souls; ++i) {
            PoolManager::GetObject(
                "Soul", {world->random.Range(-15.0f, 15.0f), world->random.Range(2.0f, 9.0f)},
                0.0f);
        }
        for (int i = 0; i < shots; ++i) {
            GameObject* shot =
                PoolManager::GetObject("UltimateShuriken", {-30.0f + 0.6f * i, 7.0f}, 0.0f);
            auto* p = shot->GetComponent<ProjectileController>();
            p->type = ProjectileController::Type::enemyProjectile;  // no off-screen return
            p->speed = 1.5f;
            p->direction = {i % 2 ? 1.0f : -1.0f, 0.0f};
        }
        for (int i = 0; i < kWarmUpFrames; ++i) {
            world->Frame(1.0f / 60.0f);
        }
    }
};

void BM_StressFrame(benchmark::State& state) {
    Stress stress;
    const long caughtBefore = SoulCatcher::caught;
    MeasureMedian(state, [&] { stress.world->Frame(1.0f / 60.0f); });
    // Souls that reached the hero while measured: they really fly all the way.
    state.counters["souls_caught"] = static_cast<double>(SoulCatcher::caught - caughtBefore);
    state.SetLabel("300 enemies, 500 souls, 100 shots");
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMicrosecond);

// Whether a frame's cost grows with the number of enemies and no faster: the median frame of the
// stress scene at 100 and at 3,000 enemies (with souls and shots in the same proportion, or
// without), each divided by its enemy count, one scene after the other in this run.
// "ratio" is the per-enemy cost at 3,000 over the cost at 100.
double MedianFrame(int enemies, bool withFlyers, int frames) {
    Stress stress(enemies, withFlyers);
    std::vector<double> micros;
    for (int i = 0; i < frames; ++i) {
        auto begin = std::chrono::steady_clock::now();
        stress.world->Frame(1.0f / 60.0f);
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    return micros[micros.size() / 2];
}

void BM_PerEnemyCost(benchmark::State& state) {
    const bool withFlyers = state.range(0) != 0;
    double few = 0.0;
    double many = 0.0;
    for (auto _ : state) {
        few = MedianFrame(kFew, withFlyers, 600);
        many = MedianFrame(kMany, withFlyers, 120);
    }
    state.counters["us_per_enemy_100"] = few / kFew;
    state.counters["us_per_enemy_3000"] = many / kMany;
    state.counters["ratio"] = (many / kMany) / (few / kFew);
    state.SetLabel(withFlyers ? "enemies with souls and shots" : "enemies alone");
}
BENCHMARK(BM_PerEnemyCost)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
