/*
 * Works out the colour of a paint at a point. Paint::at reduces a linear or radial gradient to one
 * number t, and gradientAt finds the stops on either side of it and mixes them. Stops must be in
 * ascending order of t, because the search takes the first one that t does not exceed.
 */
#include "artgen/paint.h"

#include <utility>

namespace artgen {

Paint Paint::solid(Rgba c) {
    Paint p;
    p.color = c;
    return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.centre = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

Rgba gradientAt(const std::vector<GradientStop>& stops, float t) {
    if (stops.empty())
        return {0, 0, 0, 0};
    if (t <= stops.front().t)
        return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            float span = stops[i].t - stops[i - 1].t;
            float k = span > 0 ? (t - stops[i - 1].t) / span : 1.0f;
            return mix(stops[i - 1].color, stops[i].color, k);
        }
    }
    return stops.back().color;
}

Rgba Paint::at(Vec2 p) const {
    switch (kind) {
        case Kind::Solid:
            return color;
        case Kind::Linear: {
            Vec2 axis = to - from;
            float len2 = dot(axis, axis);
            // Projects p onto the axis: with from (0, 0) and to (10, 0), the point (5, 7) gives 50
            // / 100 = 0.5. An axis of no length gives 0 instead of dividing by zero.
            float t = len2 > 0 ? dot(p - from, axis) / len2 : 0.0f;
            return gradientAt(stops, t);
        }
        case Kind::Radial:
            return gradientAt(stops, radius > 0 ? length(p - centre) / radius : 0.0f);
    }
    return color;
}

}  // namespace artgen
