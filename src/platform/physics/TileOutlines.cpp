/*
 * Looks up cells stored row by row, reading Empty outside the map or past the end of the list.
 */
#include "platform/physics/TileOutlines.h"

namespace sb {

TileShape TileSolidMask::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) {
        return TileShape::Empty;
    }
    size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    return i < cells.size() ? cells[i] : TileShape::Empty;
}

}  // namespace sb
