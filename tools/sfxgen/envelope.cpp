/*
 * Evaluates breakpoint curves by finding the segment around a time and interpolating along its
 * shape. Points must be in ascending time.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

Envelope::Envelope(std::initializer_list<Point> points) : points_(points) {}

Envelope::Envelope(std::vector<Point> points) : points_(std::move(points)) {}

Envelope Envelope::constant(double value) {
    return Envelope({{0.0, value}});
}

// With the default curve, halfway through the decay the level is already 1 - 0.5^0.35, about 0.22.
Envelope Envelope::strike(double attack, double length, double curve) {
    return Envelope({{0.0, 0.0}, {attack, 1.0}, {length, 0.0, curve}});
}

double Envelope::at(double seconds) const {
    if (points_.empty()) {
        return 0.0;
    }
    if (seconds <= points_.front().time) {
        return points_.front().value;
    }
    // Few points per envelope: a linear scan is the cheapest search.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& b = points_[i];
        // The strict test skips a segment of zero length, so the division is never by zero and two
        // points at one time make a jump.
        if (seconds < b.time) {
            const Point& a = points_[i - 1];
            const double u = (seconds - a.time) / (b.time - a.time);
            const double shaped = b.curve == 1.0 ? u : std::pow(u, b.curve);
            return a.value + (b.value - a.value) * shaped;
        }
    }
    return points_.back().value;
}

}  // namespace sfxgen
