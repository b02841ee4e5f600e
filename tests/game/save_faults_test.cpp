// What the game does when the save file or the storage lets it down: it keeps every byte of the
// player's progress it can, never writes over what it could not read, and tells the player.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScreenScene.h"
#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/SaveCodec.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/SaveAlert.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Data Decoded(const fs::path& path) {
    Data data;
    std::string error;
    EXPECT_TRUE(DecodeSave(Bytes(path), data, error)) << path << ": " << error;
    return data;
}

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Data Progress() {
    Data data;
    data.isFirstStartComplete = true;
    data.souls = 300;
    data.maxLVL = 4;
    data.sound = 1;
    data.music = 1;
    data.lang = "English";
    data.langIsSelected = true;
    return data;
}

std::string AlertReason() {
    return SaveAlert::instance && SaveAlert::instance->reasonText
               ? SaveAlert::instance->reasonText->text
               : "";
}

bool AlertOpen() {
    return SaveAlert::instance && SaveAlert::instance->gameObject()->ActiveInHierarchy();
}

TEST(SaveFaults, AValueOutsideItsTableKeepsTheSaveAndIsClampedWhereItIsRead) {
    ScreenScene s("en");
    Data data = Progress();
    data.lvl_hp = 6;
    data.sound = 2;
    Write(s.SaveFile(), EncodeSave(data));
    sb::Log::StartCapture();
    s.Open("LVL 1-1");
    EXPECT_FLOAT_EQ(DataManager::data.souls, 300.0f);
    EXPECT_FLOAT_EQ(DataManager::data.maxLVL, 4.0f);
    EXPECT_FALSE(fs::exists(s.SaveFile() + ".corrupt-1"));
    // Read as the last entry of the table, and named in the log once with the file.
    EXPECT_FLOAT_EQ(PlayerController::MaxHealth(), DataManager::setting.value_hp[5]);
    int named = 0;
    for (const std::string& line : sb::Log::Captured()) {
        if (line.find("'lvl_hp' is 6") != std::string::npos) {
            ++named;
            EXPECT_NE(line.find(s.SaveFile()), std::string::npos) << line;
        }
    }
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(sb::Log::Contains("'sound' is 2"));
    sb::Log::StopCapture();
}

// A switch saved as 2 plays as on, and the first press of its switch turns it off.
TEST(SaveFaults, AMusicSwitchOutsideItsTableTurnsOffAtTheFirstPress) {
    ScreenScene s("en");
    Data data = Progress();
    data.music = 2;
    Write(s.SaveFile(), EncodeSave(data));
    s.Open("Menu");
    ASSERT_NE(AudioManager::instance, nullptr);
    AudioManager::instance->SwitchMusic();
    EXPECT_EQ(DataManager::data.music, 0);
}

// A pipe where the save belongs would hold the start for ever, waiting for a writer.
TEST(SaveFaults, APipeInThePlaceOfTheSaveNeitherHangsTheStartNorIsWrittenOver) {
    ScreenScene s("en");
    ASSERT_EQ(::mkfifo(s.SaveFile().c_str(), 0600), 0);
    sb::Log::StartCapture();
    const auto begin = std::chrono::steady_clock::now();
    s.Open("Menu");
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
    EXPECT_TRUE(sb::Log::Contains(s.SaveFile() + ": it is a pipe (FIFO)"));
    EXPECT_TRUE(AlertOpen());
    EXPECT_NE(AlertReason().find(s.SaveFile()), std::string::npos) << AlertReason();
    EXPECT_NE(AlertReason().find("nothing is saved over it"), std::string::npos) << AlertReason();

    DataManager::data.souls = 5;
    EXPECT_FALSE(DataManager::SaveData());
    s.Run(3);
    s.Open("Menu");  // the scene change waits for the writer
    struct stat info {};
    ASSERT_EQ(::lstat(s.SaveFile().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    sb::Log::StopCapture();
}

// Storage that refuses the write (full, read-only; here a directory where the temporary file
// goes, which stops root too): the level is not finished, the player is told why, and the
// retry finishes it once the storage takes the save.
TEST(SaveFaults, AFailedSaveStopsTheFinishTellsThePlayerAndTheRetryFinishesIt) {
    ScreenScene s("en");
    Write(s.SaveFile(), EncodeSave(Progress()));
    s.Open("LVL 1-2", 180);  // no opening story, and the opening fade is over: the game runs
    ASSERT_NE(MainManager::instance, nullptr);
    ASSERT_EQ(s.world().clock.timeScale, 1.0f);
    fs::create_directory(s.DataDir() + "/data.bin.tmp");

    sb::Log::StartCapture();
    MainManager::instance->CompleteLVL();
    s.Run(2);
    EXPECT_TRUE(AlertOpen());
    EXPECT_NE(AlertReason().find(s.SaveFile()), std::string::npos) << AlertReason();
    EXPECT_NE(AlertReason().find("Is a directory"), std::string::npos) << AlertReason();
    EXPECT_EQ(s.world().clock.timeScale, 0.0f);
    EXPECT_FLOAT_EQ(Decoded(s.SaveFile()).currCompletedLVL, 0);
    EXPECT_EQ(sb::Log::Count(AlertReason()), 1);
    sb::Log::StopCapture();

    // Still failing: the alert stays and nothing is finished.
    ASSERT_TRUE(s.Touch("SaveRetry"));
    EXPECT_TRUE(AlertOpen());
    EXPECT_EQ(Decoded(s.SaveFile()).currCompletedLVL, 0);

    // Closed, it opens again when the finish is tried again and still cannot save.
    ASSERT_TRUE(s.Touch("SaveClose"));
    EXPECT_FALSE(AlertOpen());
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    MainManager::instance->CompleteLVL();
    EXPECT_TRUE(AlertOpen());

    fs::remove(s.DataDir() + "/data.bin.tmp");
    ASSERT_TRUE(s.Touch("SaveRetry"));
    EXPECT_FALSE(AlertOpen());
    EXPECT_EQ(s.world().clock.timeScale, 1.0f);
    EXPECT_EQ(Decoded(s.SaveFile()).currCompletedLVL, s.world().SceneIndex());
    // The finish goes on: the screen fades out towards the results.
    s.RunSeconds(4.0f);
    EXPECT_EQ(s.world().SceneName(), "Menu_finishLVL");
}

// A soul banked on full storage (the temporary file leads to /dev/full, which refuses every
// byte, root or not): the writer thread's failure reaches the player in the next frame, in the
// player's words, and the save that goes through later closes the alert.
TEST(SaveFaults, AWriteThatFailsOnTheWriterThreadComesBackToThePlayer) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to stand for full storage";
    }
    ScreenScene s("en");
    Write(s.SaveFile(), EncodeSave(Progress()));
    s.Open("LVL 1-2");
    const std::string temp = s.DataDir() + "/data.bin.tmp";
    fs::create_symlink("/dev/full", temp);
    DataManager::data.souls += 1;
    DataManager::SaveData();
    s.world().system().Writer().Flush();
    // A failed write takes its temporary file away with it; the storage stays full until the
    // test says otherwise, whatever else saves meanwhile.
    fs::create_symlink("/dev/full", temp);
    s.Run(1);
    EXPECT_TRUE(AlertOpen());
    EXPECT_NE(AlertReason().find("The device storage is full"), std::string::npos) << AlertReason();
    EXPECT_NE(AlertReason().find("No space left on device"), std::string::npos) << AlertReason();
    EXPECT_FALSE(DataManager::SaveData());
    EXPECT_FLOAT_EQ(Decoded(s.SaveFile()).souls, 300.0f);

    fs::remove(temp);  // room again
    ASSERT_TRUE(s.Touch("SaveRetry"));
    EXPECT_FALSE(AlertOpen());
    EXPECT_FLOAT_EQ(Decoded(s.SaveFile()).souls, 301.0f);
    EXPECT_TRUE(DataManager::SaveData());
}

}  // namespace
