#pragma once

#include <string>
#include <vector>

#include "levelgen/layout.h"

namespace levelgen {

// One object of the map's object layer, in world metres (y up from the map's bottom).
struct Placed {
    int id = 0;                          // the Tiled object id
    const LegendEntry* entry = nullptr;  // null for the fall zones the pits get
    std::string templateName;
    std::string name;
    float x = 0.0f;  // a point's anchor, or an area's left edge
    float y = 0.0f;  // a point's anchor, or an area's bottom edge
    float w = 0.0f;  // an area's size; 0 for a point
    float h = 0.0f;
    bool area() const { return w > 0.0f; }
};

// Everything the level places: the legend's objects and areas, a fall zone at the foot of every
// pit, and the hero's start.
struct Placement {
    std::vector<Placed> objects;       // in the map
    std::vector<Placed> sceneObjects;  // in the scene file
    float heroX = 0.0f;
    float heroY = 0.0f;

    // The objects of one template, in id order.
    std::vector<const Placed*> OfTemplate(const std::string& name) const;
};

Placement PlaceObjects(const Layout& layout);

// The nearest object placed for `glyph` to (x, y), or null.
const Placed* Nearest(const Placement& placement, char glyph, float x, float y);

}  // namespace levelgen
