#pragma once

#include <memory>

#include "platform/scene/IdScope.h"
#include "platform/scene/Math.h"

namespace sb {

class ObjectBuilder;
struct BuildUnit;
struct TiledLayer;
struct TiledMap;
struct TiledObject;

// Turns a Tiled map into root objects: one object per tile layer carrying its tiles (and, for
// a solid layer, the merged collision outlines), and one template copy per placed object with
// the object's custom properties applied to its fields. One tile is one metre; the map's
// bottom-left corner is the world origin.
class MapBuilder {
public:
    explicit MapBuilder(ObjectBuilder& objects) : objects_(objects) {}

    // Builds the map in `unit` (the map's own unit); ids of the placed objects are their
    // Tiled object ids.
    void Build(const TiledMap& map, BuildUnit& unit);

    // World position of a placed object's anchor: points where they are, rectangles, ellipses
    // and tile objects at their bottom centre, polygons at their first point.
    static Vec2 AnchorPosition(const TiledMap& map, const TiledObject& object);

private:
    void BuildTileLayer(const TiledMap& map, const TiledLayer& layer, BuildUnit& unit);
    void BuildObject(const TiledMap& map, const TiledObject& object, BuildUnit& unit);

    ObjectBuilder& objects_;
};

}  // namespace sb
