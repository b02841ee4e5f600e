#include "artgen/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

struct Accumulator {
    int x0, y0, width, height;
    int stride;  // width + 2: room for area pushed past the right edge
    std::vector<float> cells;

    // Adds a segment lying within one row and one cell column [col, col+1].
    void addInCell(int row, int col, float xa, float xb, float dy) {
        float mid = 0.5f * (xa + xb) - col;
        size_t base = static_cast<size_t>(row) * stride;
        cells[base + col] += dy * (1 - mid);
        cells[base + col + 1] += dy * mid;
    }

    // Adds a segment whose y range lies within one row; x already clamped to [0, width].
    void addInRow(int row, float xa, float ya, float xb, float yb, float sign) {
        float dy = (yb - ya) * sign;
        if (dy == 0)
            return;
        int ca = std::min(static_cast<int>(xa), width - 1);
        int cb = std::min(static_cast<int>(xb), width - 1);
        if (ca == cb) {
            addInCell(row, ca, xa, xb, dy);
            return;
        }
        // Walk the cells crossed, splitting at each vertical cell boundary.
        int step = cb > ca ? 1 : -1;
        float dxdy = (xb - xa) / (yb - ya);
        float px = xa, py = ya;
        for (int c = ca; c != cb; c += step) {
            float bx = static_cast<float>(step > 0 ? c + 1 : c);
            float by = ya + (bx - xa) / dxdy;
            addInCell(row, c, px, bx, (by - py) * sign);
            px = bx;
            py = by;
        }
        addInCell(row, cb, px, xb, (yb - py) * sign);
    }

    // Adds a segment already clipped so that x lies within [0, width] (local coordinates).
    void addClipped(Vec2 a, Vec2 b, float sign) {
        if (a.y == b.y)
            return;
        if (a.y > b.y) {
            std::swap(a, b);
            sign = -sign;
        }
        float ya = std::max(a.y, 0.0f), yb = std::min(b.y, static_cast<float>(height));
        if (ya >= yb)
            return;
        float dxdy = (b.x - a.x) / (b.y - a.y);
        int r0 = static_cast<int>(std::floor(ya));
        int r1 = std::min(height - 1, static_cast<int>(std::ceil(yb)) - 1);
        for (int r = r0; r <= r1; ++r) {
            float sy = std::max(ya, static_cast<float>(r));
            float ey = std::min(yb, static_cast<float>(r + 1));
            if (ey <= sy)
                continue;
            float sx = std::clamp(a.x + (sy - a.y) * dxdy, 0.0f, static_cast<float>(width));
            float ex = std::clamp(a.x + (ey - a.y) * dxdy, 0.0f, static_cast<float>(width));
            addInRow(r, sx, sy, ex, ey, sign);
        }
    }

    // Clips a segment at x = 0 and x = width: the parts outside become vertical segments on
    // the border, which is exact for coverage (all area left of the box lands in column 0).
    void addSegment(Vec2 a, Vec2 b, float sign) {
        a = a - Vec2{static_cast<float>(x0), static_cast<float>(y0)};
        b = b - Vec2{static_cast<float>(x0), static_cast<float>(y0)};
        float w = static_cast<float>(width);
        float cuts[2] = {0.0f, w};
        std::vector<Vec2> pts = {a};
        for (float cx : cuts) {
            if ((a.x - cx) * (b.x - cx) < 0) {
                float t = (cx - a.x) / (b.x - a.x);
                Vec2 p = lerp(a, b, t);
                p.x = cx;
                pts.push_back(p);
            }
        }
        // Keep the cut points in order along the segment.
        if (pts.size() == 3 && std::fabs(pts[2].x - a.x) < std::fabs(pts[1].x - a.x))
            std::swap(pts[1], pts[2]);
        pts.push_back(b);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec2 p = pts[i], q = pts[i + 1];
            p.x = std::clamp(p.x, 0.0f, w);
            q.x = std::clamp(q.x, 0.0f, w);
            addClipped(p, q, sign);
        }
    }
};

float signedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2& p = pts[i];
        const Vec2& q = pts[(i + 1) % pts.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

}  // namespace

CoverageMask rasterize(const Path& path, int targetWidth, int targetHeight) {
    CoverageMask mask;
    // An outline with a point that is not a number would poison the whole fill: skip it.
    std::vector<const Path::Outline*> outlines;
    for (const auto& o : path.outlines()) {
        bool finite = o.points.size() >= 3;
        for (const auto& p : o.points)
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        if (finite)
            outlines.push_back(&o);
    }
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const auto* o : outlines)
        for (const auto& p : o->points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    if (minX > maxX)
        return mask;
    int bx0 = std::max(0, static_cast<int>(std::floor(minX)));
    int by0 = std::max(0, static_cast<int>(std::floor(minY)));
    int bx1 = std::min(targetWidth, static_cast<int>(std::ceil(maxX)) + 1);
    int by1 = std::min(targetHeight, static_cast<int>(std::ceil(maxY)) + 1);
    if (bx0 >= bx1 || by0 >= by1)
        return mask;

    Accumulator acc{bx0, by0, bx1 - bx0, by1 - by0, bx1 - bx0 + 2, {}};
    acc.cells.assign(static_cast<size_t>(acc.stride) * acc.height, 0.0f);
    for (const auto* o : outlines) {
        // Every outline adds +1 inside (a hole -1) whichever way it was drawn.
        float area = signedArea(o->points);
        if (area == 0)
            continue;
        float sign = (area > 0 ? -1.0f : 1.0f) * (o->hole ? -1.0f : 1.0f);
        for (size_t i = 0; i < o->points.size(); ++i)
            acc.addSegment(o->points[i], o->points[(i + 1) % o->points.size()], sign);
    }

    mask.x0 = bx0;
    mask.y0 = by0;
    mask.width = acc.width;
    mask.height = acc.height;
    mask.values.resize(static_cast<size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        float sum = 0;
        const float* row = &acc.cells[static_cast<size_t>(y) * acc.stride];
        for (int x = 0; x < mask.width; ++x) {
            sum += row[x];
            mask.values[static_cast<size_t>(y) * mask.width + x] = std::clamp(sum, 0.0f, 1.0f);
        }
    }
    return mask;
}

}  // namespace artgen
