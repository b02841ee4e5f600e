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
    // Five square frames within 300 px: a column of five would stand too tall, two or three
    // columns both leave one empty cell, and the wider layout is kept.
    SheetInfo info = layoutSheet(100, 100, 5, 50, 98, 300);
    EXPECT_EQ(info.columns, 3);
    EXPECT_EQ(info.rows(), 2);
    EXPECT_EQ(info.sheetWidth(), 300);
    EXPECT_EQ(info.sheetHeight(), 200);
    EXPECT_EQ(framePosition(info, 2).x, 200);
    EXPECT_EQ(framePosition(info, 4).x, 100);
    EXPECT_EQ(framePosition(info, 4).y, 100);
    // Fewer frames than fit: one row exactly as wide as the frames.
    EXPECT_EQ(layoutSheet(64, 64, 3, 32, 32).columns, 3);
    // A frame wider than the limit still gets one column.
    EXPECT_EQ(layoutSheet(4000, 10, 2, 0, 0).columns, 1);
    // Every cell is uploaded, so the layout leaves as few empty ones as it can: six boss
    // frames of 384 go three by two, not five and one with four empty cells beside it.
    struct Case {
        int frameWidth, frameHeight, frames, columns;
    };
    for (Case c : {Case{384, 320, 6, 3}, Case{384, 320, 8, 4}, Case{384, 320, 7, 4},
                   Case{320, 320, 8, 4}, Case{224, 176, 8, 8}, Case{384, 320, 5, 5}}) {
        SheetInfo l = layoutSheet(c.frameWidth, c.frameHeight, c.frames, 0, 0);
        EXPECT_EQ(l.columns, c.columns) << c.frames << " x " << c.frameWidth;
        EXPECT_LE(l.sheetWidth(), 2048);
        EXPECT_LE(l.sheetHeight(), 2048);
    }
    // A single column would waste nothing here, but stand taller than the limit.
    EXPECT_EQ(layoutSheet(384, 320, 7, 0, 0).rows(), 2);

    std::vector<Canvas> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(solidFrame(100, 100, 0.2f * (i + 1)));
    std::string error;
    Canvas sheet = packSheet(frames, info, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(sheet.width(), 300);
    ASSERT_EQ(sheet.height(), 200);
    for (int i = 0; i < 5; ++i) {
        FramePosition p = framePosition(info, i);
        EXPECT_NEAR(sheet.at(p.x, p.y).r, 0.2f * (i + 1), 1e-5f) << "frame " << i;
        EXPECT_NEAR(sheet.at(p.x + 99, p.y + 99).r, 0.2f * (i + 1), 1e-5f) << "frame " << i;
    }
    // The unused cell stays transparent.
    EXPECT_EQ(sheet.at(250, 150).a, 0.0f);
}

TEST(SheetPacker, TrimCutsTheSharedEmptyBorderAndKeepsThePivotOnTheSamePixel) {
    // Two frames painted in different places: the trim keeps the union of both plus the
    // margin, so no frame loses paint and each pixel stays where it was against the pivot.
    std::vector<Canvas> frames(2, Canvas(100, 80));
    frames[0].at(20, 30) = {1, 0, 0, 1};
    frames[1].at(60, 70) = {0, 1, 0, 1};
    int pivotX = 50, pivotY = 78;
    trimToPaint(frames, pivotX, pivotY, 256, 2);
    ASSERT_EQ(frames[0].width(), 60 - 20 + 1 + 4);
    // Down to the pivot, which lies below the paint.
    ASSERT_EQ(frames[1].height(), 78 - 28);
    EXPECT_EQ(pivotX, 50 - 18);
    EXPECT_EQ(pivotY, 78 - 28);
    EXPECT_EQ(frames[0].at(20 - 18, 30 - 28).r, 1.0f);
    EXPECT_EQ(frames[1].at(60 - 18, 70 - 28).g, 1.0f);
    // The margin is transparent.
    EXPECT_EQ(frames[1].at(frames[1].width() - 1, frames[1].height() - 1).a, 0.0f);

    // Paint at the edge keeps the edge; an empty sheet is left as drawn.
    std::vector<Canvas> edge(1, Canvas(40, 40));
    edge[0].at(39, 0) = {0, 0, 1, 1};
    edge[0].at(10, 20) = {0, 0, 1, 1};
    int ex = 20, ey = 39;
    trimToPaint(edge, ex, ey, 256, 2);
    EXPECT_EQ(edge[0].width(), 40 - 8);
    EXPECT_EQ(edge[0].height(), 39);
    EXPECT_EQ(ex, 12);
    EXPECT_EQ(ey, 39);
    // Paint off to one side of the pivot: the frame still holds the pivot.
    std::vector<Canvas> aside(1, Canvas(60, 60));
    aside[0].at(50, 10) = {1, 1, 1, 1};
    int ax = 10, ay = 59;
    trimToPaint(aside, ax, ay, 256, 2);
    EXPECT_EQ(ax, 0);
    EXPECT_EQ(aside[0].width(), 53 - 10);
    EXPECT_EQ(ay, aside[0].height());
    // A faint tail that the shipped PNG's 32 levels round away is not paint.
    std::vector<Canvas> faint(1, Canvas(50, 50));
    faint[0].at(25, 25) = {1, 1, 1, 1};
    faint[0].at(45, 25) = {0.01f, 0.01f, 0.01f, 0.01f};
    int fx = 25, fy = 25;
    trimToPaint(faint, fx, fy, 32, 2);
    EXPECT_EQ(faint[0].width(), 5);
    EXPECT_EQ(fx, 2);
    std::vector<Canvas> empty(1, Canvas(30, 30));
    int px = 15, py = 15;
    trimToPaint(empty, px, py);
    EXPECT_EQ(empty[0].width(), 30);
    EXPECT_EQ(px, 15);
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
