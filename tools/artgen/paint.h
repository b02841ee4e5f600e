#pragma once

#include <vector>

#include "artgen/color.h"
#include "artgen/geometry.h"

namespace artgen {

struct GradientStop {
    float t;
    Rgba color;
};

// What a filled shape is coloured with. Gradient geometry is given in the same coordinates as
// the shapes, so it follows the canvas transform.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Rgba color;
    std::vector<GradientStop> stops;
    Vec2 from, to;  // linear: t = 0 at from, 1 at to
    Vec2 centre;    // radial: t = distance / radius
    float radius = 1;

    static Paint solid(Rgba c);
    static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint radial(Vec2 centre, float radius, std::vector<GradientStop> stops);

    Rgba at(Vec2 p) const;
};

// Colour of a gradient at t, clamped to its first and last stops.
Rgba gradientAt(const std::vector<GradientStop>& stops, float t);

}  // namespace artgen
