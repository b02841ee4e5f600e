/*
 * Checks file writing, reading and deleting against real files in a temporary directory made for
 * each test. Failures are provoked with a path in a folder that does not exist and by reading a
 * directory.
 */
#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

namespace sb {
namespace {

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    std::string path = dir.File("data.bin");
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after one character.
    std::string binary("a\0b\nc", 5);
    ASSERT_TRUE(Files::WriteAtomic(path, "a much longer first version of the file"));
    ASSERT_TRUE(Files::WriteAtomic(path, binary));
    EXPECT_EQ(Files::ReadAll(path).value_or("?"), binary);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(Files, FailuresNameTheFile) {
    TempDir dir;
    std::string missing = dir.File("nowhere/data.bin");
    std::string error;

    EXPECT_FALSE(Files::ReadAll(missing, &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;

    // Emptied so that the next check cannot pass on the message left by the read.
    error.clear();
    EXPECT_FALSE(Files::WriteAtomic(missing, "x", &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(Files::ReadAll(dir.path(), &error));
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
}

TEST(Files, DeleteRemovesAndToleratesAbsence) {
    TempDir dir;
    std::string path = dir.File("data.bin");
    ASSERT_TRUE(Files::WriteAtomic(path, "x"));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(Files::Delete(path));
}

}  // namespace
}  // namespace sb
