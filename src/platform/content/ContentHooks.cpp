/*
 * Joins content loading to physics, tile outlines and animation: layer tables go from the settings
 * to a world's physics, tile shapes are recoded for the outline builder, and animation events are
 * matched with the components that must answer them. Layer numbers come from the world's physics,
 * so a table has to be applied before ContentLayerByName is asked for one.
 */
#include "platform/content/ContentHooks.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/content/ContentJson.h"
#include "platform/content/ContentReport.h"
#include "platform/content/PhysicsSettings.h"
#include "platform/physics/ChainOutlines.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorControllerReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

void ApplyContentLayers(World& world, const PhysicsSettings& settings) {
    world.physics().ApplyLayerTable(settings.layers);
}

void EnsureContentLayers(World& world, const PhysicsSettings& settings) {
    // A table already there is kept as it is, even if it came from other settings.
    if (!world.physics().HasLayerTable()) {
        ApplyContentLayers(world, settings);
    }
}

int ContentLayerByName(World& world, const PhysicsSettings& settings, std::string_view name) {
    // A name the content file does not list is a typo worth reporting, not a new layer.
    if (settings.layers.Find(name) < 0) {
        return -1;
    }
    // The settings only decide whether the name is known; the number is the one this world's
    // physics uses.
    return world.physics().LayerIndex(name);
}

std::vector<OutlineLoop> ContentChainOutlines(const TileSolidMask& mask) {
    // The outline builder has its own cell codes, so each shape is translated at the same index
    // and the row order stays that of the mask. Cells start out empty, which is why Empty writes
    // nothing. A mask 10 tiles high is passed with its top-left corner at (0, 10).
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

void CheckAnimationCalls(const GameObject& object, const std::string& file,
                         const std::string& place, ContentReport& report) {
    for (const auto& component : object.Components()) {
        const auto* animator = dynamic_cast<const Animator*>(component.get());
        const AnimatorController* machine = animator ? animator->Controller() : nullptr;
        // Skips components that are not an Animator as well as an Animator without a controller.
        if (!machine) {
            continue;
        }
        // A clip may make the same call several times; the pair limits that to one error, while
        // the same call missing in another clip is still told.
        std::set<std::pair<std::string, std::string>> told;  // (clip, call)
        for (const AnimationClip& clip : machine->clips) {
            for (const AnimationEvent& event : clip.events) {
                const bool answered =
                    std::any_of(object.Components().begin(), object.Components().end(),
                                [&event](const auto& c) { return c->HasCall(event.call); });
                // An answered call stops the test early and never enters the set; for an
                // unanswered one, emplace gives false in second when the pair was already told.
                if (answered || !told.emplace(clip.name, event.call).second) {
                    continue;
                }
                std::string types;
                for (const auto& c : object.Components()) {
                    types += std::string(types.empty() ? "" : ", ") + c->TypeName();
                }
                report.Error(file, place,
                             machine->file + ": clip \"" + clip.name + "\" calls " + event.call +
                                 ", which no component of \"" + object.name + "\" (" + types +
                                 ") answers");
            }
        }
    }
}

void ValidateAnimationFile(const std::string& path, const std::string& shownName,
                           ContentReport& report) {
    // The reader reports the machine's own faults: states, clips, transitions, events, sheets.
    AnimatorControllerReader::ReadFile(path, shownName, report, true);
}

}  // namespace sb
