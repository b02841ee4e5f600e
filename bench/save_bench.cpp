#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

// What a soul pickup costs: the whole record written, flushed and renamed into place.
void BM_AtomicSave(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "soulblink-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    const SaveFile file(pattern);
    Data data = TypicalRecord();
    for (auto _ : state) {
        data.souls += 1;
        if (!file.Save(data).ok) {
            state.SkipWithError("save failed");
            break;
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_AtomicSave)->Unit(benchmark::kMicrosecond);

void BM_LoadSave(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "soulblink-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    const SaveFile file(pattern);
    file.Save(TypicalRecord());
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.Load());
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMicrosecond);

}  // namespace

// The save as the game makes it at every soul picked up: through the data manager of a scene.
#include "game/data/DataManager.h"
#include "game/data/DataSaver.h"
#include "platform/scene/World.h"
#include "platform/services/SystemServices.h"

namespace {

void BM_DataManagerSaveData(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sb_bench_dm_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        sb::World world;
        world.system().SetDataDirectory(dir.string());
        sb::GameObject* o = world.CreateObject("Data");
        o->AddComponent<DataSaver>();
        o->AddComponent<DataManager>();
        world.Wake(o);
        DataManager::data.lang = "Русский";
        DataManager::data.prewSceneName = "LVL 1-1";
        for (auto _ : state) {
            DataManager::data.souls += 1.0f;
            benchmark::DoNotOptimize(DataManager::SaveData());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DataManagerSaveData)->Unit(benchmark::kMicrosecond);

}  // namespace
