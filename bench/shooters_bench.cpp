// The stress scene of a level full of shooting: 100 archers, monks and harpies around the hero,
// all of them shooting at it, and 300 shots in flight over the scene besides theirs, on the
// game's real templates. Reports the median headless frame as "median_us".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchWorld.h"
#include "MedianTimer.h"
#include "app/AppComponents.h"
#include "game/data/DataManager.h"
#include "game/player/PlayerDetector.h"
#include "game/world/BackToPoolTimer.h"
#include "game/world/PoolManager.h"
#include "game/world/ProjectileController.h"
#include "platform/audio/Audio.h"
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

constexpr int kShooters = 100;
constexpr int kShotsInFlight = 300;
constexpr int kWarmUpFrames = 120;

struct Volley : BenchWorld {
    Volley() : BenchWorld("sb_bench_shooters") {
        BuildFlatLevel(400.0f, 0.0f);
        GameObject* hero = world->Instantiate("hero", {0.0f, 0.0f});
        // The hero takes no harm (its hurt box's reactions are off), so the shooting never
        // ends; the shots still stop at it.
        hero->FindChild("Hurtbox")->GetComponent<PlayerDetector>()->SetEnabled(false);

        // On both sides of the hero, turned to it, within their sight and range.
        const char* kinds[] = {"archer", "monk", "harpy"};
        for (int i = 0; i < kShooters; ++i) {
            const char* kind = kinds[i % 3];
            const float side = i % 2 ? 1.0f : -1.0f;
            const bool flies = i % 3 == 2;
            const float x = side * (flies ? 1.0f + 0.08f * i : 3.0f + 0.07f * i);
            GameObject* shooter = world->Instantiate(kind, {x, flies ? 3.2f : 0.0f});
            shooter->SetLocalScale({-side, shooter->LocalScale().y});
        }
        // Shots flying over the scene the whole time, besides the ones the shooters fire.
        for (int i = 0; i < kShotsInFlight; ++i) {
            GameObject* shot = PoolManager::GetObject(i % 2 ? "Arrow" : "MonkFireball",
                                                      {-30.0f + 0.2f * i, 8.0f + 0.02f * i}, 0.0f);
            shot->GetComponent<BackToPoolTimer>()->StopAllRoutines();
            auto* p = shot->GetComponent<ProjectileController>();
            p->speed = 1.5f;
            p->direction = {i % 4 < 2 ? 1.0f : -1.0f, 0.0f};
        }
        for (int i = 0; i < kWarmUpFrames; ++i) {
            world->Frame(1.0f / 60.0f);
        }
    }
    int InFlight() const {
        int n = 0;
        for (ProjectileController* p : world->FindComponents<ProjectileController>()) {
            n += p->move && p->type == ProjectileController::Type::enemyProjectile ? 1 : 0;
        }
        return n;
    }
};

// The shooters' sounds of shooting (bow, cast, harpy's cry) played since the last call.
long ShotsFired(World& world) {
    const Settings& s = DataManager::setting;
    long n = 0;
    for (const Audio::PlayedSound& played : world.audio().Played()) {
        n += played.clip == s.clip_bow || played.clip == s.clip_boss6_fire ||
                     played.clip == s.clip_harpyAttack
                 ? 1
                 : 0;
    }
    world.audio().ClearPlayed();
    return n;
}

void BM_ShootersFrame(benchmark::State& state) {
    Volley volley;
    ShotsFired(*volley.world);
    MeasureMedian(state, [&] { volley.world->Frame(1.0f / 60.0f); });
    // They really shoot all along: shots fired per second of game time while measured.
    const double seconds = static_cast<double>(state.iterations()) / 60.0;
    state.counters["shots_per_s"] = static_cast<double>(ShotsFired(*volley.world)) / seconds;
    state.counters["shots_in_flight"] = volley.InFlight();
    state.SetLabel("100 shooters, 300 shots besides theirs");
}
BENCHMARK(BM_ShootersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
