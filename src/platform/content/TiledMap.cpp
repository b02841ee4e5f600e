/*
 * Reads a Tiled JSON map, with its embedded or external tilesets, into a TiledMap. The map header
 * is checked first, then the tilesets, then the layers, because each tile id is looked up in the
 * tilesets already read. One TiledReader serves one map and carries the file name that errors are
 * reported under and the running layer index. A fault in the header ends the read with false,
 * while a broken tileset, layer, object or property is reported and left out, so true does not
 * mean that the report is free of errors.
 */
#include "platform/content/TiledMap.h"

#include <filesystem>
#include <sstream>

#include "platform/content/ContentJson.h"
#include "platform/content/ContentReport.h"
#include "platform/render/TileMapLayer.h"

namespace sb {

using nlohmann::json;
namespace fs = std::filesystem;

// Linear search in which the first of several equal names wins. The pointer aims into the vector
// and lasts only as long as the vector is left unchanged; null means no such property.
const TiledProperty* FindProperty(const std::vector<TiledProperty>& properties,
                                  const std::string& name) {
    for (const TiledProperty& p : properties) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

// Tile properties are keyed by the tile's id inside its own tileset, so with firstgid 101 the gid
// 105 looks up tile 4. The gid must belong to this tileset and have its flip bits removed, as the
// subtraction is unsigned and a smaller gid would wrap around.
const TiledProperty* TiledTileset::TileProperty(uint32_t gid, const std::string& name) const {
    auto it = tileProperties.find(static_cast<int>(gid - firstgid));
    return it == tileProperties.end() ? nullptr : FindProperty(it->second, name);
}

// Expects a gid without flip bits. Null when no tileset holds it. The pointer aims into
// `tilesets`, so adding a tileset may leave it dangling.
const TiledTileset* TiledMap::TilesetOf(uint32_t gid) const {
    for (const TiledTileset& t : tilesets) {
        if (t.Holds(gid)) {
            return &t;
        }
    }
    return nullptr;
}

namespace {

// Tiled keeps a cell's flips in the top bits of its tile id; TileLayer splits them off before
// looking the tile up.
constexpr uint32_t kFlipXBit = 0x80000000u;
constexpr uint32_t kFlipYBit = 0x40000000u;
constexpr uint32_t kFlipDiagonalBit = 0x20000000u;

// Holds the state of one read. The small typed readers below return true only when they wrote
// `out`, so a missing or mistyped key leaves the caller's default standing.
class TiledReader {
public:
    TiledReader(const std::string& contentRoot, const std::string& relPath, ContentReport& report)
        : root_(contentRoot), file_(relPath), report_(report) {}

    bool Read(TiledMap& map);

private:
    void Error(const std::string& place, const std::string& message) {
        report_.Error(file_, place, message);
    }
    void Warning(const std::string& place, const std::string& message) {
        report_.Warning(file_, place, message);
    }
    bool Int(const json& j, const std::string& place, const char* key, int& out, bool required);
    bool Float(const json& j, const std::string& place, const char* key, float& out);
    bool String(const json& j, const std::string& place, const char* key, std::string& out);
    bool Bool(const json& j, const std::string& place, const char* key, bool& out);
    void Properties(const json& j, const std::string& place, std::vector<TiledProperty>& out);
    void Tileset(const json& j, const std::string& place, TiledMap& map);
    bool TilesetBody(const json& j, const std::string& place, const fs::path& dir,
                     TiledTileset& out);
    void Layers(const json& list, const std::string& place, float offsetX, float offsetY,
                TiledMap& map);
    void TileLayer(const json& j, TiledLayer& layer, const TiledMap& map);
    void ObjectLayer(const json& j, TiledLayer& layer);
    bool Object(const json& j, const std::string& place, TiledObject& out);

    std::string root_;
    // The file that Error and Warning name, relative to the root. Tileset changes it for a while
    // when it reads an external tileset.
    std::string file_;
    ContentReport& report_;
    // Next layer index, shared by the nested calls of Layers so that numbering runs on through
    // groups.
    int nextIndex_ = 0;
};

// A missing key is a fault only when `required`; a value of the wrong type is one either way. A
// number written as 3.0 is parsed as floating point and so is refused.
bool TiledReader::Int(const json& j, const std::string& place, const char* key, int& out,
                      bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) {
            Error(place, std::string("missing \"") + key + "\"");
        }
        return false;
    }
    if (!it->is_number_integer()) {
        Error(KeyPlace(place, key), "expected a whole number");
        return false;
    }
    out = it->get<int>();
    return true;
}

// Missing keys pass silently, and whole numbers are accepted as well as fractions.
bool TiledReader::Float(const json& j, const std::string& place, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) {
        return false;
    }
    if (!it->is_number()) {
        Error(KeyPlace(place, key), "expected a number");
        return false;
    }
    out = it->get<float>();
    return true;
}

// False both for a missing key and for one that is not a string, but just the latter is reported.
bool TiledReader::String(const json& j, const std::string& place, const char* key,
                         std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) {
        return false;
    }
    if (!it->is_string()) {
        Error(KeyPlace(place, key), "expected a string");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool TiledReader::Bool(const json& j, const std::string& place, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) {
        return false;
    }
    if (!it->is_boolean()) {
        Error(KeyPlace(place, key), "expected true or false");
        return false;
    }
    out = it->get<bool>();
    return true;
}

// Tiled writes colours as "#AARRGGBB" (or "#RRGGBB"); components read [r, g, b, a] in 0..1.
json ColorValue(const std::string& text, bool& ok) {
    // Set to true only at the very end, so each early return counts as a bad colour. For example
    // "#80FF0000" gives alpha 128/255 and the result [1, 0, 0, 0.502].
    ok = false;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return nullptr;
    }
    unsigned long v = 0;
    try {
        size_t used = 0;
        v = std::stoul(text.substr(1), &used, 16);
        // std::stoul stops quietly at the first character that is not a hex digit, so "#12345G" is
        // caught by comparing how much was used.
        if (used != text.size() - 1) {
            return nullptr;
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    // The short form has no alpha byte and is taken as opaque.
    unsigned long a = text.size() == 9 ? (v >> 24) & 0xFF : 0xFF;
    ok = true;
    return json::array(
        {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0, a / 255.0});
}

// Appends the readable properties to `out`. A missing list is normal; a broken entry is reported
// and skipped without losing the others.
void TiledReader::Properties(const json& j, const std::string& place,
                             std::vector<TiledProperty>& out) {
    auto it = j.find("properties");
    if (it == j.end()) {
        return;
    }
    const std::string listPlace = KeyPlace(place, "properties");
    if (!it->is_array()) {
        Error(listPlace, "expected a list of properties (save with a current Tiled)");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& p = (*it)[i];
        const std::string at = IndexPlace(place, "properties", i);
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
            !p.contains("value")) {
            Error(at, "a property needs a name and a value");
            continue;
        }
        TiledProperty prop;
        prop.name = p["name"].get<std::string>();
        // Stands when the entry gives no type, or one that is not a string.
        prop.type = "string";
        if (p.contains("type") && p["type"].is_string()) {
            prop.type = p["type"].get<std::string>();
        }
        prop.value = p["value"];
        if (prop.type == "color") {
            if (!prop.value.is_string() || prop.value.get<std::string>().empty()) {
                // Dropped without an error, so FindProperty finds nothing, just as if the property
                // had not been written.
                continue;  // an unset colour
            }
            bool ok = false;
            json rgba = ColorValue(prop.value.get<std::string>(), ok);
            if (!ok) {
                Error(at, "property \"" + prop.name + "\": bad colour");
                continue;
            }
            // The type stays "color" while the value becomes the number list that components read.
            prop.value = rgba;
        }
        out.push_back(std::move(prop));
    }
}

// Reads the part that embedded and external tilesets share. `dir` is the folder, relative to the
// content root, of the file that holds the tileset, since its image path is relative to that file.
// False means that the tileset cannot be used.
bool TiledReader::TilesetBody(const json& j, const std::string& place, const fs::path& dir,
                              TiledTileset& out) {
    String(j, place, "name", out.name);
    // The chain stops at the first missing or mistyped value, so one error is given even if
    // several are absent.
    bool ok = Int(j, place, "tilecount", out.tileCount, true) &&
              Int(j, place, "tilewidth", out.tileWidth, true) &&
              Int(j, place, "tileheight", out.tileHeight, true);
    Int(j, place, "columns", out.columns, false);
    Int(j, place, "margin", out.margin, false);
    Int(j, place, "spacing", out.spacing, false);
    if (!ok) {
        return false;
    }
    // A count of 0 passes; tile sizes must be above 0.
    if (out.tileCount < 0 || out.tileWidth <= 0 || out.tileHeight <= 0) {
        Error(place, "tile count and tile size must be positive");
        return false;
    }
    std::string image;
    if (String(j, place, "image", image)) {
        // With dir "maps" and image "../img/t.png" this is img/t.png under the content root.
        out.image = (fs::path(root_) / dir / image).lexically_normal().string();
        // Either fault leaves the layers drawn from this tileset blank, with nothing said.
        std::error_code ec;
        // The error_code form does not throw on a file system error; that case too ends up as a
        // missing picture.
        if (!fs::is_regular_file(out.image, ec)) {
            Error(KeyPlace(place, "image"),
                  "no picture \"" + (dir / image).lexically_normal().generic_string() + "\"");
        }
        if (out.columns < 1 && out.tileCount > 0) {
            Error(KeyPlace(place, "columns"),
                  "must be 1 or more (the tiles in one row of the picture), is " +
                      std::to_string(out.columns));
        }
    }
    auto tiles = j.find("tiles");
    if (tiles != j.end()) {
        if (!tiles->is_array()) {
            Error(KeyPlace(place, "tiles"), "expected a list");
            // The size and image are already read, so the tileset is kept, just without tile
            // properties.
            return true;
        }
        for (size_t i = 0; i < tiles->size(); ++i) {
            const json& t = (*tiles)[i];
            const std::string at = IndexPlace(place, "tiles", i);
            int id = -1;
            if (!t.is_object() || !Int(t, at, "id", id, true)) {
                continue;
            }
            // The subscript creates the list on first use, and a tile id that appears twice adds
            // to the same list. An empty list is harmless, as TileProperty gives null for it too.
            Properties(t, at, out.tileProperties[id]);
        }
    }
    return true;
}

// Adds one entry of the map's tileset list, or nothing when it is broken. Tiles of a dropped
// tileset are later reported by TileLayer as being in no tileset.
void TiledReader::Tileset(const json& j, const std::string& place, TiledMap& map) {
    TiledTileset tileset;
    tileset.place = place;
    int firstgid = 0;
    if (!j.is_object() || !Int(j, place, "firstgid", firstgid, true)) {
        return;
    }
    // Tile id 0 stands for an empty cell, so no tileset may start there.
    if (firstgid < 1) {
        Error(KeyPlace(place, "firstgid"), "must be 1 or more");
        return;
    }
    tileset.firstgid = static_cast<uint32_t>(firstgid);
    fs::path mapDir = fs::path(file_).parent_path();
    std::string source;
    if (String(j, place, "source", source)) {
        // An external tileset: only Tiled's JSON form can be read.
        std::string ext = fs::path(source).extension().string();
        if (ext != ".tsj" && ext != ".json") {
            Error(place, "tileset \"" + source +
                             "\": save tilesets as JSON (.tsj) or embed them in the map");
            return;
        }
        // The source is relative to the map: "../sets/t.tsj" in "maps/a.json" becomes
        // "sets/t.tsj", used both for opening the file and for naming it in errors.
        std::string shown = (mapDir / source).lexically_normal().string();
        json external;
        if (!ReadContentJson((fs::path(root_) / shown).string(), shown, report_, external)) {
            return;
        }
        if (!external.is_object()) {
            // Goes to the report directly because file_ still names the map here.
            report_.Error(shown, "", "expected a tileset object");
            return;
        }
        std::string outerFile = file_;
        file_ = shown;  // faults inside name the tileset file
        bool ok = TilesetBody(external, "", fs::path(shown).parent_path(), tileset);
        // Put back before the result is looked at, so that later errors name the map again on both
        // paths.
        file_ = outerFile;
        if (!ok) {
            return;
        }
    } else if (!TilesetBody(j, place, mapDir, tileset)) {
        return;
    }
    map.tilesets.push_back(std::move(tileset));
}

// Splits comma-separated tile ids. Blank cells, such as one left by a trailing comma, are skipped;
// TileLayer's count check then catches a gap in the middle. On false, `out` may hold the cells
// read so far.
bool ParseCsv(const std::string& text, std::vector<uint64_t>& out) {
    std::stringstream in(text);
    std::string cell;
    while (std::getline(in, cell, ',')) {
        size_t a = cell.find_first_not_of(" \t\r\n");
        if (a == std::string::npos) {
            continue;
        }
        size_t b = cell.find_last_not_of(" \t\r\n");
        std::string digits = cell.substr(a, b - a + 1);
        // Ten digits are enough for any 32-bit id (4294967295) and keep std::stoull from
        // overflowing. Larger ten-digit values still pass and are caught by the range check in
        // TileLayer.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 10) {
            return false;
        }
        out.push_back(std::stoull(digits));
    }
    return true;
}

// Fills the layer's gids and flips, one per cell, row by row. Each failure that ends the method
// leaves gids empty, which is how Layers knows to drop the layer.
void TiledReader::TileLayer(const json& j, TiledLayer& layer, const TiledMap& map) {
    const std::string& place = layer.place;
    // Kept when the map gives no encoding, in which case the data is expected as a plain list or
    // CSV text.
    std::string encoding = "csv";
    std::string compression;
    String(j, place, "encoding", encoding);
    String(j, place, "compression", compression);
    if (encoding != "csv" || !compression.empty()) {
        Error(place, "tile data is " + encoding + (compression.empty() ? "" : "/" + compression) +
                         ": save the map with CSV tile layer format");
        return;
    }
    if (j.contains("chunks")) {
        Error(place, "chunked tile data: the map must not be infinite");
        return;
    }
    if (!Int(j, place, "width", layer.width, true) ||
        !Int(j, place, "height", layer.height, true)) {
        return;
    }
    // Together with the count check further down, this ensures that a kept layer has exactly one
    // entry for each map cell.
    if (layer.width != map.width || layer.height != map.height) {
        Error(place, "layer size differs from the map size");
        return;
    }
    auto data = j.find("data");
    if (data == j.end()) {
        Error(place, "missing \"data\"");
        return;
    }
    std::vector<uint64_t> raw;
    bool ok = true;
    if (data->is_string()) {
        ok = ParseCsv(data->get<std::string>(), raw);
    } else if (data->is_array()) {
        for (const json& v : *data) {
            // Non-negative numbers may be stored as signed or unsigned, so both are accepted;
            // negative and fractional ones are not.
            if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0)) {
                ok = false;
                break;
            }
            raw.push_back(v.get<uint64_t>());
        }
    } else {
        ok = false;
    }
    if (!ok) {
        Error(KeyPlace(place, "data"), "expected a list of tile ids");
        return;
    }
    size_t cells = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
    if (raw.size() != cells) {
        Error(KeyPlace(place, "data"), "holds " + std::to_string(raw.size()) +
                                           " tiles, the layer has " + std::to_string(cells));
        return;
    }
    layer.gids.resize(cells);
    layer.flips.resize(cells);
    for (size_t i = 0; i < cells; ++i) {
        // Checked while the value is still 64 bits wide, as the cast below would silently cut it
        // down. The half-filled arrays are cleared so that the layer counts as failed.
        if (raw[i] > 0xFFFFFFFFull) {
            Error(KeyPlace(place, "data"), "tile id out of range");
            layer.gids.clear();
            layer.flips.clear();
            return;
        }
        // For example 2147483653 is 0x80000005: the X flip bit is set and the remaining gid is 5.
        uint32_t v = static_cast<uint32_t>(raw[i]);
        uint8_t flip = 0;
        flip |= (v & kFlipXBit) ? TileLayerData::kFlipX : 0;
        flip |= (v & kFlipYBit) ? TileLayerData::kFlipY : 0;
        flip |= (v & kFlipDiagonalBit) ? TileLayerData::kFlipDiagonal : 0;
        uint32_t gid = v & ~(kFlipXBit | kFlipYBit | kFlipDiagonalBit);
        // Just this cell is blanked and the rest of the layer is kept. With a width of 10, cell 23
        // is reported as column 3, row 2.
        if (gid != 0 && !map.TilesetOf(gid)) {
            int column = static_cast<int>(i % static_cast<size_t>(layer.width));
            int row = static_cast<int>(i / static_cast<size_t>(layer.width));
            Error(place, "tile " + std::to_string(gid) + " at column " + std::to_string(column) +
                             ", row " + std::to_string(row) + " is in no tileset");
            gid = 0;
            flip = 0;
        }
        layer.gids[i] = gid;
        layer.flips[i] = flip;
    }
}

// Reads one map object; false means that it is left out. A mistyped optional field is reported,
// but the object is kept with that field's default.
bool TiledReader::Object(const json& j, const std::string& layerPlace, TiledObject& out) {
    if (!j.is_object()) {
        Error(layerPlace, "expected an object");
        return false;
    }
    // Read before the rest so that the place of later errors includes the id, which is easier to
    // find in the editor than a list index.
    Int(j, layerPlace, "id", out.id, false);
    out.place = layerPlace + " (id " + std::to_string(out.id) + ")";
    const std::string& place = out.place;
    if (j.contains("template")) {
        Error(place, "Tiled object templates (.tx) are not read: give the object a class");
        return false;
    }
    String(j, place, "name", out.name);
    // The object's class may be stored under either key; "class" is tried when "type" is missing
    // or empty.
    if (!String(j, place, "type", out.type) || out.type.empty()) {
        String(j, place, "class", out.type);
    }
    Float(j, place, "x", out.x);
    Float(j, place, "y", out.y);
    Float(j, place, "width", out.width);
    Float(j, place, "height", out.height);
    Float(j, place, "rotation", out.rotation);
    Bool(j, place, "point", out.point);
    // Only the presence of these keys is recorded; neither the tile id nor the outline points are
    // read here.
    out.tile = j.contains("gid");
    out.shape = j.contains("polygon") || j.contains("polyline");
    Properties(j, place, out.properties);
    return true;
}

// Broken objects are skipped one by one. Unlike a tile layer without cells, an object layer that
// ends up empty is still kept.
void TiledReader::ObjectLayer(const json& j, TiledLayer& layer) {
    auto objects = j.find("objects");
    if (objects == j.end()) {
        return;
    }
    if (!objects->is_array()) {
        Error(KeyPlace(layer.place, "objects"), "expected a list");
        return;
    }
    for (size_t i = 0; i < objects->size(); ++i) {
        TiledObject object;
        if (Object((*objects)[i], IndexPlace(layer.place, "objects", i), object)) {
            layer.objects.push_back(std::move(object));
        }
    }
}

// Walks the layer tree in file order and flattens it into map.layers. `offsetX` and `offsetY` are
// the summed offsets of the enclosing groups.
void TiledReader::Layers(const json& list, const std::string& place, float offsetX, float offsetY,
                         TiledMap& map) {
    if (!list.is_array()) {
        Error(place, "expected a list of layers");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& j = list[i];
        // Built from the caller's place, so a layer inside a group reads like
        // "layers[2].layers[0]".
        const std::string at = place + "[" + std::to_string(i) + "]";
        std::string type;
        if (!j.is_object() || !String(j, at, "type", type)) {
            Error(at, "a layer needs a type");
            continue;
        }
        TiledLayer layer;
        layer.place = at;
        String(j, at, "name", layer.name);
        Float(j, at, "offsetx", layer.offsetX);
        Float(j, at, "offsety", layer.offsetY);
        Float(j, at, "opacity", layer.opacity);
        Bool(j, at, "visible", layer.visible);
        // Offsets add up on the way down: a layer at 5 in a group at 10 ends at 15.
        layer.offsetX += offsetX;
        layer.offsetY += offsetY;
        if (type == "group") {
            auto inner = j.find("layers");
            if (inner != j.end()) {
                // The group itself adds no layer and takes no index; its children join the same
                // flat list.
                Layers(*inner, at + ".layers", layer.offsetX, layer.offsetY, map);
            }
            continue;
        }
        if (type == "imagelayer") {
            Warning(at, "image layers are not drawn; use a scrolling background object");
            continue;
        }
        Properties(j, at, layer.properties);
        // Taken before the contents are read, so a layer dropped below still uses up its number.
        // The index can therefore differ from the position in map.layers, while groups and image
        // layers take none.
        layer.index = nextIndex_++;
        if (type == "tilelayer") {
            layer.kind = TiledLayer::Kind::Tiles;
            TileLayer(j, layer, map);
            // TileLayer has already reported why, so the layer is dropped without a second error.
            if (layer.gids.empty()) {
                continue;
            }
        } else if (type == "objectgroup") {
            layer.kind = TiledLayer::Kind::Objects;
            ObjectLayer(j, layer);
        } else {
            Error(at, "unknown layer type \"" + type + "\"");
            continue;
        }
        map.layers.push_back(std::move(layer));
    }
}

// Fills the map in the order that the later steps need. After a false return the map may be partly
// filled.
bool TiledReader::Read(TiledMap& map) {
    map.file = file_;
    json j;
    if (!ReadContentJson((fs::path(root_) / file_).string(), file_, report_, j)) {
        return false;
    }
    if (!j.is_object()) {
        Error("", "expected a Tiled map object");
        return false;
    }
    bool infinite = false;
    // A missing "infinite" key counts as a finite map, and a missing orientation below as
    // orthogonal.
    if (Bool(j, "", "infinite", infinite) && infinite) {
        Error("infinite", "infinite maps are not read: switch Infinite off in the map properties");
        return false;
    }
    std::string orientation = "orthogonal";
    String(j, "", "orientation", orientation);
    if (orientation != "orthogonal") {
        Error("orientation", "only orthogonal maps are read, not " + orientation);
        return false;
    }
    if (!Int(j, "", "width", map.width, true) || !Int(j, "", "height", map.height, true) ||
        !Int(j, "", "tilewidth", map.tileWidth, true) ||
        !Int(j, "", "tileheight", map.tileHeight, true)) {
        return false;
    }
    // Must come before the layers: TileLayer compares sizes with these, then converts them to
    // size_t and divides by the width.
    if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0) {
        Error("", "map and tile sizes must be positive");
        return false;
    }
    // Has to finish before the layers are read, or each non-empty tile would be reported as being
    // in no tileset. A map without this key is accepted.
    auto tilesets = j.find("tilesets");
    if (tilesets != j.end() && tilesets->is_array()) {
        for (size_t i = 0; i < tilesets->size(); ++i) {
            Tileset((*tilesets)[i], IndexPlace("", "tilesets", i), map);
        }
    } else if (tilesets != j.end()) {
        Error("tilesets", "expected a list");
    }
    auto layers = j.find("layers");
    if (layers != j.end()) {
        Layers(*layers, "layers", 0.0f, 0.0f, map);
    }
    return true;
}

}  // namespace

bool ReadTiledMap(const std::string& contentRoot, const std::string& relPath, ContentReport& report,
                  TiledMap& out) {
    // The JSON, path and number calls inside can throw standard exceptions. They become one error
    // on the map file, so a bad map does not end the caller's load with an exception.
    try {
        return TiledReader(contentRoot, relPath, report).Read(out);
    } catch (const std::exception& e) {
        report.Error(relPath, "", std::string("could not be read: ") + e.what());
        return false;
    }
}

}  // namespace sb
