/*
 * These tests write small JSON sidecars, and sometimes PNG copies, into a temporary art directory
 * and check what SpriteLibrary makes of them: sheets, parsed sprite references, or lines in a
 * ContentReport. The library is used through static calls, so its art directory is shared state
 * that the fixture swaps in before each test and puts back afterwards. A test therefore writes its
 * files first and only then asks the library for them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentReport.h"
#include "platform/render/SpriteLibrary.h"
#include "support/TextLines.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old directory has to be read before SetArtDir replaces it, because TearDown restores
        // it from this copy. The process id in the folder name keeps test processes running at the
        // same time out of each other's files.
        artDir_ = SpriteLibrary::ArtDir();
        dir_ = fs::temp_directory_path() / ("sb_art_" + std::to_string(getpid()));
        fs::create_directories(dir_ / "t");
        SpriteLibrary::SetArtDir(dir_.string());
        report.echoToLog = false;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        SpriteLibrary::SetArtDir(artDir_);
    }
    // The name may hold a folder, as in "t/plain", but "t" is the only one SetUp creates; a stream
    // opened under another folder would fail without a message.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / (name + ".json")) << text;
    }

    ContentReport report;
    fs::path dir_;

private:
    std::string artDir_;
};

TEST_F(SpriteLibraryTest, MalformedSidecarsNameTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"frameWidth": 16)", "parse error at line 1"},
        {R"([16, 16])", "expected an object"},
        {R"({"frameHeight": 16})", "frameWidth: missing"},
        {R"({"frameWidth": 16, "frameHeight": 0})", "frameHeight: must be > 0, is 0"},
        {R"({"frameWidth": 16, "frameHeight": 16, "frames": "4"})",
         "frames: expected a whole number"},
        {R"({"frameWidth": 16, "frameHeight": 16, "columns": -2})", "columns: must be > 0"},
        {R"({"frameWidth": 16, "frameHeight": 16, "pivot": [1]})", "pivot: expected [x, y]"},
        {R"({"frameWidth": 16, "frameHeight": 16, "pixelsPerUnit": 0})",
         "pixelsPerUnit: must be > 0"},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "t/bad" + std::to_string(index++);
        SCOPED_TRACE(name + ": " + c.json);
        Write(name, c.json);
        // A fresh report for each case means a message left by an earlier case can't satisfy this
        // one. The fault must follow the full path of the sidecar, so the test also pins down
        // which file gets the blame.
        ContentReport caseReport;
        caseReport.echoToLog = false;
        EXPECT_EQ(SpriteLibrary::Load(name, caseReport), nullptr);
        EXPECT_TRUE(
            AnyLineHas(caseReport, "error: " + (dir_ / name).string() + ".json: " + c.fault))
            << (caseReport.Lines().empty() ? "" : caseReport.Lines()[0]);
    }
}

TEST_F(SpriteLibraryTest, DefaultsFillWhatTheSidecarLeavesOut) {
    Write("t/plain", R"({"frameWidth": 32, "frameHeight": 16, "frames": 6, "tint": 1})");
    auto sheet = SpriteLibrary::Load("t/plain", report);
    ASSERT_NE(sheet, nullptr);
    // With no "columns" the 6 frames lie in one row. The pivot falls in the middle of the 32x16
    // frame, at (16, 8). The unknown key "tint" costs a warning but doesn't stop the load.
    EXPECT_EQ(sheet->columns, 6);
    EXPECT_EQ(sheet->pivot, Vec2(16.0f, 8.0f));
    EXPECT_FLOAT_EQ(sheet->pixelsPerUnit, 64.0f);
    EXPECT_TRUE(
        AnyLineHas(report, "warning: " + (dir_ / "t/plain").string() + ".json: tint: unknown key"));
}

TEST_F(SpriteLibraryTest, ParseTakesOnlyFramesOnTheSheet) {
    Write("t/strip", R"({"frameWidth": 16, "frameHeight": 16, "frames": 8})");
    const SpriteSheet* sheet = nullptr;
    int frame = -1;
    EXPECT_TRUE(SpriteLibrary::Parse("t/strip", sheet, frame));
    EXPECT_EQ(frame, 0);
    EXPECT_TRUE(SpriteLibrary::Parse("t/strip#7", sheet, frame));
    EXPECT_EQ(frame, 7);
    ASSERT_NE(sheet, nullptr);
    // Eight frames give the valid numbers 0 to 7, so #8 is the first one past the end. The others
    // cover a negative, an empty, a half-numeric and an overflowing number, a sheet with no
    // sidecar, and a path that climbs out of the art directory.
    for (const char* bad : {"t/strip#8", "t/strip#-1", "t/strip#", "t/strip#2x",
                            "t/strip#99999999999999999999", "t/none#0", "../t/strip"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SpriteLibrary::Parse(bad, sheet, frame));
    }
}

TEST_F(SpriteLibraryTest, SheetsStayValidAfterClear) {
    Write("t/strip", R"({"frameWidth": 16, "frameHeight": 16, "frames": 8})");
    const SpriteSheet* before = SpriteLibrary::Find("t/strip");
    ASSERT_NE(before, nullptr);
    SpriteLibrary::Clear();
    // The old pointer is read after Clear, so a cleared sheet must stay in memory. That also makes
    // the next check meaningful: a new sheet can't reuse the address of one that is still alive.
    EXPECT_EQ(before->frames, 8);
    EXPECT_NE(SpriteLibrary::Find("t/strip"), before);
}

TEST_F(SpriteLibraryTest, ValidateAllChecksThePictureHoldsEveryFrame) {
    const fs::path blob = fs::path(SB_CONTENT_DIR) / "art/test/blob.png";  // 256x64
    fs::copy_file(blob, dir_ / "t/fits.png");
    fs::copy_file(blob, dir_ / "t/short.png");
    Write("t/fits", R"({"frameWidth": 64, "frameHeight": 64, "frames": 4})");
    Write("t/short", R"({"frameWidth": 64, "frameHeight": 64, "frames": 8, "columns": 4})");
    Write("t/nopicture", R"({"frameWidth": 64, "frameHeight": 64})");
    SpriteLibrary::ValidateAll(report);
    // Four 64x64 frames fill the 256x64 picture exactly. Eight frames in 4 columns need two rows,
    // 256x128, which is one error; the sidecar without a picture is the other.
    EXPECT_EQ(report.Errors(), 2);
    EXPECT_TRUE(AnyLineHas(report, "t/short.png: is 256x64, too small for 8 frames of 64x64"));
    EXPECT_TRUE(AnyLineHas(report, "t/nopicture.png: missing or not a PNG picture"));
}

}  // namespace
}  // namespace sb
