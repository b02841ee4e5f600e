/*
 * Turns a tile grid into closed outlines in stages. Each filled cell puts its sides into an
 * EdgeSet as directed edges, where sides shared by two cells cancel; TraceLoops joins what is left
 * into loops, and MergeCollinear drops the corners that lie on a straight run. Corners stay whole
 * numbers until BuildChainOutlines scales them at the very end, so they can be compared exactly.
 */
#include "platform/physics/ChainOutlines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/services/Log.h"

namespace sb {
namespace {

// Lattice corners: x counts columns to the right, y counts rows DOWN from the top edge.
struct Corner {
    int x = 0;
    int y = 0;
    bool operator==(const Corner&) const = default;
};

// `used` serves two stages: in EdgeSet it marks a cancelled edge, in TraceLoops one that already
// belongs to a loop.
struct Edge {
    Corner from;
    Corner to;
    bool used = false;
};

// index_ holds only the live edges, while edges_ keeps the cancelled ones too, so the positions
// stored in index_ stay valid.
class EdgeSet {
public:
    // A row of `width` cells has width + 1 corners.
    explicit EdgeSet(int width) : stride_(static_cast<int64_t>(width) + 1) {}

    // Adds a directed boundary edge, or cancels it against its reverse: two cells that share
    // a side leave no boundary there.
    void Add(Corner a, Corner b) {
        // For two solid cells side by side, the left one adds (1, 1) to (1, 0) as its right side
        // and the right one adds (1, 0) to (1, 1) as its left side: the second finds the first and
        // both vanish.
        auto reverse = index_.find(Key(b, a));
        if (reverse != index_.end()) {
            edges_[reverse->second].used = true;  // dead
            index_.erase(reverse);
            return;
        }
        index_.emplace(Key(a, b), edges_.size());
        edges_.push_back(Edge{a, b, false});
    }

    std::vector<Edge> Live() const {
        std::vector<Edge> out;
        for (const Edge& e : edges_) {
            if (!e.used) {
                out.push_back(e);
            }
        }
        return out;
    }

private:
    uint64_t Point(Corner c) const { return static_cast<uint64_t>(c.y * stride_ + c.x); }
    // Each corner number gets 32 bits, so the grid may have at most 2^32 corners. With a width of
    // 3 the stride is 4 and corner (2, 1) is number 1 * 4 + 2 = 6.
    uint64_t Key(Corner a, Corner b) const { return (Point(a) << 32) | Point(b); }

    int64_t stride_;
    std::vector<Edge> edges_;
    std::unordered_map<uint64_t, size_t> index_;
};

// Direction in world orientation (y up), so left turns are counter-clockwise.
struct Dir {
    int x;
    int y;
};
Dir WorldDir(const Edge& e) {
    return {e.to.x - e.from.x, -(e.to.y - e.from.y)};
}

// Angle of the turn from `in` to `out`, counter-clockwise positive, in (-pi, pi].
double Turn(Dir in, Dir out) {
    // Going right (1, 0) and then up (0, 1) gives cross 1 and dot 0, a turn of +pi/2; going down
    // instead gives -pi/2.
    double cross = static_cast<double>(in.x) * out.y - static_cast<double>(in.y) * out.x;
    double dot = static_cast<double>(in.x) * out.x + static_cast<double>(in.y) * out.y;
    return std::atan2(cross, dot);
}

void AddCell(EdgeSet& edges, int c, int r, uint8_t shape) {
    // Corners of the cell in counter-clockwise world order.
    Corner bl{c, r + 1};
    Corner br{c + 1, r + 1};
    Corner tr{c + 1, r};
    Corner tl{c, r};
    switch (shape) {
        case kTileEmpty:
            return;
        case kTileSlopeUpRight:
            edges.Add(bl, br);
            edges.Add(br, tr);
            // The diagonal runs downwards so that the solid half is on its left. The cell's left
            // and top sides are not added, so a solid neighbour there keeps its own side as
            // boundary.
            edges.Add(tr, bl);
            return;
        case kTileSlopeUpLeft:
            edges.Add(bl, br);
            edges.Add(br, tl);
            edges.Add(tl, bl);
            return;
        default:
            edges.Add(bl, br);
            edges.Add(br, tr);
            edges.Add(tr, tl);
            edges.Add(tl, bl);
            return;
    }
}

// Each cell adds a closed ring and edges cancel in opposite pairs, so every corner has as many
// edges leaving as arriving. A walk that uses each edge once can therefore get back to where it
// began.
std::vector<std::vector<Corner>> TraceLoops(std::vector<Edge> edges) {
    // Outgoing edges by start corner.
    std::unordered_multimap<int64_t, size_t> outgoing;
    auto key = [](Corner c) { return (static_cast<int64_t>(c.y) << 32) ^ c.x; };
    for (size_t i = 0; i < edges.size(); ++i) {
        outgoing.emplace(key(edges[i].from), i);
    }
    std::vector<std::vector<Corner>> loops;
    for (size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used) {
            continue;
        }
        std::vector<Corner> loop;
        size_t current = start;
        edges[current].used = true;
        loop.push_back(edges[current].from);
        while (!(edges[current].to == edges[start].from)) {
            // Where two regions touch at a corner, the sharpest left turn keeps hugging the
            // region on the left, so each region closes its own simple loop.
            auto [first, last] = outgoing.equal_range(key(edges[current].to));
            size_t best = edges.size();
            double bestTurn = -10.0;
            for (auto it = first; it != last; ++it) {
                if (edges[it->second].used) {
                    continue;
                }
                // Take solid cells at (0, 0) and (1, 1), which meet at corner (1, 1). Arriving
                // there along the bottom of the first, its own right side goes up (+pi/2) and the
                // left side of the second goes down (-pi/2); the larger turn stays on the first
                // cell.
                double t = Turn(WorldDir(edges[current]), WorldDir(edges[it->second]));
                if (t > bestTurn) {
                    bestTurn = t;
                    best = it->second;
                }
            }
            if (best == edges.size()) {
                break;  // cannot happen for a grid outline; keep what was traced
            }
            current = best;
            edges[current].used = true;
            loop.push_back(edges[current].from);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

std::vector<Corner> MergeCollinear(const std::vector<Corner>& loop) {
    std::vector<Corner> out;
    size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        // The indices wrap around, so the corner the trace happened to start at can be dropped
        // like any other.
        Corner prev = loop[(i + n - 1) % n];
        Corner cur = loop[i];
        Corner next = loop[(i + 1) % n];
        int ax = cur.x - prev.x;
        int ay = cur.y - prev.y;
        int bx = next.x - cur.x;
        int by = next.y - cur.y;
        // A zero cross product means the two steps are parallel, and a positive dot product that
        // they point the same way. Steps (1, 0) and (1, 0) give 0 and 1, so the corner between
        // them goes.
        bool straight = ax * by - ay * bx == 0 && ax * bx + ay * by > 0;
        if (!straight) {
            out.push_back(cur);
        }
    }
    return out;
}

}  // namespace

std::vector<std::vector<Vec2>> BuildChainOutlines(const std::vector<uint8_t>& tiles, int width,
                                                  int height, float tileSize, Vec2 origin) {
    if (width <= 0 || height <= 0 ||
        tiles.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Write("chain outlines: a grid of " + std::to_string(tiles.size()) +
                   " tiles does not match " + std::to_string(width) + " x " +
                   std::to_string(height));
        return {};
    }
    // Written as a negation so that NaN is refused as well.
    if (!(tileSize > 0.0f)) {
        Log::Write("chain outlines: tile size must be positive, not " + std::to_string(tileSize));
        return {};
    }
    EdgeSet edges(width);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            AddCell(edges, c, r,
                    tiles[static_cast<size_t>(r) * static_cast<size_t>(width) +
                          static_cast<size_t>(c)]);
        }
    }
    std::vector<std::vector<Vec2>> out;
    for (const std::vector<Corner>& loop : TraceLoops(edges.Live())) {
        std::vector<Corner> merged = MergeCollinear(loop);
        if (merged.size() < 3) {
            continue;
        }
        std::vector<Vec2> points;
        points.reserve(merged.size());
        for (Corner c : merged) {
            // With origin (10, 20) and tileSize 2, corner (3, 1) lands at (16, 18): rows count
            // down, world y goes up.
            points.emplace_back(origin.x + static_cast<float>(c.x) * tileSize,
                                origin.y - static_cast<float>(c.y) * tileSize);
        }
        out.push_back(std::move(points));
    }
    return out;
}

}  // namespace sb
