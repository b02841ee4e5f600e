/*
 * Runs SaveFile against real files in a temporary directory that is made anew for each test and
 * deleted afterwards. The tests compare the bytes on disk with EncodeSave as well as what Load
 * returns, and they check the status and message of each failure. Two tests fork: one child
 * reports through its exit status, the others save without end until they are killed. The code
 * depends on Linux calls such as prctl, and on file permissions being enforced.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/data/SaveCodec.h"
#include "game/data/SaveFile.h"
#include "platform/services/BackgroundWriter.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty, just like a file with no bytes.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes are written out before the caller goes on to load the
// file.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a string it can change, and `pattern`
        // holds the real path only after the call.
        std::string pattern = (fs::temp_directory_path() / "soulblink-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Only the scene name varies, so it alone decides the length of the encoded file.
    static Data Record(const std::string& scene) {
        Data data;
        data.souls = 321;
        data.isFirstStartComplete = true;
        data.sound = 1;
        data.music = 1;
        data.lang = "English";
        data.prewSceneName = scene;
        return data;
    }

    fs::path dir_;
};

TEST_F(SaveFileTest, SavesTheEncodingAtDirectoryPlusDataBin) {
    const SaveFile file(dir_);
    EXPECT_EQ(file.path().string(), dir_.string() + "/data.bin");
    EXPECT_EQ(file.Load().status, SaveFile::LoadResult::Status::none);

    const Data record = Record("LVL 1-1");
    const SaveFile::Result saved = file.Save(record);
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(ReadBytes(file.path()), EncodeSave(record));

    const SaveFile::LoadResult loaded = file.Load();
    ASSERT_EQ(loaded.status, SaveFile::LoadResult::Status::loaded) << loaded.message;
    EXPECT_EQ(loaded.data, record);
    // Only the save file itself stays in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SaveFileTest, AShorterSaveLeavesNoOldTail) {
    const SaveFile file(dir_);
    ASSERT_TRUE(file.Save(Record(std::string(500, 'L'))).ok);
    ASSERT_TRUE(file.Save(Record("")).ok);
    // The bytes are compared because loading would not reveal an old tail: the decoder ignores
    // whatever follows the end of the message.
    EXPECT_EQ(ReadBytes(file.path()), EncodeSave(Record("")));
    EXPECT_EQ(file.Load().data, Record(""));
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFile) {
    const SaveFile file(dir_);
    ASSERT_TRUE(file.Save(Record("Menu")).ok);
    const std::vector<uint8_t> before = ReadBytes(file.path());
    // A directory where the temporary file must go makes the write fail even for root.
    fs::create_directory(dir_ / "data.bin.tmp");

    const SaveFile::Result saved = file.Save(Record("LVL 3-2"));
    EXPECT_FALSE(saved.ok);
    // The message has to name the save's own path.
    EXPECT_NE(saved.message.find(file.path().string()), std::string::npos) << saved.message;
    EXPECT_EQ(ReadBytes(file.path()), before);

    // Save does not create a missing directory; it reports a failure.
    const SaveFile missingDir(dir_ / "gone");
    EXPECT_FALSE(missingDir.Save(Record("Menu")).ok);
}

TEST_F(SaveFileTest, UndecodableFilesAreSetAsideWithTheirBytes) {
    std::vector<uint8_t> truncated = EncodeSave(Record("LVL 1-1"));
    // 300 is inside the 416-byte head, so the file breaks off among the member names, before any
    // value.
    truncated.resize(300);
    std::vector<uint8_t> corrupt = EncodeSave(Record("LVL 1-1"));
    // Offset 117 is the last letter of "Data", which now reads "DatX"; the length of the file
    // stays right.
    corrupt[117] = 'X';  // the class name
    const std::vector<std::vector<uint8_t>> files = {
        truncated,
        corrupt,
        {},
        {'{', '"', 's', 'o', 'u', 'l', 's', '"', ':', '1', '}'},
    };
    const SaveFile file(dir_);
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        WriteBytes(file.path(), files[i]);
        const SaveFile::LoadResult loaded = file.Load();
        EXPECT_EQ(loaded.status, SaveFile::LoadResult::Status::failed);
        EXPECT_EQ(loaded.data, Data());
        // Load moves each bad file away, so the next round can write to the same path and must get
        // the next free number, from 1 to 4.
        const fs::path aside = file.path().string() + ".corrupt-" + std::to_string(i + 1);
        EXPECT_NE(loaded.message.find(file.path().string()), std::string::npos);
        EXPECT_NE(loaded.message.find("offset "), std::string::npos) << loaded.message;
        EXPECT_NE(loaded.message.find(aside.string()), std::string::npos) << loaded.message;
        EXPECT_FALSE(fs::exists(file.path()));
        EXPECT_EQ(ReadBytes(aside), files[i]);
    }
    // Every earlier set-aside file is still there, untouched.
    for (size_t i = 0; i < files.size(); ++i) {
        // Checked again after the loop, since a later file given an earlier number would have
        // overwritten it.
        EXPECT_EQ(ReadBytes(file.path().string() + ".corrupt-" + std::to_string(i + 1)), files[i]);
    }
    EXPECT_EQ(file.Load().status, SaveFile::LoadResult::Status::none);
}

// Whatever else stands where the save goes is reported and left alone: read without waiting,
// never renamed away, never written over.
TEST_F(SaveFileTest, APipeOrADirectoryInThePlaceOfTheSaveIsLeftAlone) {
    const SaveFile file(dir_);
    for (const char* kind : {"FIFO", "directory"}) {
        SCOPED_TRACE(kind);
        // Clears the path for the next kind; on the first pass there is nothing to remove.
        fs::remove_all(file.path());
        if (std::string(kind) == "FIFO") {
            ASSERT_EQ(::mkfifo(file.path().c_str(), 0600), 0);
        } else {
            fs::create_directory(file.path());
        }
        // Opening a FIFO for reading normally waits for a writer, and none exists here, so a Load
        // that waited would hang this test instead of failing it.
        const SaveFile::LoadResult loaded = file.Load();
        EXPECT_EQ(loaded.status, SaveFile::LoadResult::Status::blocked);
        EXPECT_NE(loaded.message.find(file.path().string() + ": it is a"), std::string::npos)
            << loaded.message;
        EXPECT_NE(loaded.message.find(kind == std::string("FIFO") ? "FIFO" : "directory"),
                  std::string::npos)
            << loaded.message;
        // symlink_status looks at the entry itself and does not open it, so the check cannot block
        // on the FIFO.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.path())));
        EXPECT_FALSE(fs::exists(file.path().string() + ".corrupt-1"));
    }
}

// A save the game may not read is still the player's: it is set aside with its bytes, and when
// even that is refused nothing is saved over it. Root reads every file, so as root the check runs
// in a child that has dropped to an unprivileged user.
TEST_F(SaveFileTest, AnUnreadableSaveIsSetAsideOrBlocksSaving) {
    constexpr int kNoUnprivilegedUser = 4;
    const std::vector<uint8_t> bytes = EncodeSave(Record("LVL 2-3"));
    for (const bool dirWritable : {true, false}) {
        SCOPED_TRACE(dirWritable ? "set aside" : "blocked");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const SaveFile file(dir_);
        // The bytes go in before the permissions change, because afterwards the file is write-only
        // and the directory may be closed.
        WriteBytes(file.path(), bytes);
        ::chmod(file.path().c_str(), 0200);
        ::chmod(dir_.c_str(), dirWritable ? 0777 : 0555);
        // Renaming needs write permission on the directory, not on the file. Mode 0777 therefore
        // lets the child set the save aside, and 0555 refuses it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, which skips TearDown and the test framework's own exit,
        // so the directory stays for the parent. Status 0 means as expected, 3 a wrong result and
        // 4 that the user could not be changed.
        if (child == 0) {
            // The group must be dropped first: once the user is no longer root, the process may
            // not change its group.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(kNoUnprivilegedUser);
            }
            const SaveFile::LoadResult loaded = file.Load();
            const auto expected = dirWritable ? SaveFile::LoadResult::Status::failed
                                              : SaveFile::LoadResult::Status::blocked;
            const bool named = loaded.message.find(file.path().string()) != std::string::npos &&
                               loaded.message.find("Permission denied") != std::string::npos;
            ::_exit(loaded.status == expected && named ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::chmod(dir_.c_str(), 0700);
        // The directory is writable again by now, so TearDown can delete its contents even if the
        // assertion or the skip below ends the test.
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kNoUnprivilegedUser) {
            GTEST_SKIP() << "root here cannot become an unprivileged user to be refused a read";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const fs::path kept =
            dirWritable ? fs::path(file.path().string() + ".corrupt-1") : file.path();
        ::chmod(kept.c_str(), 0600);
        // The file was write-only until the chmod above, which lets a parent that is not root read
        // it back.
        EXPECT_EQ(ReadBytes(kept), bytes);
    }
}

TEST_F(SaveFileTest, ClearSaveDeletesTheFileAndIgnoresAMissingOne) {
    const SaveFile file(dir_);
    // Clearing when there is no file counts as success, both before the first save and after a
    // deletion.
    EXPECT_TRUE(file.ClearSave().ok);
    ASSERT_TRUE(file.Save(Record("Menu")).ok);
    EXPECT_TRUE(file.ClearSave().ok);
    EXPECT_FALSE(fs::exists(file.path()));
    EXPECT_TRUE(file.ClearSave().ok);
}

// A process killed in the middle of saving must leave a file that loads: the old record or the
// new one, never a mix.
TEST_F(SaveFileTest, AKillDuringSavingNeverLeavesABrokenFile) {
    const SaveFile file(dir_);
    // Each record's scene name length and soul count come from one counter, so a torn write
    // would show as a mismatch even if it happened to decode.
    auto record = [](int i) {
        Data data;
        data.souls = float(i);
        data.currSouls = float(i);
        data.lang = i % 2 ? "Русский" : "";
        // Length and letter follow from i as well: record(10001) has a name of 201 letters 'r', as
        // 10001 % 700 is 201 and 10001 % 26 is 17.
        data.prewSceneName = std::string(size_t(i % 700), char('a' + i % 26));
        return data;
    };
    // Gives round 0 something to load even if its child is killed before its first save.
    ASSERT_TRUE(file.Save(record(0)).ok);
    // The fixed seed repeats the pauses, up to 4000 microseconds, but where in a save the kill
    // lands still depends on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause(0, 4000);
    int writerRoundsThatWrote = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Even rounds save directly and never leave this loop, so only odd rounds reach the
            // writer thread. That thread is started after the fork, because a child inherits no
            // thread but the one that forked.
            if (round % 2 == 0) {
                for (int i = round * 10000;; ++i) {
                    file.Save(record(i));
                }
            }
            // As the game saves: handed to the writer thread, which is killed mid-write.
            sb::BackgroundWriter writer;
            for (int i = round * 10000;; ++i) {
                // The bytes are encoded here and owned by the job, so the writer thread shares no
                // record with this loop.
                writer.Submit(file.path().string(), [&file, bytes = EncodeSave(record(i))] {
                    return sb::BackgroundWriter::Failure{file.Write(bytes).message};
                });
            }
        }
        ::usleep(useconds_t(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone before Load looks at the file, and the next check
        // confirms that the signal ended it rather than an early exit.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const SaveFile::LoadResult loaded = file.Load();
        ASSERT_EQ(loaded.status, SaveFile::LoadResult::Status::loaded)
            << "round " << round << ": " << loaded.message;
        // A float holds whole numbers exactly up to 16777216, and the counters start at no more
        // than 1990000, so the soul count gives back i unchanged and the whole record can be
        // rebuilt from it.
        const int i = int(loaded.data.souls);
        EXPECT_EQ(loaded.data, record(i)) << "round " << round;
        // Round 3 starts at record 30000, so a smaller number was left by an earlier round and
        // does not show that this round's writer saved anything.
        if (round % 2 == 1 && i >= round * 10000) {
            ++writerRoundsThatWrote;
        }
    }
    // Without this the test would pass even if every writer child were killed before its first
    // save.
    EXPECT_GT(writerRoundsThatWrote, 0) << "the writer thread never got a save through";
}

}  // namespace
