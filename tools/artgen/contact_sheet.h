#pragma once

#include <string>
#include <vector>

#include "artgen/sheet_renderer.h"

namespace artgen {

// Review pages: every sheet's frames on a mid-grey strip and again on the world-1 backdrop.
// Writes `path` (an overview of all sheets, shrunk) and, beside it, full-size pages per group
// named <stem>_<group>_<n>.png, drawn at `zoom` (1 = real size) where they fit. Returns the files
// written; on a fault sets `error`.
std::vector<std::string> writeContactSheets(const std::string& path,
                                            const std::vector<RenderedSheet>& sheets,
                                            const Canvas& backdrop, float zoom, std::string& error);

}  // namespace artgen
