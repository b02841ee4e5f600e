/*
 * Looks up a tile's gid by column and row, giving 0 outside the layer or past the end of `gids`.
 */
#include "platform/render/TileMapLayer.h"

namespace sb {

uint32_t TileLayerData::GidAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) {
        return 0;
    }
    size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    return i < gids.size() ? gids[i] : 0;
}

}  // namespace sb
