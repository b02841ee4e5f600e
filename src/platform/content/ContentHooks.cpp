#include "platform/content/ContentHooks.h"

#include <nlohmann/json.hpp>

#include "platform/content/ContentJson.h"
#include "platform/content/PhysicsSettings.h"
#include "platform/physics/ChainOutlines.h"
#include "platform/physics/Physics.h"
#include "platform/render/AnimatorControllerReader.h"
#include "platform/scene/World.h"

namespace sb {

void ApplyContentLayers(World& world, const PhysicsSettings& settings) {
    world.physics().ApplyLayerTable(settings.layers);
}

void EnsureContentLayers(World& world, const PhysicsSettings& settings) {
    if (!world.physics().HasLayerTable()) {
        ApplyContentLayers(world, settings);
    }
}

int ContentLayerByName(World& world, const PhysicsSettings& settings, std::string_view name) {
    // A name the content file does not list is a typo worth reporting, not a new layer.
    if (settings.layers.Find(name) < 0) {
        return -1;
    }
    return world.physics().LayerIndex(name);
}

std::vector<OutlineLoop> ContentChainOutlines(const TileSolidMask& mask) {
    std::vector<uint8_t> cells(mask.cells.size(), kTileEmpty);
    for (size_t i = 0; i < cells.size(); ++i) {
        switch (mask.cells[i]) {
            case TileShape::Empty:
                break;
            case TileShape::Solid:
                cells[i] = kTileSolid;
                break;
            case TileShape::SlopeUp:
                cells[i] = kTileSlopeUpRight;
                break;
            case TileShape::SlopeDown:
                cells[i] = kTileSlopeUpLeft;
                break;
        }
    }
    // Tile units with the map's bottom-left corner at (0, 0): the top-left is at y = height.
    return BuildChainOutlines(cells, mask.width, mask.height, 1.0f,
                              Vec2{0.0f, static_cast<float>(mask.height)});
}

void ValidateAnimationFile(const std::string& path, const std::string& shownName,
                           ContentReport& report) {
    // The reader reports the machine's own faults: states, clips, transitions, events, sheets.
    AnimatorControllerReader::ReadFile(path, shownName, report, true);
}

}  // namespace sb
