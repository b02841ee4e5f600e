#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/TileOutlines.h"

// Loops in a fixed order, each starting at its lowest-left corner: where a loop starts and the
// order of the loops are the outline builder's own business.
inline std::vector<sb::OutlineLoop> Normalized(std::vector<sb::OutlineLoop> loops) {
    auto below = [](sb::Vec2 a, sb::Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    for (sb::OutlineLoop& loop : loops) {
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end(), below), loop.end());
    }
    std::sort(loops.begin(), loops.end(), [&](const sb::OutlineLoop& a, const sb::OutlineLoop& b) {
        return below(a.front(), b.front());
    });
    return loops;
}
