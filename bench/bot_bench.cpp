// The built-in player on the first level, headless, from the story to the level complete
// screen. "game_fps" is frames of 1/60 s played per second of the benchmark's clock, and
// "x_real_time" how many times faster than real time that is (the goal: at least 300).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchDir.h"
#include "app/AppComponents.h"
#include "app/Bot.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace {

using namespace sb;

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kFrameLimit = 60L * 60L * 10L;  // ten minutes of play

void BM_BotPlaysFirstLevel(benchmark::State& state) {
    Log::SetQuiet(true);
    ComponentRegistry registry;
    RegisterAllComponents(registry);
    ContentLibrary library(ContentDir(), registry);
    const std::filesystem::path dataDir = BenchDir("sb_bench_bot");
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        auto world = std::make_unique<World>();
        SetCurrentWorld(world.get());
        world->SetContent(&library);
        world->system().SetDataDirectory(dataDir.string());
        const bool loaded = world->LoadSceneNow("LVL 1-1");
        Bot bot(*world);
        state.ResumeTiming();
        long played = 0;
        while (loaded && bot.outcome() == Bot::Outcome::playing && played < kFrameLimit) {
            bot.Think();
            world->Frame(kFrame);
            ++played;
        }
        frames += played;
        state.PauseTiming();
        const bool finished = bot.outcome() == Bot::Outcome::finished;
        world.reset();
        SetCurrentWorld(nullptr);
        state.ResumeTiming();
        if (!finished) {
            state.SkipWithError("the bot did not finish LVL 1-1");
            break;
        }
    }
    state.SetLabel(StorageOf(dataDir));
    std::filesystem::remove_all(dataDir);
    Log::SetQuiet(false);
    state.counters["game_fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysFirstLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
