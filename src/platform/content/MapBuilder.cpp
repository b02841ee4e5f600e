/*
 * Builds world objects from a parsed Tiled map, converting pixels with y down into metres with y
 * up. `Build` walks the layers in order: a tile layer becomes one object with a `TileMapLayer`
 * and, if solid, a `ChainCollider` for each outline, while the objects of other layers become
 * template copies made through `ObjectBuilder`. Custom properties are then written over the fields
 * of each copy. References between placed objects wait in the shared `BuildUnit` until the last
 * layer is done, so they may point forwards as well as back.
 */
#include "platform/content/MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentHooks.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/PhysicsSettings.h"
#include "platform/content/TiledMap.h"
#include "platform/physics/ChainCollider.h"
#include "platform/render/TileMapLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

using nlohmann::json;

namespace {

void Fault(BuildUnit& unit, const std::string& place, const std::string& message) {
    unit.report->Error(unit.file, place, message);
}

void Warn(BuildUnit& unit, const std::string& place, const std::string& message) {
    unit.report->Warning(unit.file, place, message);
}

// Compares the name each component gives for itself and returns the first match, or null if the
// object has none of that type.
Component* FindComponent(GameObject& object, const std::string& typeName) {
    for (const auto& c : object.Components()) {
        if (typeName == c->TypeName()) {
            return c.get();
        }
    }
    return nullptr;
}

}  // namespace

void MapBuilder::Build(const TiledMap& map, BuildUnit& unit) {
    for (const TiledLayer& layer : map.layers) {
        if (layer.kind == TiledLayer::Kind::Tiles) {
            BuildTileLayer(map, layer, unit);
        } else {
            for (const TiledObject& object : layer.objects) {
                BuildObject(map, object, unit);
            }
        }
    }
    // Comes after the last layer because a reference may name an object placed in a later one;
    // resolved sooner, it would be reported as missing.
    objects_.Resolve(unit);
}

Vec2 MapBuilder::AnchorPosition(const TiledMap& map, const TiledObject& object) {
    // The anchor's offset from Tiled's (x, y), in the object's own unrotated frame (y down).
    float ox = 0.0f;
    float oy = 0.0f;
    // Points and shapes keep a zero offset, so their own (x, y) is the anchor.
    if (!object.point && !object.shape) {
        ox = object.width / 2.0f;
        oy = object.tile ? 0.0f : object.height;  // a tile object's (x, y) is already its bottom
    }
    float r = object.rotation * std::numbers::pi_v<float> / 180.0f;
    // Tiled rotates an object about its (x, y), so the offset is turned by the same angle before
    // it is added. For a 32 by 32 rectangle at (32, 64) the offset is (16, 32): unrotated, the
    // anchor is (48, 96); at 90 degrees it is (0, 80).
    float ax = object.x + ox * std::cos(r) - oy * std::sin(r);
    float ay = object.y + ox * std::sin(r) + oy * std::cos(r);
    float tw = static_cast<float>(map.tileWidth);
    float th = static_cast<float>(map.tileHeight);
    // Flips y by measuring from the bottom of the map. With 16-pixel tiles and a map 10 tiles
    // high, the pixel anchor (48, 96) becomes (3, (160 - 96) / 16) = (3, 4).
    return {ax / tw, (static_cast<float>(map.height) * th - ay) / th};
}

void MapBuilder::BuildTileLayer(const TiledMap& map, const TiledLayer& layer, BuildUnit& unit) {
    GameObject* object = objects_.world().CreateObject(layer.name.empty() ? "Tiles" : layer.name);
    // Layer offsets are in pixels with y down, so (8, 16) on 16-pixel tiles moves the object by
    // (0.5, -1).
    object->SetLocalPosition({layer.offsetX / static_cast<float>(map.tileWidth),
                              -layer.offsetY / static_cast<float>(map.tileHeight)});
    auto* tiles = object->AddComponent<TileMapLayer>();
    TileLayerData& data = tiles->data;
    data.name = layer.name;
    data.width = layer.width;
    data.height = layer.height;
    data.gids = layer.gids;
    data.flips = layer.flips;
    data.opacity = layer.opacity;
    data.visible = layer.visible;
    // The default drawing order is the layer's index; an "order" property read further down
    // replaces it.
    data.order = layer.index;

    const TiledTileset* tileset = nullptr;
    bool mixed = false;
    // Gid 0 is an empty cell and belongs to no tileset. The first tileset found supplies the
    // picture and its measures; a cell from a different one sets `mixed`, which is reported once
    // for the layer and not once per cell.
    for (uint32_t gid : layer.gids) {
        const TiledTileset* t = gid ? map.TilesetOf(gid) : nullptr;
        if (t && tileset && t != tileset) {
            mixed = true;
        }
        if (t && !tileset) {
            tileset = t;
        }
    }
    if (mixed) {
        Fault(unit, layer.place, "tiles from several tilesets: a tile layer draws from one");
    }
    if (tileset) {
        if (tileset->image.empty()) {
            Fault(unit, layer.place, "tileset \"" + tileset->name + "\" is not one picture");
        }
        data.tilesetImage = tileset->image;
        data.columns = tileset->columns;
        data.firstgid = tileset->firstgid;
        data.tilePixelWidth = tileset->tileWidth;
        data.tilePixelHeight = tileset->tileHeight;
        data.margin = tileset->margin;
        data.spacing = tileset->spacing;
    }

    const PhysicsSettings& physics = objects_.files().Physics(*unit.report);
    const std::vector<std::string>& solidByName = physics.solidTileLayers;
    // The physics settings give the default by exact layer name, and the layer's own "solid"
    // property has the last word: a listed layer with "solid": false gets no collision.
    bool solid = std::find(solidByName.begin(), solidByName.end(), layer.name) != solidByName.end();
    for (size_t i = 0; i < layer.properties.size(); ++i) {
        const TiledProperty& p = layer.properties[i];
        const std::string at = IndexPlace(layer.place, "properties", i);
        if (p.name == "solid") {
            if (!p.value.is_boolean()) {
                Fault(unit, at, "\"solid\" must be true or false");
                // Skips just this property, so the default or an earlier value stays in force.
                continue;
            }
            solid = p.value.get<bool>();
        } else if (p.name == "order") {
            if (!p.value.is_number_integer()) {
                Fault(unit, at, "\"order\" must be a whole number");
                continue;
            }
            data.order = p.value.get<int>();
        } else {
            Warn(unit, at, "unknown layer property \"" + p.name + "\"");
        }
    }
    tiles->solid = solid;
    if (!solid) {
        return;
    }

    TileSolidMask mask;
    mask.width = layer.width;
    mask.height = layer.height;
    // The mask has one cell per gid at the same index, starting empty, so the loop below has to
    // fill in only the occupied cells.
    mask.cells.assign(layer.gids.size(), TileShape::Empty);
    // Gids whose bad slope has been reported. A tile used in a hundred cells would otherwise give
    // a hundred equal faults.
    std::set<uint32_t> badSlopes;
    for (size_t i = 0; i < layer.gids.size(); ++i) {
        uint32_t gid = layer.gids[i];
        if (gid == 0) {
            continue;
        }
        TileShape shape = TileShape::Solid;
        const TiledTileset* t = map.TilesetOf(gid);
        const TiledProperty* slope = t ? t->TileProperty(gid, "slope") : nullptr;
        if (slope) {
            // A slope value that is no string becomes "", matches neither direction and is
            // reported like any other wrong word.
            std::string way = slope->value.is_string() ? slope->value.get<std::string>() : "";
            // A tile flipped left to right rises the other way, so "up" and "down" trade places
            // for that cell.
            bool mirrored = (layer.flips[i] & TileLayerData::kFlipX) != 0;
            if (way == "up") {
                shape = mirrored ? TileShape::SlopeDown : TileShape::SlopeUp;
            } else if (way == "down") {
                shape = mirrored ? TileShape::SlopeUp : TileShape::SlopeDown;
            } else if (badSlopes.insert(gid).second) {
                // Reports the tile's number within its tileset: gid 37 in a tileset whose first
                // gid is 33 is tile 4. The cell itself stays fully solid.
                Fault(unit, t->place,
                      "tile " + std::to_string(gid - t->firstgid) + ": slope must be up or down");
            }
        }
        mask.cells[i] = shape;
    }
    tiles->outlines = ContentChainOutlines(mask);
    for (const OutlineLoop& loop : tiles->outlines) {
        std::vector<Vec2> points;
        points.reserve(loop.size());
        for (Vec2 p : loop) {
            // Outline points are counted in tiles, so they are scaled by the size of a tile before
            // the collider gets them.
            points.push_back(p * tiles->data.tileSize);
        }
        object->AddComponent<ChainCollider>()->SetPoints(std::move(points), true);
    }
    object->tag = physics.tileTag;
    // A negative number means that no such layer exists. The fault is reported and the object
    // keeps the layer it had, with its colliders in place.
    int ground = ContentLayerByName(objects_.world(), physics, physics.tileLayer);
    if (ground < 0) {
        Fault(unit, layer.place,
              std::string("no physics layer for the map's collision (see ") +
                  PhysicsSettings::kFile + ")");
    } else {
        object->SetLayer(ground);
    }
}

void MapBuilder::BuildObject(const TiledMap& map, const TiledObject& object, BuildUnit& unit) {
    // The object's class names the template unless a "template" property does. A property that is
    // no string is reported, and the class is used after all.
    std::string templateName = object.type;
    if (const TiledProperty* t = FindProperty(object.properties, "template")) {
        if (t->value.is_string()) {
            templateName = t->value.get<std::string>();
        } else {
            Fault(unit, object.place, "property \"template\" must be a string");
        }
    }
    if (templateName.empty()) {
        Warn(unit, object.place, "no template: give the object a class naming one; skipped");
        return;
    }
    // Receives the ids inside the copy from `BuildInstance`, to be handed on when the object's own
    // id is registered at the end.
    std::unique_ptr<IdScope> scope;
    GameObject* root = objects_.BuildInstance(templateName, nullptr, &unit, object.place, scope);
    if (!root) {
        return;
    }
    // The map's placement replaces whatever position and rotation the template's root was given,
    // even if the object's rotation is zero.
    root->SetLocalPosition(AnchorPosition(map, object));
    root->SetLocalRotation(-object.rotation);  // Tiled turns clockwise on screen, y down
    if (!object.name.empty()) {
        root->name = object.name;
    }
    bool area = !object.point && !object.shape && object.width > 0.0f && object.height > 0.0f;
    if (area) {
        // Zones take their size from the rectangle; objects that have no size ignore it.
        json size = json::array({object.width / static_cast<float>(map.tileWidth),
                                 object.height / static_cast<float>(map.tileHeight)});
        objects_.GiveField(*root, "size", size, object.place, unit);
    }

    const std::string at = KeyPlace(object.place, "properties");
    for (const TiledProperty& p : object.properties) {
        if (p.name == "template") {
            continue;
        }
        json value = p.value;
        // Tiled stores an object reference as a number, while placed objects are registered under
        // that number as text, so 17 has to become "17" to be found.
        if (p.type == "object") {
            // A reference to another placed object of this map, by its Tiled id.
            if (!value.is_number_integer()) {
                Fault(unit, KeyPlace(at, p.name), "expected an object id");
                continue;
            }
            if (value.get<int>() == 0) {
                continue;  // not set
            }
            value = std::to_string(value.get<int>());
        }
        // "X.y" addresses field y of component X, split at the first dot. A name without a dot is
        // offered to the components in turn by `GiveField`.
        size_t dot = p.name.find('.');
        if (dot != std::string::npos) {
            std::string typeName = p.name.substr(0, dot);
            Component* target = FindComponent(*root, typeName);
            if (!target) {
                Fault(unit, KeyPlace(at, p.name),
                      "template \"" + templateName + "\" has no " + typeName + " component");
                continue;
            }
            // The reader that `ReadFields` leaves in the unit refers to this JSON, so it lives on
            // the heap and is handed to `unit.owned`. Moving the pointer does not move the JSON
            // itself.
            auto holder = std::make_unique<json>(json::object());
            (*holder)[p.name.substr(dot + 1)] = value;
            objects_.ReadFields(*target, *holder, KeyPlace(at, typeName), unit);
            unit.owned.push_back(std::move(holder));
        } else if (!objects_.GiveField(*root, p.name, value, at, unit)) {
            Warn(unit, KeyPlace(at, p.name),
                 "no component of template \"" + templateName + "\" reads it");
        }
    }
    // The id is registered after the properties have been read, which does no harm to references,
    // as they are looked up at the end of `Build`.
    if (object.id > 0) {
        objects_.RegisterId(unit, std::to_string(object.id), object.place, root, std::move(scope));
    }
}

}  // namespace sb
