#pragma once

#include <vector>

#include "artgen/path.h"

namespace artgen {

// How much of each pixel a path covers, 0..1, within a bounding box of the target.
struct CoverageMask {
    int x0 = 0, y0 = 0;  // top-left of the box in target pixels
    int width = 0, height = 0;
    std::vector<float> values;  // row-major, width * height

    float at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

// Exact-area anti-aliasing: each edge adds the signed area it sweeps to the cells it crosses
// and a running sum along each row turns those into coverage. Pixel (i, j) spans
// [i, i+1] x [j, j+1]; the target is targetWidth x targetHeight pixels.
CoverageMask rasterize(const Path& path, int targetWidth, int targetHeight);

}  // namespace artgen
