/*
 * Checks the drawing chain from outline to pixel: paths become coverage masks, a canvas blends a
 * paint through that coverage, and gradients give the colour at a point. Shapes are chosen so that
 * the right answer follows from plain geometry, as an area or a fraction of one pixel. The two
 * helpers read a mask either as a total area or at one canvas position. Tolerances are tight for
 * straight edges and about one percent for circles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "artgen/canvas.h"
#include "artgen/rasterizer.h"

namespace artgen {
namespace {

// A full pixel counts 1, so the sum is the painted area in square pixels.
float totalCoverage(const CoverageMask& m) {
    float sum = 0;
    for (float v : m.values)
        sum += v;
    return sum;
}

// Takes canvas coordinates. The mask holds only a window that starts at (x0, y0), so positions
// outside it read as uncovered and must not reach at().
float coverageAt(const CoverageMask& m, int x, int y) {
    if (x < m.x0 || y < m.y0 || x >= m.x0 + m.width || y >= m.y0 + m.height)
        return 0;
    return m.at(x - m.x0, y - m.y0);
}

TEST(Rasterizer, CircleAreaMatchesPiRSquared) {
    for (float r : {3.0f, 10.5f, 40.0f}) {
        Path p;
        // The centre is off the pixel grid, so the edge cuts the pixels unevenly on each side.
        // Even radius 40 stays within the 100-pixel canvas.
        p.circle({50.3f, 49.7f}, r);
        float area = kPi * r * r;
        EXPECT_NEAR(totalCoverage(rasterize(p, 100, 100)), area, area * 0.01f) << "radius " << r;
    }
}

TEST(Rasterizer, CircleCutByTheCanvasEdgesKeepsOnlyTheInsidePart) {
    // Centred on the left edge: half the disc is inside. Centred on a corner: a quarter.
    Path half;
    half.circle({0, 50}, 20);
    // The tolerance is one percent of the whole disc, about 12.6 against an expected 628.
    EXPECT_NEAR(totalCoverage(rasterize(half, 100, 100)), kPi * 400 / 2, kPi * 400 * 0.01f);
    Path quarter;
    quarter.circle({100, 100}, 20);
    EXPECT_NEAR(totalCoverage(rasterize(quarter, 100, 100)), kPi * 400 / 4, kPi * 400 * 0.01f);
}

TEST(Rasterizer, EdgePixelsGetTheirExactCoveredFraction) {
    Path p;
    // Spans x 10.25 to 30.25 and y 4.5 to 14.5: column 10 is covered by 0.75, column 30 by 0.25
    // and row 4 by half.
    p.rect(10.25f, 4.5f, 20.0f, 10.0f);
    CoverageMask m = rasterize(p, 64, 64);
    EXPECT_FLOAT_EQ(coverageAt(m, 9, 8), 0.0f);
    EXPECT_NEAR(coverageAt(m, 10, 8), 0.75f, 1e-4f);
    EXPECT_NEAR(coverageAt(m, 11, 8), 1.0f, 1e-4f);
    EXPECT_NEAR(coverageAt(m, 30, 8), 0.25f, 1e-4f);
    EXPECT_NEAR(coverageAt(m, 15, 4), 0.5f, 1e-4f);
    EXPECT_NEAR(coverageAt(m, 10, 4), 0.375f, 1e-4f);  // corner: 0.75 x 0.5
    // A diagonal through a pixel's corners splits it in half.
    Path tri;
    // Holds the points with x > y: pixel (5, 2) is inside, (3, 3) lies on the diagonal, and the
    // area is 8 * 8 / 2 = 32.
    tri.polygon({{0, 0}, {8, 0}, {8, 8}});
    CoverageMask t = rasterize(tri, 16, 16);
    EXPECT_NEAR(coverageAt(t, 3, 3), 0.5f, 1e-4f);
    EXPECT_NEAR(coverageAt(t, 5, 2), 1.0f, 1e-4f);
    EXPECT_NEAR(totalCoverage(t), 32.0f, 1e-3f);
}

TEST(Rasterizer, OverlapsUniteWhicheverWayOutlinesRunAndHolesCut) {
    Path twice;
    twice.polygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}});
    twice.polygon({{2, 2}, {2, 12}, {12, 12}, {12, 2}});  // same square, drawn the other way
    // Adding the two opposite directions would cancel to 0, and counting the square twice would
    // give 200; a union gives 100.
    CoverageMask m = rasterize(twice, 16, 16);
    EXPECT_NEAR(coverageAt(m, 6, 6), 1.0f, 1e-5f);
    EXPECT_NEAR(totalCoverage(m), 100.0f, 1e-3f);

    Path ring;
    ring.circle({32, 32}, 20);
    // Leaves pi * (400 - 100) between the circles.
    ring.circle({32, 32}, 10).asHole();
    EXPECT_FLOAT_EQ(coverageAt(rasterize(ring, 64, 64), 32, 32), 0.0f);
    EXPECT_NEAR(totalCoverage(rasterize(ring, 64, 64)), kPi * 300, kPi * 300 * 0.01f);
}

TEST(Rasterizer, OutlineWithANonNumberIsSkippedNotSmeared) {
    Path p;
    // One bad corner drops this whole outline, but the 2 x 2 rectangle in the same path must still
    // be drawn, hence an area of 4.
    p.polygon({{0, 0}, {std::numeric_limits<float>::quiet_NaN(), 5}, {10, 10}});
    p.rect(1, 1, 2, 2);
    EXPECT_NEAR(totalCoverage(rasterize(p, 16, 16)), 4.0f, 1e-4f);
}

// The two inputs are straight colours, while the expected pixel is premultiplied: white at alpha
// 0.25 is expected as 0.25 in every channel.
struct BlendCase {
    const char* name;
    Blend blend;
    Rgba under;  // what the canvas holds
    Rgba over;   // painted on top, full coverage
    Pixel expected;
};

TEST(Canvas, BlendModesMixPremultipliedColours) {
    const BlendCase cases[] = {
        {"normal half red over blue",
         Blend::Normal,
         {0, 0, 1, 1},
         {1, 0, 0, 0.5f},
         {0.5f, 0, 0.5f, 1}},
        {"normal over nothing",
         Blend::Normal,
         {0, 0, 0, 0},
         {1, 1, 1, 0.25f},
         {0.25f, 0.25f, 0.25f, 0.25f}},
        {"atop keeps the alpha below",
         Blend::Atop,
         {0, 0, 1, 0.5f},
         {1, 0, 0, 1},
         {0.5f, 0, 0, 0.5f}},
        {"atop paints nothing on empty", Blend::Atop, {0, 0, 0, 0}, {1, 0, 0, 1}, {0, 0, 0, 0}},
        {"erase removes by the alpha painted",
         Blend::Erase,
         {1, 1, 1, 1},
         {0, 0, 0, 0.75f},
         {0.25f, 0.25f, 0.25f, 0.25f}},
        {"add brightens",
         Blend::Add,
         {0.2f, 0.2f, 0.2f, 1},
         {1, 0, 0, 0.5f},
         {0.7f, 0.2f, 0.2f, 1}},
    };
    // Each case gets a fresh canvas, so no blend sees the result of the one before.
    for (const auto& c : cases) {
        Canvas canvas(4, 4);
        canvas.clear(c.under);
        Path all;
        all.rect(0, 0, 4, 4);
        canvas.fill(all, c.over, c.blend);
        const Pixel& p = canvas.at(2, 2);
        EXPECT_NEAR(p.r, c.expected.r, 1e-5f) << c.name;
        EXPECT_NEAR(p.g, c.expected.g, 1e-5f) << c.name;
        EXPECT_NEAR(p.b, c.expected.b, 1e-5f) << c.name;
        EXPECT_NEAR(p.a, c.expected.a, 1e-5f) << c.name;
    }
}

TEST(Canvas, PartialCoverageBlendsLikeLowerOpacityAndFollowsTheTransform) {
    Canvas canvas(8, 8);
    canvas.clear({0, 0, 0, 1});
    Path p;
    p.rect(0, 0, 1.5f, 1);  // in local units, scaled by 2 below: covers x 0..3, y 0..2
    // Set after the path was built: the transform is applied when filling, not when adding shapes.
    canvas.concat(Affine::scaling(2, 2));
    canvas.fill(p, Rgba{1, 1, 1, 1});
    EXPECT_NEAR(canvas.at(1, 1).r, 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.at(2, 1).r, 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.at(3, 1).r, 0.0f, 1e-5f);
    EXPECT_NEAR(canvas.at(1, 2).r, 0.0f, 1e-5f);
    Canvas half(2, 2);
    half.clear({0, 0, 0, 1});
    Path edge;
    edge.rect(0, 0, 1.5f, 2);
    half.fill(edge, Rgba{1, 1, 1, 1});
    // The edge at x = 1.5 half covers column 1: white adds 0.5 to black, and alpha stays 0.5 + 1 *
    // 0.5 = 1.
    EXPECT_NEAR(half.at(1, 0).r, 0.5f, 1e-4f);
    EXPECT_NEAR(half.at(1, 0).a, 1.0f, 1e-5f);
}

TEST(Paint, GradientsInterpolateBetweenStopsAndClampOutside) {
    // Only the position along the axis counts, so (5, 3) is halfway whatever its y.
    Paint lin = Paint::linear({0, 0}, {10, 0}, {{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}});
    EXPECT_NEAR(lin.at({5, 3}).r, 0.5f, 1e-5f);
    EXPECT_NEAR(lin.at({-4, 0}).r, 0.0f, 1e-5f);
    EXPECT_NEAR(lin.at({20, 0}).r, 1.0f, 1e-5f);
    Paint rad =
        Paint::radial({0, 0}, 10, {{0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1, {0, 0, 1, 0}}});
    // Distance 5 of 10 lands on the middle stop. At 7.5 the point is halfway from there to the
    // last stop, so alpha is between 1 and 0.
    EXPECT_NEAR(rad.at({0, 5}).g, 1.0f, 1e-5f);
    EXPECT_NEAR(rad.at({0, 7.5f}).a, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace artgen
