/*
 * Builds shapes as lists of outlines made of straight pieces. Curves are turned into points at the
 * moment they are added, with the number of pieces picked from their length or radius. moveTo and
 * the closed shapes start a new outline, while lineTo, quadTo and cubicTo extend the one added
 * last. The closed shapes finish in polygon, which drops anything with fewer than three points.
 */
#include "artgen/path.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

int segmentsForLength(float len) {
    return std::clamp(static_cast<int>(len / 3.0f), 4, 64);
}

// Enough segments that the polygon strays less than 1/50 pixel from the true circle.
int segmentsForRadius(float r) {
    // For tiny radii the division can push the argument of acos below -1, and a radius of zero
    // would divide by zero.
    if (r <= 0.02f) return 8;
    // Half the angle of a piece whose middle lies 0.02 inside the circle. For r = 10 it is about
    // 0.063, and pi / 0.063 rounds up to 50 pieces.
    float step = std::acos(1.0f - 0.02f / r);
    return std::clamp(static_cast<int>(std::ceil(kPi / step)), 16, 512);
}

}  // namespace

std::vector<Vec2> sampleQuad(Vec2 a, Vec2 control, Vec2 b, int segments) {
    std::vector<Vec2> out;
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        float u = 1 - t;
        out.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
    }
    return out;
}

std::vector<Vec2> sampleCubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, int segments) {
    std::vector<Vec2> out;
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        float u = 1 - t;
        out.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                      b * (t * t * t));
    }
    return out;
}

Path& Path::moveTo(Vec2 p) {
    outlines_.push_back({{p}, false});
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    if (outlines_.empty())
        return moveTo(p);
    outlines_.back().points.push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 end) {
    if (outlines_.empty())
        return moveTo(end);
    Vec2 start = outlines_.back().points.back();
    // The legs through the control point are together never shorter than the curve, so their sum
    // is a cheap upper bound for its length.
    int n = segmentsForLength(length(control - start) + length(end - control));
    auto pts = sampleQuad(start, control, end, n);
    // The first sample repeats the point the outline already ends on, so it is skipped.
    outlines_.back().points.insert(outlines_.back().points.end(), pts.begin() + 1, pts.end());
    return *this;
}

Path& Path::cubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
    if (outlines_.empty())
        return moveTo(end);
    Vec2 start = outlines_.back().points.back();
    int n = segmentsForLength(length(control1 - start) + length(control2 - control1) +
                              length(end - control2));
    auto pts = sampleCubic(start, control1, control2, end, n);
    outlines_.back().points.insert(outlines_.back().points.end(), pts.begin() + 1, pts.end());
    return *this;
}

Path& Path::asHole() {
    // Marks just the outline added last. After stroke that is its final capsule alone, so a hole
    // made of several outlines needs a call after each.
    if (!outlines_.empty())
        outlines_.back().hole = true;
    return *this;
}

Path& Path::polygon(const std::vector<Vec2>& points) {
    if (points.size() >= 3)
        outlines_.push_back({points, false});
    return *this;
}

Path& Path::rect(float x, float y, float w, float h) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path& Path::roundRect(float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side: 15 on a 40 by 20 rectangle becomes 10, and the
    // corner arcs meet without crossing.
    radius = std::min({radius, w / 2, h / 2});
    if (radius <= 0)
        return rect(x, y, w, h);
    std::vector<Vec2> pts;
    int n = std::max(3, segmentsForRadius(radius) / 4);
    // The order must match the start angles below: from -90 degrees, which points up because y
    // grows downwards, each corner takes the next quarter turn.
    const Vec2 centres[4] = {{x + w - radius, y + radius},
                             {x + w - radius, y + h - radius},
                             {x + radius, y + h - radius},
                             {x + radius, y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + corner * 90.0f;
        for (int i = 0; i <= n; ++i) {
            float ang = radians(start + 90.0f * i / n);
            pts.push_back({centres[corner].x + std::cos(ang) * radius,
                           centres[corner].y + std::sin(ang) * radius});
        }
    }
    return polygon(pts);
}

Path& Path::ellipse(Vec2 centre, float rx, float ry, float rotationDegrees) {
    int n = segmentsForRadius(std::max(rx, ry));
    float rot = radians(rotationDegrees);
    float cs = std::cos(rot), sn = std::sin(rot);
    std::vector<Vec2> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        float t = 2 * kPi * i / n;
        float x = std::cos(t) * rx, y = std::sin(t) * ry;
        pts.push_back({centre.x + x * cs - y * sn, centre.y + x * sn + y * cs});
    }
    return polygon(pts);
}

Path& Path::capsule(Vec2 a, Vec2 b, float r0, float r1) {
    Vec2 axis = b - a;
    float len = length(axis);
    if (len < 1e-4f)
        return circle(a, std::max(r0, r1));
    // The outline hugs both circles: the tangent angle accounts for unequal radii.
    Vec2 dir = axis * (1.0f / len);
    float base = std::atan2(dir.y, dir.x);
    // Equal radii give 90 degrees, a half circle at each end. With r0 = 5, r1 = 3 and len = 4 it
    // is 60, so b gets 120 degrees of arc and a gets 240. If one circle contains the other, the
    // clamp leads to 0 or 180 and the larger one is drawn whole.
    float offset = std::acos(std::clamp((r0 - r1) / len, -1.0f, 1.0f));
    int n = segmentsForRadius(std::max(r0, r1)) / 2 + 2;
    std::vector<Vec2> pts;
    // Around b from one tangent to the other, then around a.
    for (int i = 0; i <= n; ++i) {
        float t = base - offset + (2 * offset) * i / n;
        pts.push_back({b.x + std::cos(t) * r1, b.y + std::sin(t) * r1});
    }
    for (int i = 0; i <= n; ++i) {
        float t = base + offset + (2 * kPi - 2 * offset) * i / n;
        pts.push_back({a.x + std::cos(t) * r0, a.y + std::sin(t) * r0});
    }
    return polygon(pts);
}

Path& Path::stroke(const std::vector<Vec2>& points, const std::vector<float>& widths) {
    if (points.empty() || widths.empty())
        return *this;
    // A width list shorter than the points holds its last width to the end of the stroke.
    auto widthAt = [&](size_t i) { return widths[std::min(i, widths.size() - 1)]; };
    if (points.size() == 1)
        return circle(points[0], widthAt(0) / 2);
    // Neighbouring capsules both go round their common point, which rounds the joint. The list
    // holds full widths, hence the halves.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        capsule(points[i], points[i + 1], widthAt(i) / 2, widthAt(i + 1) / 2);
    return *this;
}

Path& Path::arcBand(Vec2 centre, float innerR, float outerR, float a0, float a1) {
    int n = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 360.0f * segmentsForRadius(outerR)));
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) {
        float t = radians(a0 + (a1 - a0) * i / n);
        pts.push_back({centre.x + std::cos(t) * outerR, centre.y + std::sin(t) * outerR});
    }
    // Goes back along the inner edge so that both arcs form one loop.
    for (int i = n; i >= 0; --i) {
        float t = radians(a0 + (a1 - a0) * i / n);
        pts.push_back({centre.x + std::cos(t) * innerR, centre.y + std::sin(t) * innerR});
    }
    return polygon(pts);
}

Path& Path::star(Vec2 centre, int points, float outerR, float innerR, float rotationDegrees) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outerR : innerR;
        // Tips and notches alternate, and -90 puts the first tip at the top when there is no
        // rotation: five points mean ten corners 36 degrees apart.
        float t = radians(rotationDegrees - 90.0f + 180.0f * i / points);
        pts.push_back({centre.x + std::cos(t) * r, centre.y + std::sin(t) * r});
    }
    return polygon(pts);
}

Path& Path::add(const Path& other) {
    outlines_.insert(outlines_.end(), other.outlines_.begin(), other.outlines_.end());
    return *this;
}

Path Path::transformed(const Affine& m) const {
    Path out;
    // Hole marks are kept, and points are mapped without new sampling, so a strong enlargement
    // makes the straight pieces of a curve visible.
    out.outlines_ = outlines_;
    for (auto& o : out.outlines_)
        for (auto& p : o.points)
            p = m.apply(p);
    return out;
}

}  // namespace artgen
