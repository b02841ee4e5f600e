#include "platform/ContentHooks.h"

#include <nlohmann/json.hpp>

#include "platform/AnimatorControllerReader.h"
#include "platform/ContentJson.h"

namespace sb {

int ContentLayerByName(std::string_view name) {
    // Until physics owns the layer table: the layers the game's content names.
    static constexpr std::string_view kLayers[] = {"Default", "Ground", "Hurtbox"};
    for (size_t i = 0; i < std::size(kLayers); ++i) {
        if (kLayers[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<OutlineLoop> ContentChainOutlines(const TileSolidMask& mask) {
    return BuildTileOutlines(mask);
}

void ValidateAnimationFile(const std::string& path, const std::string& shownName,
                           ContentReport& report) {
    // The reader reports the machine's own faults: states, clips, transitions, events, sheets.
    AnimatorControllerReader::ReadFile(path, shownName, report, true);
}

}  // namespace sb
