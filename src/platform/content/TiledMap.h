#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sb {

class ContentReport;

// A level map as saved by the Tiled editor (.tmj), reduced to what the game uses: a finite
// orthogonal grid, tilesets, CSV tile layers and object layers with custom properties. Sizes
// and positions are Tiled's own pixels; `place` is the JSON path messages name.
struct TiledProperty {
    std::string name;
    std::string type;  // "string", "int", "float", "bool", "color", "file", "object", "class"
    nlohmann::json value;
};

struct TiledTileset {
    std::string place;
    std::string name;
    uint32_t firstgid = 1;
    int tileCount = 0;
    std::string image;  // absolute path; empty for a collection of separate pictures
    int columns = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    std::map<int, std::vector<TiledProperty>> tileProperties;  // by local tile id

    bool Holds(uint32_t gid) const {
        return gid >= firstgid && gid - firstgid < uint32_t(tileCount);
    }
    const TiledProperty* TileProperty(uint32_t gid, const std::string& name) const;
};

struct TiledObject {
    std::string place;  // "layers[2].objects[5] (id 17)"
    int id = 0;
    std::string name;
    std::string type;  // Tiled's "type" or "class"
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float rotation = 0.0f;  // degrees, clockwise on screen
    bool point = false;
    bool tile = false;   // a tile object: its (x, y) is its bottom-left corner
    bool shape = false;  // polygon or polyline: (x, y) is its first point
    std::vector<TiledProperty> properties;
};

struct TiledLayer {
    enum class Kind { Tiles, Objects };
    Kind kind = Kind::Tiles;
    std::string place;
    std::string name;
    int index = 0;  // in drawing order over the whole map
    int width = 0;
    int height = 0;
    std::vector<uint32_t> gids;  // flip bits cleared
    std::vector<uint8_t> flips;  // TileLayerData::kFlip* bits
    float offsetX = 0.0f;        // pixels, groups included
    float offsetY = 0.0f;
    float opacity = 1.0f;
    bool visible = true;
    std::vector<TiledProperty> properties;
    std::vector<TiledObject> objects;
};

struct TiledMap {
    std::string file;  // shown name, relative to the content root
    int width = 0;     // tiles
    int height = 0;
    int tileWidth = 0;  // pixels
    int tileHeight = 0;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;  // groups flattened

    const TiledTileset* TilesetOf(uint32_t gid) const;
};

const TiledProperty* FindProperty(const std::vector<TiledProperty>& properties,
                                  const std::string& name);

// Reads `contentRoot/relPath`. False when the map cannot be used at all (unreadable, infinite,
// not orthogonal); a broken layer, tileset or object is reported and left out.
bool ReadTiledMap(const std::string& contentRoot, const std::string& relPath, ContentReport& report,
                  TiledMap& out);

}  // namespace sb
