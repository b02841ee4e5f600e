#pragma once

#include <vector>

#include "artgen/geometry.h"

namespace artgen {

// A set of closed outlines. Outlines are unioned when filled, whatever way they wind;
// an outline marked as a hole is cut out of the others instead.
class Path {
public:
    struct Outline {
        std::vector<Vec2> points;
        bool hole = false;
    };

    // Outline building: moveTo starts an outline, the others extend it; curves are flattened.
    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 end);
    Path& cubicTo(Vec2 control1, Vec2 control2, Vec2 end);
    // Marks the outline being built as a hole.
    Path& asHole();

    Path& polygon(const std::vector<Vec2>& points);
    Path& rect(float x, float y, float w, float h);
    Path& roundRect(float x, float y, float w, float h, float radius);
    Path& ellipse(Vec2 centre, float rx, float ry, float rotationDegrees = 0);
    Path& circle(Vec2 centre, float r) { return ellipse(centre, r, r); }
    // A segment with round ends whose radius changes from r0 at a to r1 at b (a limb).
    Path& capsule(Vec2 a, Vec2 b, float r0, float r1);
    Path& capsule(Vec2 a, Vec2 b, float r) { return capsule(a, b, r, r); }
    // A polyline stroked with round joins; widths are full widths, one per point or one for all.
    Path& stroke(const std::vector<Vec2>& points, const std::vector<float>& widths);
    // A pie-free ring sector between two radii, from angle a0 to a1 (degrees, 0 = +x, clockwise
    // on screen because y points down).
    Path& arcBand(Vec2 centre, float innerR, float outerR, float a0, float a1);
    // A star with `points` tips alternating between the two radii.
    Path& star(Vec2 centre, int points, float outerR, float innerR, float rotationDegrees = 0);

    // Adds every outline of another path.
    Path& add(const Path& other);

    // Transforms every point of the path.
    Path transformed(const Affine& m) const;

    const std::vector<Outline>& outlines() const { return outlines_; }
    bool empty() const { return outlines_.empty(); }

private:
    std::vector<Outline> outlines_;
};

// Flattening helpers, also used by recipes that need points along a curve.
std::vector<Vec2> sampleQuad(Vec2 a, Vec2 control, Vec2 b, int segments);
std::vector<Vec2> sampleCubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, int segments);

}  // namespace artgen
