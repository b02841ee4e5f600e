#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Math.h"

namespace sb {

// What a cell of a tile grid holds, for the outlines of solid ground. A slope is a 45-degree
// half tile whose solid part lies below its diagonal. Any other non-zero value is solid.
enum ChainTile : uint8_t {
    kTileEmpty = 0,
    kTileSolid = 1,
    kTileSlopeUpRight = 2,  // floor rising to the right: solid below the diagonal from
                            // the bottom-left corner to the top-right one
    kTileSlopeUpLeft = 3,   // floor rising to the left: diagonal from top-left to bottom-right
};

// The outlines of the solid regions of a tile grid, as closed loops of world points ready for
// chain colliders: one loop per island and one per hole, collinear edges merged, so nothing
// can snag on the seams between tiles.
//
// `tiles` holds width × height cells row by row; row 0 is the TOP row of the map (map y grows
// down, as in Tiled). `origin` is the world position of the map's top-left corner, and world
// y grows up: cell (column c, row r) covers x from origin.x + c·tileSize to origin.x +
// (c+1)·tileSize and y from origin.y − (r+1)·tileSize to origin.y − r·tileSize.
//
// Each loop keeps the solid on its left: islands run counter-clockwise and holes clockwise,
// which is the side a chain collides on. Regions that touch only at a corner become separate
// loops. A grid whose size does not match width × height gives no loops (logged).
std::vector<std::vector<Vec2>> BuildChainOutlines(const std::vector<uint8_t>& tiles, int width,
                                                  int height, float tileSize, Vec2 origin);

}  // namespace sb
