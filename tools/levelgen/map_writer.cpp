/*
 * Builds a Tiled map as a JSON tree from a Layout and the objects already placed from it. WriteMap
 * lays out the tileset, the tile layers and one object layer, turning metres measured up from the
 * bottom into pixels measured down from the top. Tile data goes a separate way: each layer first
 * carries a text mark, and once the tree is dumped, the marks are replaced with rows made by
 * CsvRows. TypedProperty gives each legend value its type and resolves references among the placed
 * objects.
 */
#include "levelgen/map_writer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "levelgen/terrain.h"

namespace levelgen {

using Json = nlohmann::ordered_json;

namespace {

// Pixels to one grid cell, which is also one metre, so this is the factor from object positions to
// map positions.
constexpr int kTilePixels = 64;

Json BoolProperty(const char* name, bool value) {
    return Json{{"name", name}, {"type", "bool"}, {"value", value}};
}

// A number as Tiled writes it: whole numbers without a fraction.
Json Number(float v) {
    // The tolerance absorbs float error, so 63.99995 is written as the integer 64.
    if (std::fabs(v - std::round(v)) < 1e-4f) {
        return static_cast<long>(std::lround(v));
    }
    // Rounding to thousandths in double removes the float's tail: 0.4f widens to about 0.400000006
    // and comes out as 0.4.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

// A legend value typed the way the game reads it: true/false, a number, a reference to the
// nearest object of another glyph ("ref:S", or "ref:S/zone" for a child of it), else text.
Json TypedProperty(const Property& p, const Placed& self, const Layout& layout,
                   const Placement& placement, std::vector<std::string>& errors) {
    // The order of the tests decides the type: booleans, then numbers, then references, with plain
    // text as what remains. A value such as "12" is therefore always a number here, never a
    // string.
    Json out{{"name", p.name}};
    if (p.value == "true" || p.value == "false") {
        out["type"] = "bool";
        out["value"] = p.value == "true";
        return out;
    }
    float number = 0.0f;
    if (ToFloat(p.value, number)) {
        out["type"] = "float";
        out["value"] = Number(number);
        return out;
    }
    // At least five characters are needed for a glyph to follow "ref:"; the bare prefix falls
    // through to plain text.
    if (p.value.rfind("ref:", 0) == 0 && p.value.size() >= 5) {
        const char glyph = p.value[4];
        const Placed* target = Nearest(placement, glyph, self.x, self.y);
        if (!target) {
            errors.push_back(layout.file + ":" + std::to_string(self.entry->line) + ": " + p.name +
                             " refers to '" + std::string(1, glyph) + "', which places nothing");
            // An empty string stands in for the reference so that the rest of the map is still
            // built and further faults can be found.
            out["type"] = "string";
            out["value"] = "";
            return out;
        }
        // A bare reference becomes an object property holding the target's id. One with a tail
        // becomes text: if the nearest 'S' has id 12, "ref:S/zone" gives "12/zone".
        if (p.value.size() == 5) {
            out["type"] = "object";
            out["value"] = target->id;
        } else {
            out["type"] = "string";
            out["value"] = std::to_string(target->id) + p.value.substr(5);
        }
        return out;
    }
    out["type"] = "string";
    out["value"] = p.value;
    return out;
}

// `dataMark` fills the "data" field until WriteMap swaps in the tile numbers.
Json TileLayer(int id, const char* name, int w, int h, bool solid, float opacity,
               const std::string& dataMark) {
    return Json{{"id", id},
                {"name", name},
                {"type", "tilelayer"},
                {"width", w},
                {"height", h},
                {"x", 0},
                {"y", 0},
                {"opacity", Number(opacity)},
                {"visible", true},
                {"encoding", "csv"},
                {"properties", Json::array({BoolProperty("solid", solid)})},
                {"data", dataMark}};
}

// Tiled writes a CSV layer one map row to a line.
std::string CsvRows(const std::vector<int>& tiles, int w) {
    std::string out = "[\n";
    // For the tiles 1, 2, 3, 4 and a width of 2 the lines are "1,2," and "3,4": the comma stays at
    // the end of a row, and only the very last tile goes without one.
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (i % static_cast<size_t>(w) == 0) {
            out += "   ";
        }
        out += std::to_string(tiles[i]);
        if (i + 1 < tiles.size()) {
            out += ',';
        }
        if ((i + 1) % static_cast<size_t>(w) == 0) {
            out += '\n';
        }
    }
    return out + "  ]";
}

}  // namespace

// The placement must come from this same layout, because its objects point into the layout's
// legend and its heights are flipped with the layout's height. Text is returned even when errors
// were added, so the caller has to look at the list.
std::string WriteMap(const Layout& layout, const Placement& placement,
                     std::vector<std::string>& errors) {
    const int w = layout.Width();
    const int h = layout.Height();
    const TileLayers tiles = BuildTiles(layout);
    const std::string set = "world" + std::to_string(layout.world);

    Json slopeUp{{"id", kTileSlopeUp},
                 {"properties",
                  Json::array({Json{{"name", "slope"}, {"type", "string"}, {"value", "up"}}})}};
    Json slopeDown{{"id", kTileSlopeDown},
                   {"properties",
                    Json::array({Json{{"name", "slope"}, {"type", "string"}, {"value", "down"}}})}};
    // The image is a single row of tiles, so its width grows with kTileCount. With firstgid 1,
    // tile id n of this set is n + 1 in layer data, where Tiled reads 0 as an empty cell.
    Json tileset{{"firstgid", 1},
                 {"name", set},
                 {"image", "../art/tiles/" + set + ".png"},
                 {"imagewidth", kTilePixels * kTileCount},
                 {"imageheight", kTilePixels},
                 {"tilewidth", kTilePixels},
                 {"tileheight", kTilePixels},
                 {"tilecount", kTileCount},
                 {"columns", kTileCount},
                 {"margin", 0},
                 {"spacing", 0},
                 {"tiles", Json::array({slopeUp, slopeDown})}};

    Json layers = Json::array();
    // Pairs each mark with its tile list by pointer; `tiles` must stay alive and unchanged until
    // the marks are replaced.
    std::vector<std::pair<std::string, const std::vector<int>*>> data;
    auto addTiles = [&](const char* name, const std::vector<int>& ids, bool solid, float opacity) {
        // An indented dump puts every array element on its own line, so the tiles stay out of the
        // tree. The running number keeps the marks distinct.
        const std::string mark = "@@data" + std::to_string(data.size()) + "@@";
        layers.push_back(
            TileLayer(static_cast<int>(layers.size()) + 1, name, w, h, solid, opacity, mark));
        data.emplace_back(mark, &ids);
    };
    if (layout.backdrop) {
        addTiles("Back", tiles.back, false, 0.4f);
    }
    addTiles("Ground", tiles.ground, true, 1.0f);
    addTiles("Decor", tiles.decor, false, 1.0f);

    Json objects = Json::array();
    for (const Placed& p : placement.objects) {
        Json o{{"id", p.id}, {"name", p.name}, {"type", p.templateName}};
        if (p.area()) {
            o["x"] = Number(p.x * kTilePixels);
            // Tiled places a rectangle by its top left corner, with y growing downwards. In a map
            // 10 high, an area with its bottom at 2 and a height of 3 starts at (10 - 2 - 3) * 64
            // = 320.
            o["y"] = Number((static_cast<float>(h) - p.y - p.h) * kTilePixels);
            o["width"] = Number(p.w * kTilePixels);
            o["height"] = Number(p.h * kTilePixels);
        } else {
            o["x"] = Number(p.x * kTilePixels);
            // A point has no height to subtract: at 2 in a map 10 high it lies at 8 * 64 = 512.
            o["y"] = Number((static_cast<float>(h) - p.y) * kTilePixels);
            o["width"] = 0;
            o["height"] = 0;
        }
        o["rotation"] = 0;
        o["visible"] = true;
        if (!p.area()) {
            o["point"] = true;
        }
        // Fall zones come from the terrain rather than the legend, so an object may have no entry
        // to read properties from.
        if (p.entry && !p.entry->properties.empty()) {
            Json props = Json::array();
            for (const Property& prop : p.entry->properties) {
                props.push_back(TypedProperty(prop, p, layout, placement, errors));
            }
            o["properties"] = props;
        }
        objects.push_back(o);
    }
    // Follows on from the tile layers, so it is 3 without a backdrop and 4 with one.
    const int objectLayer = static_cast<int>(layers.size()) + 1;
    layers.push_back(Json{{"id", objectLayer},
                          {"name", "Objects"},
                          {"type", "objectgroup"},
                          {"x", 0},
                          {"y", 0},
                          {"opacity", 1},
                          {"visible", true},
                          {"draworder", "topdown"},
                          {"objects", objects}});

    // Tiled gives new layers and objects the ids named here, so both must lie above those in use.
    // The object count plus one suffices because PlaceObjects numbers them from 1 without gaps.
    Json map{{"type", "map"},
             {"version", "1.10"},
             {"tiledversion", "1.10.2"},
             {"orientation", "orthogonal"},
             {"renderorder", "right-down"},
             {"infinite", false},
             {"width", w},
             {"height", h},
             {"tilewidth", kTilePixels},
             {"tileheight", kTilePixels},
             {"nextlayerid", objectLayer + 1},
             {"nextobjectid", static_cast<int>(placement.objects.size()) + 1},
             {"properties",
              Json::array({Json{{"name", "title"}, {"type", "string"}, {"value", layout.title}}})},
             {"tilesets", Json::array({tileset})},
             {"layers", layers}};
    std::string text = map.dump(1);
    for (const auto& [mark, ids] : data) {
        // The quotes are replaced together with the mark, which turns the field from a string into
        // an array.
        const std::string quoted = "\"" + mark + "\"";
        text.replace(text.find(quoted), quoted.size(), CsvRows(*ids, w));
    }
    return text + "\n";
}

}  // namespace levelgen
