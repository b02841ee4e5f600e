#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchDir.h"
#include "MedianTimer.h"
#include "game/data/SaveCodec.h"
#include "game/data/SaveFile.h"

namespace {

// A save from the middle of the game: both strings present, upgrades bought.
Data TypicalRecord() {
    Data data;
    data.souls = 812;
    data.maxLVL = 7;
    data.lvl_hp = 2;
    data.lvl_damage = 3;
    data.isFirstStartComplete = true;
    data.sound = 1;
    data.music = 1;
    data.lang = "Русский";
    data.langIsSelected = true;
    data.currSouls = 41;
    data.prewSceneName = "LVL 1-1";
    return data;
}

void BM_EncodeSave(benchmark::State& state) {
    const Data data = TypicalRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeSave(data));
    }
}
BENCHMARK(BM_EncodeSave);

void BM_DecodeSave(benchmark::State& state) {
    const std::vector<uint8_t> bytes = EncodeSave(TypicalRecord());
    for (auto _ : state) {
        Data data;
        std::string error;
        benchmark::DoNotOptimize(DecodeSave(bytes, data, error));
    }
}
BENCHMARK(BM_DecodeSave);

// What one write of the writer thread costs: the whole record written, flushed and renamed
// into place.
void BM_AtomicSave(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir("sb_bench_save");
    const SaveFile file(dir);
    Data data = TypicalRecord();
    MeasureMedian(state, [&] {
        data.souls += 1;
        if (!file.Save(data).ok) {
            state.SkipWithError("save failed");
        }
    });
    state.SetLabel(StorageOf(dir));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AtomicSave)->Unit(benchmark::kMicrosecond);

void BM_LoadSave(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir("sb_bench_load");
    const SaveFile file(dir);
    file.Save(TypicalRecord());
    MeasureMedian(state, [&] { benchmark::DoNotOptimize(file.Load()); });
    state.SetLabel(StorageOf(dir));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMicrosecond);

}  // namespace

// The save as the game makes it at every soul picked up: through the data manager of a scene.
#include "game/data/DataManager.h"
#include "game/data/DataSaver.h"
#include "platform/scene/World.h"
#include "platform/services/SystemServices.h"

namespace {

// The save as the game makes it at every soul picked up, on the game thread: the record is
// encoded and handed to the writer thread, which writes while the game goes on. The loop saves
// back to back, far faster than souls come, so the writer keeps only the latest of each burst:
// "writes" counts how many writes reached the disk.
void BM_DataManagerSaveData(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir("sb_bench_dm");
    long writes = 0;
    {
        sb::World world;
        world.system().SetDataDirectory(dir.string());
        sb::GameObject* o = world.CreateObject("Data");
        o->AddComponent<DataSaver>();
        o->AddComponent<DataManager>();
        world.Wake(o);
        DataManager::data.lang = "Русский";
        DataManager::data.prewSceneName = "LVL 1-1";
        const uint64_t before = world.system().Writer().Finished();
        MeasureMedian(state, [&] {
            DataManager::data.souls += 1.0f;
            benchmark::DoNotOptimize(DataManager::SaveData());
        });
        world.system().Writer().Flush();
        writes = long(world.system().Writer().Finished() - before);
    }
    state.counters["writes"] = double(writes);
    state.SetLabel(StorageOf(dir));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DataManagerSaveData)->Unit(benchmark::kMicrosecond);

}  // namespace
