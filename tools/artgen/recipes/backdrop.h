#pragma once

#include <functional>
#include <string>

#include "artgen/canvas.h"
#include "artgen/noise.h"
#include "artgen/recipe.h"

namespace artgen {

// What the parallax layers share: their size, shapes that wrap round the sideways seam, ridge
// lines, trees and fog.

constexpr int kW = 1024;
constexpr int kH = 512;

// Draws `draw(x)` at x and one layer-width either side, so shapes crossing an edge wrap.
void wrapped(float x, const std::function<void(float)>& draw);
// A ridge line that repeats every layer width.
float ridge(float x, float base, float amplitude, int cells, uint32_t seed);
// The area under a ridge line, down to the bottom of the layer.
Path ridgePath(float base, float amplitude, int cells, uint32_t seed);
// A bare, twisted tree rooted at `base`.
Path deadTree(Vec2 base, float height, float width, uint32_t seed);
// A pine-like spike for distant forests.
Path pine(Vec2 base, float height, float width);
// A band of drifting fog centred on `y`, across the whole canvas (repeating every layer width
// from the canvas pixel `originX`).
void fogBand(Canvas& c, float y, float height, Rgba color, uint32_t seed, float originX = 0);
// The moonlit rim along the tops of a near layer's dark shapes.
void rimNearLayer(Canvas& c, Rgba rim, Rgba dark);

Recipe backgroundLayer(const std::string& name, std::function<void(Canvas&)> draw);

}  // namespace artgen
