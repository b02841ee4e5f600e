#pragma once

#include <initializer_list>
#include <vector>

namespace sfxgen {

// A breakpoint curve over time: amplitude, pitch or filter cutoff as a function of seconds.
// Between two points the value moves along u^curve (u the fraction of the segment), so a curve
// of 1 is a straight line, above 1 starts slowly (a swell) and below 1 falls fast (a decay).
// Before the first point and after the last the curve holds their values.
class Envelope {
public:
    struct Point {
        double time;
        double value;
        double curve = 1.0;  // shape of the segment that ends at this point
    };

    Envelope() = default;
    Envelope(std::initializer_list<Point> points);
    explicit Envelope(std::vector<Point> points);

    static Envelope constant(double value);
    // Quick attack then a fast-falling decay: the shape of anything struck.
    static Envelope strike(double attack, double length, double curve = 0.35);

    double at(double seconds) const;
    double endTime() const { return points_.empty() ? 0.0 : points_.back().time; }

private:
    std::vector<Point> points_;
};

}  // namespace sfxgen
