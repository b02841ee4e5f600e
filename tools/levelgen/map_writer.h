#pragma once

#include <string>
#include <vector>

#include "levelgen/layout.h"
#include "levelgen/placement.h"

namespace levelgen {

// The level as a Tiled map (JSON, CSV tile layers), laid out as Tiled itself saves it, so that
// opening and saving it in the editor changes nothing that matters. Faults in the legend's
// values (a reference to a glyph that places nothing) are appended to `errors`.
std::string WriteMap(const Layout& layout, const Placement& placement,
                     std::vector<std::string>& errors);

}  // namespace levelgen
