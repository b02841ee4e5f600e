// A headless frame of the first level in the middle of a fight: the hero swinging its combo at
// three melee enemies that fight back, with blood, numbers, health bars and souls flying, on the
// real scene, templates and animations. Reports the median frame as "median_us".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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

struct Fight {
    ComponentRegistry registry;
    std::unique_ptr<ContentLibrary> library;
    std::unique_ptr<World> world;
    std::filesystem::path dataDir;
    int frame = 0;

    Fight() {
        Log::SetQuiet(true);
        RegisterAllComponents(registry);
        library = std::make_unique<ContentLibrary>(ContentDir(), registry);
        dataDir = std::filesystem::temp_directory_path() / "sb_bench_level";
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        world = std::make_unique<World>();
        SetCurrentWorld(world.get());
        world->SetContent(library.get());
        world->system().SetDataDirectory(dataDir.string());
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
            enemy->GetComponent<AI_melee>()->health = 1e9f;
        }
        Run(30);
    }
    ~Fight() {
        world.reset();
        std::filesystem::remove_all(dataDir);
        Log::SetQuiet(false);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
        }
    }
    // The hero keeps swinging and keeps its health; a press every eight frames runs the combo.
    void Step() {
        PlayerController* hero = PlayerController::instance;
        if (hero && frame % 8 == 0) {
            hero->health = PlayerController::MaxHealth();
            hero->Attack();
        }
        ++frame;
        world->Frame(kDt);
    }
};

void BM_FirstLevelFightFrame(benchmark::State& state) {
    Fight fight;
    MeasureMedian(state, [&] { fight.Step(); });
    state.SetLabel("LVL 1-1, hero fighting three melee enemies");
}
BENCHMARK(BM_FirstLevelFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
