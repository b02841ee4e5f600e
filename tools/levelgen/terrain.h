#pragma once

#include <vector>

namespace levelgen {

struct Layout;

// The grid's terrain characters; every other character is a legend glyph.
constexpr char kEmpty = ' ';
constexpr char kGround = '#';   // earth, drawn with its grass, edges and corners
constexpr char kBricks = '%';   // a built wall
constexpr char kSlopeUp = '/';  // a 45-degree slope rising to the right
constexpr char kSlopeDown = '\\';
constexpr char kPlank = '=';     // a wooden ledge
constexpr char kPlants = ',';    // decoration: plants on the ground below
constexpr char kLandmark = '!';  // decoration: a gravestone, a stump, a brazier...
constexpr char kHanging = '\'';  // decoration: roots, icicles, chains under a ceiling
constexpr char kHero = '@';      // where the hero starts

bool IsTerrain(char c);
// Solid for the hero: ground, bricks, slopes and planks.
bool IsSolid(char c);

// The tile indexes of every world's tile set (tools/artgen/recipes/tiles.cpp draws them in
// this order); a map's tile id is the index + 1.
enum Tile {
    kTileTop = 0,
    kTileFill,
    kTileEdgeLeft,
    kTileEdgeRight,
    kTileCornerTopLeft,
    kTileCornerTopRight,
    kTileCornerBottomLeft,
    kTileCornerBottomRight,
    kTileBottom,
    kTileSlopeUp,
    kTileSlopeDown,
    kTileWall,
    kTilePlatform,
    kTileDecorPlants,
    kTileDecorLandmark,
    kTileDecorHanging,
    kTileCount
};

// Tile ids (0 = none) row by row from the top, one vector per layer.
struct TileLayers {
    std::vector<int> ground;  // solid
    std::vector<int> back;    // the wall behind spaces under a roof, when the layout asks
    std::vector<int> decor;
};

// Picks each solid cell's tile from its neighbours (grass on top, edges on open sides,
// corners), and fills the decoration and backdrop layers. Outside the grid counts as solid, so
// the map's borders draw no edges.
TileLayers BuildTiles(const Layout& layout);

}  // namespace levelgen
