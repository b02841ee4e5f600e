// A headless frame of the first level in the middle of a fight: the hero swinging its combo at
// three melee enemies that fight back, with blood, numbers, health bars and souls flying, on the
// real scene, templates and animations. Reports the median frame as "median_us".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "BenchWorld.h"
#include "MedianTimer.h"
#include "app/AppComponents.h"
#include "game/data/DataManager.h"
#include "game/enemies/AI_melee.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace {

using namespace sb;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kPressEvery = 20;

struct Fight : BenchWorld {
    int frame = 0;
    std::vector<AI_melee*> enemies;
    static constexpr float kEnemyHealth = 1e6f;

    // Health the hero's hits have taken off the enemies so far.
    float DamageDealt() const {
        float dealt = 0.0f;
        for (const AI_melee* e : enemies) {
            dealt += kEnemyHealth - e->health;
        }
        return dealt;
    }

    Fight() : BenchWorld("sb_bench_level") {
        world->LoadSceneNow("LVL 1-1");
        Run(5);
        if (StoryManager::instance) {
            StoryManager::instance->Skip();  // the opening story of a first start
        }
        Run(60);
        // Enemies that never die, so the fight lasts as long as the measurement.
        PlayerController* hero = PlayerController::instance;
        const Vec2 at = hero->gameObject()->Position();
        for (int i = 0; i < 3; ++i) {
            GameObject* enemy =
                world->Instantiate(i % 2 ? "zombie" : "skeleton", {at.x + 1.2f + 0.7f * i, at.y});
            enemies.push_back(enemy->GetComponent<AI_melee>());
        }
        Run(2);  // their first frame gives them their authored health
        for (AI_melee* brain : enemies) {
            // Enough health to outlast the measurement, small enough to show every hit.
            brain->health = kEnemyHealth;
        }
        Run(30);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }
    // The hero keeps swinging and keeps its health; a press every kPressEvery frames lets each
    // swing reach its hit before the next one starts.
    void Step() {
        PlayerController* hero = PlayerController::instance;
        if (hero) {
            hero->health = PlayerController::MaxHealth();
        }
        if (hero && frame % kPressEvery == 0) {
            hero->Attack();
        }
        ++frame;
        world->Frame(kDt);
    }
};

void BM_FirstLevelFightFrame(benchmark::State& state) {
    Fight fight;
    const float before = fight.DamageDealt();
    MeasureMedian(state, [&] { fight.Step(); });
    const float dealt = fight.DamageDealt() - before;
    state.counters["damage_dealt"] = dealt;
    state.SetLabel("LVL 1-1, hero fighting three melee enemies");
    // Two seconds of frames hold several swings; fewer (the library's first trial) may hold none.
    if (state.iterations() >= 120 && !(dealt > 0.0f)) {
        state.SkipWithError("no hit landed: the frame measured is not a fight");
    }
}
BENCHMARK(BM_FirstLevelFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
