#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "artgen/png_io.h"
#include "artgen/recipe.h"
#include "artgen/sheet.h"

namespace artgen {
namespace {

Canvas solidFrame(int w, int h, float shade) {
    Canvas c(w, h);
    c.clear({shade, 0, 0, 1});
    return c;
}

TEST(SheetPacker, FramesGoLeftToRightThenWrapWithinTheWidthLimit) {
    SheetInfo info = layoutSheet(100, 50, 5, 50, 48, 300);
    EXPECT_EQ(info.columns, 3);
    EXPECT_EQ(info.rows(), 2);
    EXPECT_EQ(info.sheetWidth(), 300);
    EXPECT_EQ(info.sheetHeight(), 100);
    EXPECT_EQ(framePosition(info, 2).x, 200);
    EXPECT_EQ(framePosition(info, 4).x, 100);
    EXPECT_EQ(framePosition(info, 4).y, 50);
    // Fewer frames than fit: one row exactly as wide as the frames.
    EXPECT_EQ(layoutSheet(64, 64, 3, 32, 32).columns, 3);
    // A frame wider than the limit still gets one column.
    EXPECT_EQ(layoutSheet(4000, 10, 2, 0, 0).columns, 1);

    std::vector<Canvas> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(solidFrame(100, 50, 0.2f * (i + 1)));
    std::string error;
    Canvas sheet = packSheet(frames, info, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(sheet.width(), 300);
    ASSERT_EQ(sheet.height(), 100);
    for (int i = 0; i < 5; ++i) {
        FramePosition p = framePosition(info, i);
        EXPECT_NEAR(sheet.at(p.x, p.y).r, 0.2f * (i + 1), 1e-5f) << "frame " << i;
        EXPECT_NEAR(sheet.at(p.x + 99, p.y + 49).r, 0.2f * (i + 1), 1e-5f) << "frame " << i;
    }
    // The unused cell stays transparent.
    EXPECT_EQ(sheet.at(250, 75).a, 0.0f);
}

TEST(SheetPacker, RefusesFramesOfTheWrongSizeOrCount) {
    SheetInfo info = layoutSheet(10, 10, 2, 5, 5);
    std::string error;
    EXPECT_EQ(packSheet({solidFrame(10, 10, 1), solidFrame(10, 12, 1)}, info, error).width(), 0);
    EXPECT_NE(error.find("frame 1 is 10x12"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(packSheet({solidFrame(10, 10, 1)}, info, error).width(), 0);
    EXPECT_FALSE(error.empty());
}

TEST(Sidecar, WritesTheAgreedKeysAndReadsThemBack) {
    SheetInfo info = layoutSheet(224, 176, 8, 112, 170);
    nlohmann::json j = nlohmann::json::parse(sidecarJson(info));
    EXPECT_EQ(j.size(), 6u);
    EXPECT_EQ(j["frameWidth"], 224);
    EXPECT_EQ(j["frameHeight"], 176);
    EXPECT_EQ(j["frames"], 8);
    EXPECT_EQ(j["columns"], 8);
    EXPECT_EQ(j["pivot"], nlohmann::json::array({112, 170}));
    EXPECT_EQ(j["pixelsPerUnit"], 64);

    std::string error;
    auto back = parseSidecar(sidecarJson(info), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->frameWidth, 224);
    EXPECT_EQ(back->pivotY, 170);
    EXPECT_EQ(back->columns, 8);
}

TEST(Sidecar, BadSidecarsSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"frameHeight":1,"frames":1,"columns":1,"pivot":[0,0],"pixelsPerUnit":64})",
         "frameWidth"},
        {R"({"frameWidth":1,"frameHeight":1,"frames":1,"columns":1,"pivot":[0],"pixelsPerUnit":64})",
         "pivot"},
        {R"({"frameWidth":0,"frameHeight":1,"frames":1,"columns":1,"pivot":[0,0],"pixelsPerUnit":64})",
         "positive"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseSidecar(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(PngIo, RoundTripKeepsStraightColourOfHalfTransparentPixels) {
    Canvas c(3, 2);
    c.at(0, 0) = premultiply({1.0f, 0.5f, 0.0f, 0.5f});
    c.at(2, 1) = premultiply({0.2f, 0.4f, 0.8f, 1.0f});
    std::string path = (std::filesystem::temp_directory_path() / "artgen_roundtrip.png").string();
    std::string error;
    ASSERT_TRUE(savePng(c, path, error)) << error;
    Canvas back = loadPng(path, error);
    std::filesystem::remove(path);
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    Rgba a = back.colorAt(0, 0), b = back.colorAt(2, 1);
    EXPECT_NEAR(a.r, 1.0f, 1.0f / 255);
    EXPECT_NEAR(a.g, 0.5f, 1.0f / 255);
    EXPECT_NEAR(a.a, 0.5f, 1.0f / 255);
    EXPECT_NEAR(b.b, 0.8f, 1.0f / 255);
    EXPECT_EQ(back.at(1, 0).a, 0.0f);
}

TEST(PngIo, FewerLevelsRoundEveryChannelOntoTheirGridAndKeepTheEnds) {
    Canvas c(4, 1);
    c.at(0, 0) = premultiply({0.51f, 0.0f, 1.0f, 1.0f});
    c.at(1, 0) = premultiply({0.2f, 0.7f, 0.3f, 0.37f});
    c.at(2, 0) = premultiply({1.0f, 1.0f, 1.0f, 0.004f});  // rounds to fully clear
    std::string path = (std::filesystem::temp_directory_path() / "artgen_levels.png").string();
    std::string error;
    ASSERT_TRUE(savePng(c, path, error, 32)) << error;
    Canvas back = loadPng(path, error);
    std::filesystem::remove(path);
    ASSERT_EQ(back.width(), 4) << error;
    for (int x = 0; x < 2; ++x) {
        Rgba p = back.colorAt(x, 0);
        for (float v : {p.r, p.g, p.b, p.a}) {
            long byte = std::lround(v * 255), step = std::lround(byte * 31 / 255.0);
            EXPECT_EQ(byte, std::lround(step * 255 / 31.0)) << "pixel " << x << " value " << v;
        }
    }
    Rgba first = back.colorAt(0, 0);
    EXPECT_EQ(first.a, 1.0f);
    EXPECT_EQ(first.g, 0.0f);
    EXPECT_EQ(first.b, 1.0f);
    EXPECT_EQ(std::lround(first.r * 255), std::lround(16 * 255 / 31.0));
    EXPECT_EQ(back.at(2, 0).a, 0.0f);
}

TEST(PngIo, UnwritableOrMissingFilesAreReportedWithTheirPath) {
    std::string error;
    EXPECT_FALSE(savePng(Canvas(2, 2), "/nonexistent-dir/x.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(loadPng("/nonexistent-dir/y.png", error).width(), 0);
    EXPECT_NE(error.find("/nonexistent-dir/y.png"), std::string::npos) << error;
}

TEST(Recipes, NamesAreUniqueAndDrawingIsRepeatable) {
    std::vector<Recipe> all = allRecipes();
    std::set<std::string> names;
    for (const auto& r : all)
        EXPECT_TRUE(names.insert(r.group + "/" + r.name).second) << r.name;
    for (const auto& r : all) {
        if (r.group + "/" + r.name != "items/soul")
            continue;
        Artwork a = r.draw(), b = r.draw();
        ASSERT_EQ(a.frames.size(), b.frames.size());
        for (size_t f = 0; f < a.frames.size(); ++f)
            for (int y = 0; y < a.frames[f].height(); ++y)
                for (int x = 0; x < a.frames[f].width(); ++x)
                    ASSERT_EQ(a.frames[f].at(x, y).a, b.frames[f].at(x, y).a);
    }
}

}  // namespace
}  // namespace artgen
