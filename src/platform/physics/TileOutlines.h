#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Math.h"

namespace sb {

// What one map cell is made of, for collision.
enum class TileShape : uint8_t {
    Empty,
    Solid,
    SlopeUp,    // 45° floor rising to the right: the lower right half is solid
    SlopeDown,  // 45° floor falling to the right: the lower left half is solid
};

// The solid cells of one tile layer, row by row with row 0 at the top of the map.
struct TileSolidMask {
    int width = 0;
    int height = 0;
    std::vector<TileShape> cells;

    TileShape At(int column, int row) const;
};

// A closed outline; the last point joins the first.
using OutlineLoop = std::vector<Vec2>;

}  // namespace sb
