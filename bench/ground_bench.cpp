// The ground kinds under load, on the developer arena's real scene, templates and animations:
// a mixed crowd of 300 (shamans summoning beside the hero, crypts raising the dead around it)
// within the 3 ms frame goal, and each kind's cost per enemy and frame beside the melee
// skeleton's. The hero stands shielded in the middle, so the fight goes on for as long as the
// measurement. Reports the median headless frame as "median_us".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "MedianTimer.h"
#include "app/AppComponents.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace {

using namespace sb;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kHeroX = 106.0f;  // the succubus room, in the middle of the arena
constexpr int kCrowd = 300;

// The arena's rooms, between its walls: where a crowd can stand.
struct Room {
    float left;
    float right;
};
constexpr Room kRooms[] = {{14, 32},  {35, 53},   {56, 74},   {77, 95},
                           {98, 116}, {119, 137}, {140, 158}, {161, 183}};

struct Arena : BenchWorld {
    Arena() : BenchWorld("sb_bench_ground") {
        world->LoadSceneNow("Arena");
        for (int i = 0; i < 5; ++i) {
            world->Frame(kDt);
        }
        PlayerController::instance->Shield(
            1e9f);  // every blow is turned away: the hero stays in the fight
    }
    // The i-th of n places spread over the rooms, on the floor.
    static Vec2 Spread(int i, int n) {
        const int rooms = static_cast<int>(std::size(kRooms));
        const Room& r = kRooms[i % rooms];
        const int perRoom = (n + rooms - 1) / rooms;
        const float t = (static_cast<float>(i / rooms) + 0.5f) / static_cast<float>(perRoom);
        return {r.left + 1.0f + t * (r.right - r.left - 2.0f), 3.0f};
    }
    void Place(const std::string& kind, Vec2 at) { world->Instantiate(kind, at); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }
    // A frame with the hero held where it stands: the shamans' pushes would drive it out of
    // their sight and out of the crypts' reach.
    void Step() {
        PlayerController::instance->gameObject()->SetPosition({kHeroX, 3.0f});
        world->Frame(kDt);
    }
    int Enemies() const {
        int n = 0;
        for (const EnemyController* e : world->FindComponents<EnemyController>()) {
            n += e->state != EnemyController::State::death ? 1 : 0;
        }
        return n;
    }
};

// The median of `frames` frames, in microseconds.
double MedianFrame(Arena& arena, int frames) {
    std::vector<double> micros;
    for (int i = 0; i < frames; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        arena.Step();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    return micros[micros.size() / 2];
}

// The arena alone (its own rooms' enemies and the hero), for the per-enemy costs.
double EmptyArenaFrame() {
    static const double empty = [] {
        Arena arena;
        arena.Run(60);
        return MedianFrame(arena, 600);
    }();
    return empty;
}

void BM_GroundMixedCrowd(benchmark::State& state) {
    Arena arena;
    // Summoners and crypts about the hero, so they summon and raise all the while.
    for (int i = 0; i < 12; ++i) {
        arena.Place("shaman", {kHeroX - 6.0f + static_cast<float>(i), 3.0f});
    }
    for (int i = 0; i < 6; ++i) {
        arena.Place("crypt", {kHeroX - 5.0f + 2.0f * static_cast<float>(i), 3.0f});
    }
    const char* kinds[] = {"skeleton", "runner", "shieldman",   "succubus",
                           "hound",    "zombie", "walking_trap"};
    const int rest = kCrowd - 12 - 6;
    for (int i = 0; i < rest; ++i) {
        arena.Place(kinds[i % std::size(kinds)], Arena::Spread(i, rest));
    }
    arena.Run(120);
    const int before = arena.Enemies();
    MeasureMedian(state, [&] { arena.Step(); });
    state.counters["enemies_at_start"] = before;
    state.counters["enemies_at_end"] = arena.Enemies();
    state.SetLabel("300 mixed: 12 shamans summoning, 6 crypts raising, the other kinds about");
}
BENCHMARK(BM_GroundMixedCrowd)->Unit(benchmark::kMicrosecond);

// 300 of one kind over the rooms: what one more of them costs a frame.
const char* const kKinds[] = {"skeleton", "runner", "shieldman",   "shaman",
                              "succubus", "hound",  "walking_trap"};

double PerEnemy(int kind, double* median) {
    Arena arena;
    for (int i = 0; i < kCrowd; ++i) {
        arena.Place(kKinds[kind], Arena::Spread(i, kCrowd));
    }
    arena.Run(60);
    *median = MedianFrame(arena, 600);
    return (*median - EmptyArenaFrame()) / kCrowd;
}

void BM_GroundKindCost(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    static const double melee = [] {
        double median = 0.0;
        return PerEnemy(0, &median);
    }();
    double median = 0.0;
    double perEnemy = 0.0;
    for (auto _ : state) {
        perEnemy = PerEnemy(kind, &median);
    }
    state.counters["median_us"] = median;
    state.counters["per_enemy_us"] = perEnemy;
    state.counters["vs_melee"] = perEnemy / melee;
    state.SetLabel(std::string("300 ") + kKinds[kind]);
}
// Each figure is the median of three runs: one run is a few seconds, which load on the machine
// can tilt.
BENCHMARK(BM_GroundKindCost)
    ->DenseRange(0, 6)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
