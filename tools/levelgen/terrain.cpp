/*
 * Turns the level's character grid into three layers of tile ids: solid ground, the wall behind
 * roofed spaces, and decoration. BuildTiles visits each cell once, finds which sides of an earth
 * cell are open and lets EarthTile choose the matching piece; the other characters map to one
 * fixed tile or to none. The layers share one index, so a cell's entries sit at the same place in
 * all three.
 */
#include "levelgen/terrain.h"

#include "levelgen/layout.h"

namespace levelgen {

// The hero's start counts as terrain although BuildTiles draws nothing for it. A new terrain
// character has to be added here too, or it is taken for a legend glyph.
bool IsTerrain(char c) {
    switch (c) {
        case kEmpty:
        case kGround:
        case kBricks:
        case kSlopeUp:
        case kSlopeDown:
        case kPlank:
        case kPlants:
        case kLandmark:
        case kHanging:
        case kHero:
            return true;
        default:
            return false;
    }
}

bool IsSolid(char c) {
    return c == kGround || c == kBricks || c == kSlopeUp || c == kSlopeDown || c == kPlank;
}

namespace {

// Shifts the index by one because 0 means no tile in a layer: kTileTop, index 0, becomes id 1.
int Id(Tile t) {
    return static_cast<int>(t) + 1;
}

// Which earth tile a ground cell gets from its open sides. A plank beside the earth does not
// hide its edge: the ledge is drawn in front of it.
Tile EarthTile(bool openUp, bool openDown, bool openLeft, bool openRight) {
    // The upper side is tested first, so a floor one cell thick, open above and below, gets the
    // grass top. A corner needs exactly one open side: a lone column's head, open left and right,
    // gets the plain top.
    if (openUp) {
        if (openLeft && !openRight) {
            return kTileCornerTopLeft;
        }
        if (openRight && !openLeft) {
            return kTileCornerTopRight;
        }
        return kTileTop;
    }
    if (openDown) {
        if (openLeft && !openRight) {
            return kTileCornerBottomLeft;
        }
        if (openRight && !openLeft) {
            return kTileCornerBottomRight;
        }
        return kTileBottom;
    }
    if (openLeft && !openRight) {
        return kTileEdgeLeft;
    }
    if (openRight && !openLeft) {
        return kTileEdgeRight;
    }
    return kTileFill;
}

}  // namespace

TileLayers BuildTiles(const Layout& layout) {
    const int w = layout.Width();
    const int h = layout.Height();
    TileLayers out;
    out.ground.assign(static_cast<size_t>(w * h), 0);
    out.back.assign(static_cast<size_t>(w * h), 0);
    out.decor.assign(static_cast<size_t>(w * h), 0);
    auto at = [&](int r, int c) {
        return layout.grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
    };
    // Earth meets earth, bricks and slopes without an edge; outside the grid is closed.
    auto closed = [&](int r, int c) {
        if (r < 0 || c < 0 || r >= h || c >= w) {
            return true;
        }
        const char g = at(r, c);
        return IsSolid(g) && g != kPlank;
    };
    for (int c = 0; c < w; ++c) {
        bool roof = false;  // a solid cell somewhere above in this column
        for (int r = 0; r < h; ++r) {
            const size_t i = static_cast<size_t>(r * w + c);
            const char g = at(r, c);
            switch (g) {
                case kGround:
                    out.ground[i] = Id(EarthTile(!closed(r - 1, c), !closed(r + 1, c),
                                                 !closed(r, c - 1), !closed(r, c + 1)));
                    break;
                case kBricks:
                    out.ground[i] = Id(kTileWall);
                    break;
                case kSlopeUp:
                    out.ground[i] = Id(kTileSlopeUp);
                    break;
                case kSlopeDown:
                    out.ground[i] = Id(kTileSlopeDown);
                    break;
                case kPlank:
                    out.ground[i] = Id(kTilePlatform);
                    break;
                case kPlants:
                    out.decor[i] = Id(kTileDecorPlants);
                    break;
                case kLandmark:
                    out.decor[i] = Id(kTileDecorLandmark);
                    break;
                case kHanging:
                    out.decor[i] = Id(kTileDecorHanging);
                    break;
                default:
                    break;
            }
            // Works because rows run from the top down: once set, the roof holds to the bottom of
            // the column. A plank is no roof itself, and under one it gets the wall behind it, as
            // empty, decoration and legend cells do.
            if (IsSolid(g) && g != kPlank) {
                roof = true;
            } else if (layout.backdrop && roof) {
                out.back[i] = Id(kTileWall);
            }
        }
    }
    return out;
}

}  // namespace levelgen
