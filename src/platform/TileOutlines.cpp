/*
 * Turns a grid of solid and sloped tiles into closed outlines. AddCell puts each tile's edges into
 * a set where shared edges cancel, BuildTileOutlines chains the remaining ones into loops, and
 * Simplify drops the points on straight runs. Since the solid stays on the left, outer borders run
 * counter-clockwise and holes clockwise.
 */
#include "platform/TileOutlines.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace sb {

TileShape TileSolidMask::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) {
        return TileShape::Empty;
    }
    size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    // A cell list shorter than width times height reads as empty at its end.
    return i < cells.size() ? cells[i] : TileShape::Empty;
}

namespace {

using Point = std::pair<int, int>;  // lattice corner, y up
using Edge = std::pair<Point, Point>;

// Each edge is kept with the solid on its left; an edge shared by two solid cells appears once
// in each direction and both copies go.
void AddEdge(std::set<Edge>& edges, Point a, Point b) {
    // For solid cells at x 0 and 1, the first adds (1,0) to (1,1); the second brings (1,1) to
    // (1,0), which removes it.
    auto reverse = edges.find(Edge{b, a});
    if (reverse != edges.end()) {
        edges.erase(reverse);
    } else {
        edges.insert(Edge{a, b});
    }
}

void AddCell(std::set<Edge>& edges, TileShape shape, int x, int y) {
    Point bl{x, y};
    Point br{x + 1, y};
    Point tr{x + 1, y + 1};
    Point tl{x, y + 1};
    switch (shape) {
        case TileShape::Empty:
            return;
        case TileShape::Solid:
            AddEdge(edges, bl, br);
            AddEdge(edges, br, tr);
            AddEdge(edges, tr, tl);
            AddEdge(edges, tl, bl);
            return;
        // The solid half lies below a diagonal rising to the right. A diagonal runs inside its own
        // cell, so no neighbour can cancel it.
        case TileShape::SlopeUp:
            AddEdge(edges, bl, br);
            AddEdge(edges, br, tr);
            AddEdge(edges, tr, bl);
            return;
        case TileShape::SlopeDown:
            AddEdge(edges, bl, br);
            AddEdge(edges, br, tl);
            AddEdge(edges, tl, bl);
            return;
    }
}

// Signed turn from direction (dx1, dy1) to (dx2, dy2): positive turns left.
double Turn(Point from, Point at, Point to) {
    double dx1 = at.first - from.first;
    double dy1 = at.second - from.second;
    double dx2 = to.first - at.first;
    double dy2 = to.second - at.second;
    // The result lies between -pi and pi: straight on is 0, a square left turn is pi/2, a right
    // one -pi/2.
    return std::atan2(dx1 * dy2 - dy1 * dx2, dx1 * dx2 + dy1 * dy2);
}

OutlineLoop Simplify(const std::vector<Point>& points) {
    OutlineLoop out;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping below 0 at i = 0.
        Point prev = points[(i + n - 1) % n];
        Point cur = points[i];
        Point next = points[(i + 1) % n];
        long cross = static_cast<long>(cur.first - prev.first) * (next.second - cur.second) -
                     static_cast<long>(cur.second - prev.second) * (next.first - cur.first);
        // A zero cross product means no bend. Two solid cells side by side give 6 points, of which
        // 4 corners remain.
        if (cross != 0) {
            out.push_back(Vec2(static_cast<float>(cur.first), static_cast<float>(cur.second)));
        }
    }
    return out;
}

}  // namespace

std::vector<OutlineLoop> BuildTileOutlines(const TileSolidMask& mask) {
    std::set<Edge> edges;
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            // Mask rows count downwards and lattice y upwards: with height 3, row 0 lands at y 2.
            AddCell(edges, mask.At(column, row), column, mask.height - 1 - row);
        }
    }
    // Cells that touch only diagonally give their common corner two outgoing edges, so one key
    // must hold several.
    std::multimap<Point, Point> outgoing;
    for (const Edge& e : edges) {
        outgoing.emplace(e.first, e.second);
    }

    std::vector<OutlineLoop> loops;
    while (!outgoing.empty()) {
        auto first = outgoing.begin();
        Point start = first->first;
        Point prev = start;
        Point at = first->second;
        outgoing.erase(first);
        std::vector<Point> points{start};
        // Walk on; where several edges leave a corner take the sharpest left turn, which keeps
        // shapes that only touch at that corner apart.
        while (true) {
            auto [lo, hi] = outgoing.equal_range(at);
            auto best = outgoing.end();
            // Lower than Turn can return, so the first candidate is always taken.
            double bestTurn = -10.0;
            for (auto it = lo; it != hi; ++it) {
                double t = Turn(prev, at, it->second);
                if (t > bestTurn) {
                    bestTurn = t;
                    best = it;
                }
            }
            bool closes = at == start;
            if (closes && best != outgoing.end()) {
                // Back at the start corner: close unless another edge here turns further left.
                Point second = points.size() > 1 ? points[1] : prev;
                // The loop's first edge has already left `outgoing`, so its turn is compared here
                // separately; a tie closes the loop.
                closes = Turn(prev, at, second) >= bestTurn;
            }
            if (closes || best == outgoing.end()) {
                break;
            }
            points.push_back(at);
            prev = at;
            at = best->second;
            // Each edge is used once, which guarantees that both loops end.
            outgoing.erase(best);
        }
        OutlineLoop loop = Simplify(points);
        // Fewer than three corners enclose no area.
        if (loop.size() >= 3) {
            loops.push_back(std::move(loop));
        }
    }
    return loops;
}

}  // namespace sb
