#pragma once

#include <cmath>

namespace artgen {

constexpr float kPi = 3.14159265358979f;

inline float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
    return {a.x * s, a.y * s};
}
inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 a) {
    return std::sqrt(dot(a, a));
}
inline Vec2 normalized(Vec2 a) {
    float len = length(a);
    return len > 0 ? a * (1.0f / len) : Vec2{0, 0};
}
inline Vec2 perpendicular(Vec2 a) {
    return {-a.y, a.x};
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Image space: x to the right, y down. Angles of limbs are measured from straight down,
// positive towards +x, so a figure facing right swings a limb forward with a positive angle.
inline Vec2 directionFromDown(float degrees) {
    float r = radians(degrees);
    return {std::sin(r), std::cos(r)};
}

// Plain 2x3 affine map: p' = (a*x + c*y + e, b*x + d*y + f).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // How much a length grows, on average, under the map (used to pick curve detail).
    float scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

    static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotation(float degrees) {
        float r = radians(degrees);
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // this ∘ other: apply other first, then this.
    Affine then(const Affine& other) const { return other.compose(*this); }
    Affine compose(const Affine& inner) const {
        return {a * inner.a + c * inner.b,     b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,     b * inner.c + d * inner.d,
                a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0)
            return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
    }
};

}  // namespace artgen
