// The data manager's set-up against a real save file in a scratch data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/DataSaver.h"
#include "game/data/SaveCodec.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Encoded(const Data& d) {
    std::vector<uint8_t> v = EncodeSave(d);
    return std::string(v.begin(), v.end());
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

struct DataManagerTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sb_dm_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        sb::Log::StartCapture();
    }
    void TearDown() override {
        sb::Log::StopCapture();
        fs::remove_all(dir);
    }
    // A scene object with a saver and a manager, woken as a scene load would.
    void StartManager(sb::World& world, float startSouls = 50.0f) {
        world.system().SetDataDirectory(dir.string());
        sb::GameObject* o = world.CreateObject("Data");
        o->AddComponent<DataSaver>();
        DataManager* m = o->AddComponent<DataManager>();
        m->settingLocal.startSoulCount = startSouls;
        world.Wake(o);
    }
};

TEST_F(DataManagerTest, FirstStartAppliesTheFirstStartValuesAndWritesThem) {
    sb::World world;
    StartManager(world);
    EXPECT_FLOAT_EQ(DataManager::data.souls, 50.0f);
    EXPECT_TRUE(DataManager::data.isFirstStartComplete);
    EXPECT_EQ(DataManager::data.sound, 1);
    EXPECT_EQ(DataManager::data.music, 1);
    world.system().Writer().Flush();  // saves are written by the writer thread
    const std::string bytes = ReadFile(dir / "data.bin");
    ASSERT_EQ(bytes.size(), 486u);
    EXPECT_EQ(bytes.substr(0, 416), Encoded(Data{}).substr(0, 416));
    EXPECT_EQ(bytes[457], 1);  // isFirstStartComplete

    // A second manager (the next scene) reads the record back and applies nothing again.
    DataManager::data.souls = 7.0f;
    ASSERT_TRUE(DataManager::SaveData());
    sb::World next;
    StartManager(next, 999.0f);
    EXPECT_FLOAT_EQ(DataManager::data.souls, 7.0f);
}

TEST_F(DataManagerTest, UnreadableFilesAreSetAsideAndTheRunKeepsAnEmptyRecord) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string valid = Encoded(Data{});
    const Case cases[] = {
        {"corrupt", std::string(valid).replace(20, 4, "\xFF\xFF\xFF\xFF")},
        {"truncated", valid.substr(0, 300)},
        {"empty", ""},
        {"foreign", "PK\x03\x04 not a save at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteFile(dir / "data.bin", c.bytes);
        sb::Log::StartCapture();
        sb::World world;
        StartManager(world);
        // The player's bytes are kept beside the file, and the log names the file.
        ASSERT_TRUE(fs::exists(dir / "data.bin.corrupt-1"));
        EXPECT_EQ(ReadFile(dir / "data.bin.corrupt-1"), c.bytes);
        EXPECT_TRUE(sb::Log::Contains("data.bin"));
        // No first-start values in this run.
        EXPECT_FALSE(DataManager::data.isFirstStartComplete);
        EXPECT_FLOAT_EQ(DataManager::data.souls, 0.0f);
        EXPECT_EQ(DataManager::data.sound, 0);
    }
}

// Saves leave the game thread at once and the writer keeps only the latest record; quitting
// (the world going) waits for it, so the last soul banked before quitting is in the file.
TEST_F(DataManagerTest, QuittingRightAfterABurstOfSavesLosesNothing) {
    {
        sb::World world;
        StartManager(world);
        for (int i = 1; i <= 2000; ++i) {
            DataManager::data.souls = float(i);
            DataManager::data.prewSceneName = std::string(size_t(i % 40), 'x');
            ASSERT_TRUE(DataManager::SaveData());
        }
    }
    Data read;
    std::string error;
    const std::string bytes = ReadFile(dir / "data.bin");
    ASSERT_TRUE(DecodeSave(std::vector<uint8_t>(bytes.begin(), bytes.end()), read, error)) << error;
    EXPECT_FLOAT_EQ(read.souls, 2000.0f);
    EXPECT_EQ(read.prewSceneName, std::string(2000 % 40, 'x'));
    EXPECT_FALSE(fs::exists(dir / "data.bin.tmp"));
}

TEST_F(DataManagerTest, ClearSaveOnAMissingFileDoesNothing) {
    sb::World world;
    StartManager(world);
    sb::GameObject* o = world.Find("Data");
    DataSaver* saver = o->GetComponent<DataSaver>();
    saver->ClearSave();
    EXPECT_FALSE(fs::exists(dir / "data.bin"));
    saver->ClearSave();
    EXPECT_FALSE(saver->Load().has_value());
}

}  // namespace
