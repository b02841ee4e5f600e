/*
 * These tests draw tile maps as text, turn them into a TileSolidMask and compare the outline loops
 * that ContentChainOutlines returns with expected corner points. Points are in tile units with the
 * origin at the bottom left and y going up, although the text rows are read from the top. One test
 * checks the exact shapes, the other only the direction in which loops run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/content/ContentHooks.h"
#include "platform/physics/TileOutlines.h"
#include "support/OutlineOrder.h"

namespace sb {

// Readable points in failure messages.
static void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

namespace {

// Rows from the top: '#' solid, '/' slope up, '\' slope down, anything else empty.
TileSolidMask Mask(const std::vector<std::string>& rows) {
    // Cells are stored row by row, the top row first. The width comes from the first row, so there
    // must be at least one row and all rows must be equally long.
    TileSolidMask mask;
    mask.height = static_cast<int>(rows.size());
    mask.width = static_cast<int>(rows[0].size());
    for (const std::string& row : rows) {
        for (char c : row) {
            mask.cells.push_back(c == '#'    ? TileShape::Solid
                                 : c == '/'  ? TileShape::SlopeUp
                                 : c == '\\' ? TileShape::SlopeDown
                                             : TileShape::Empty);
        }
    }
    return mask;
}

// The shoelace formula: positive for a counter-clockwise loop, negative for a clockwise one. The
// unit square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2 and gives 1. The modulo joins
// the last point back to the first.
float SignedArea(const OutlineLoop& loop) {
    float a = 0.0f;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2& p = loop[i];
        const Vec2& q = loop[(i + 1) % loop.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2.0f;
}

struct OutlineCase {
    const char* what;
    std::vector<std::string> rows;
    std::vector<OutlineLoop> loops;
};

TEST(TileOutlines, MergesSolidTilesIntoFewLoops) {
    // Points along a straight run are dropped, even on a slope: the two-tile ramp goes from (3,3)
    // straight to (1,1) with no point at (2,2). Tiles that touch only at a corner give two loops
    // that both contain that corner, here (1,1).
    const OutlineCase cases[] = {
        {"empty", {"...", "..."}, {}},
        {"a strip is one box", {"....", "###."}, {{{0, 0}, {3, 0}, {3, 1}, {0, 1}}}},
        {"a block of many tiles is one box",
         {"###", "###", "###"},
         {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}}},
        {"an L keeps its inner corner",
         {"#..", "###"},
         {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        {"a ring has an outline and a hole",
         {"###", "#.#", "###"},
         {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
        {"corner neighbours stay apart",
         {".#", "#."},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
        {"a hill", {"./\\.", "####"}, {{{0, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 2}, {1, 1}, {0, 1}}}},
        {"a ramp two tiles high is one straight edge",
         {"../", "./#", "###"},
         {{{0, 0}, {3, 0}, {3, 3}, {1, 1}, {0, 1}}}},
        {"a lone slope is a triangle", {"/"}, {{{0, 0}, {1, 0}, {1, 1}}}},
    };
    for (const OutlineCase& c : cases) {
        // Both sides pass through Normalized, so the expected loops needn't be listed just as the
        // tracer emits them.
        std::vector<OutlineLoop> loops = Normalized(ContentChainOutlines(Mask(c.rows)));
        EXPECT_EQ(loops, Normalized(c.loops)) << c.what;
    }
}

TEST(TileOutlines, SolidIsAlwaysOnTheLeft) {
    // Outer outlines run counter-clockwise, holes clockwise, so each edge's right side is open.
    std::vector<OutlineLoop> loops =
        ContentChainOutlines(Mask({"#####", "#...#", "#.#.#", "#...#", "#####"}));
    // The frame's outer loop has area 25, the hole inside it -9 and the single pillar tile 1, so
    // the signs alone tell outlines from holes.
    ASSERT_EQ(loops.size(), 3u);
    int outer = 0;
    int holes = 0;
    for (const OutlineLoop& loop : loops) {
        (SignedArea(loop) > 0 ? outer : holes) += 1;
    }
    EXPECT_EQ(outer, 2);  // the frame and the pillar inside it
    EXPECT_EQ(holes, 1);
}

}  // namespace
}  // namespace sb
