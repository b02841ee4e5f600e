#include "platform/content/ContentHooks.h"

#include <nlohmann/json.hpp>

#include "platform/content/ContentJson.h"
#include "platform/physics/ChainOutlines.h"
#include "platform/physics/Physics.h"
#include "platform/render/AnimatorControllerReader.h"
#include "platform/scene/World.h"

namespace sb {

int ContentLayerByName(World& world, std::string_view name) {
    // The layers content may name; anything else is a typo worth reporting, not a new layer.
    static constexpr std::string_view kLayers[] = {"Default", "Ground",      "Hurtbox",
                                                   "Enemy",   "Projectile",  "Pickup",
                                                   "UI",      "EnemySensor", "EnemyHurtbox"};
    // Registered in this order, so every world numbers them the same.
    for (std::string_view known : kLayers) {
        world.physics().LayerByName(known);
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
