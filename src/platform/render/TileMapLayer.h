#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/TileOutlines.h"
#include "platform/scene/Component.h"

namespace sb {

// The tiles of one map layer as the level file gives them, ready to draw: tile (column, row)
// covers world x [column, column + 1] and y [height - row - 1, height - row] times tileSize,
// relative to its object.
struct TileLayerData {
    static constexpr uint8_t kFlipX = 1;
    static constexpr uint8_t kFlipY = 2;
    static constexpr uint8_t kFlipDiagonal = 4;

    std::string name;
    int width = 0;  // tiles
    int height = 0;
    float tileSize = 1.0f;       // metres per tile
    std::vector<uint32_t> gids;  // row by row from the top; 0 is no tile; flip bits cleared
    std::vector<uint8_t> flips;  // per tile, kFlip* bits
    std::string tilesetImage;    // absolute path of the tileset picture
    int columns = 0;             // tiles per row of the tileset picture
    uint32_t firstgid = 1;       // gid of the tileset's first tile
    int tilePixelWidth = 0;      // one tile in the tileset picture
    int tilePixelHeight = 0;
    int margin = 0;
    int spacing = 0;
    float opacity = 1.0f;
    bool visible = true;
    int order = 0;  // draw order among the map's layers, later in front

    uint32_t GidAt(int column, int row) const;
};

// One tile layer of a level map on its own object. A solid layer also carries the merged
// collision outlines of its tiles, in the object's space.
class TileMapLayer : public Component {
public:
    const char* TypeName() const override { return "TileMapLayer"; }

    TileLayerData data;
    bool solid = false;
    std::vector<OutlineLoop> outlines;
};

}  // namespace sb
