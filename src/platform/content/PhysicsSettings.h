#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/physics/LayerTable.h"

namespace sb {

class ContentReport;

// The content's physics.json (docs/content-format.md): the physics layers in their numbering
// order with the layers each one meets, and how the solid tiles of the level maps collide.
struct PhysicsSettings {
    static constexpr const char* kFile = "physics.json";

    LayerTable layers;
    // Tile layers that are solid unless their own "solid" property says otherwise.
    std::vector<std::string> solidTileLayers;
    // The physics layer and the tag of the collision made from solid tiles.
    std::string tileLayer;
    std::string tileTag;
};

// Reads the parsed file. Every fault is reported with the file and place, and what it spoils
// is left out: a broken layer entry, a pair of layers that only one side says meet. False when
// there was any fault.
bool ReadPhysicsSettings(const nlohmann::json& doc, ContentReport& report, PhysicsSettings& out);

}  // namespace sb
