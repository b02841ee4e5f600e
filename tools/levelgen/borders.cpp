#include "levelgen/borders.h"

#include <cmath>
#include <string>

#include "levelgen/layout.h"
#include "levelgen/terrain.h"

namespace levelgen {
namespace {

// About half the widest walker's body (a runner, a hound): its centre stops this far from a
// wall's face.
constexpr float kHalfBody = 0.7f;

// Earth and bricks stop a walker; slopes are walked up and planks are passed under.
bool Blocks(char c) {
    return c == kGround || c == kBricks;
}

}  // namespace

void CheckBorders(const Layout& layout, std::vector<std::string>& errors) {
    for (int r = 0; r < layout.Height(); ++r) {
        const std::string& row = layout.grid[static_cast<size_t>(r)];
        for (int c = 0; c < layout.Width(); ++c) {
            const LegendEntry* entry = layout.Find(row[static_cast<size_t>(c)]);
            if (!entry || entry->area || entry->scene) {
                continue;
            }
            const float x = static_cast<float>(c) + 0.5f + entry->dx;
            // The row its feet are in: a flier placed higher (dy) meets the walls up there.
            const int feet = r - static_cast<int>(std::floor(entry->dy));
            if (feet < 0 || feet >= layout.Height()) {
                continue;
            }
            const std::string& path = layout.grid[static_cast<size_t>(feet)];
            for (const Property& p : entry->properties) {
                const int side = p.name == "stopPointRight"  ? 1
                                 : p.name == "stopPointLeft" ? -1
                                                             : 0;
                float offset = 0.0f;
                if (side == 0 || !ToFloat(p.value, offset)) {
                    continue;
                }
                // Every cell the body would enter on its way to the border, nearest first.
                const float reach = x + offset + static_cast<float>(side) * kHalfBody;
                const int last = static_cast<int>(std::floor(reach));
                for (int col = c + side; side > 0 ? col <= last : col >= last; col += side) {
                    if (col < 0 || col >= layout.Width()) {
                        break;
                    }
                    if (Blocks(path[static_cast<size_t>(col)])) {
                        errors.push_back(layout.file + ":" + std::to_string(entry->line) + ": '" +
                                         std::string(1, entry->glyph) + "' at column " +
                                         std::to_string(c) + ", row " + std::to_string(r) +
                                         ": its " + p.name + " (" + p.value +
                                         ") lies past the wall at column " + std::to_string(col) +
                                         "; it would walk into the wall there for good");
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace levelgen
