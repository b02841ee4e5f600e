/*
 * Value types and small helpers for 2D positions and movement, shared by the scene code. Vec2
 * equality is exact, and GameObject's setters use it to ignore a write that changes nothing.
 */
#pragma once

#include <cmath>

namespace sb {

// One world unit is one metre; y points up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    // t is not limited to 0..1: 1.5 ends half the distance again past b.
    return a + (b - a) * t;
}
// From `from` straight towards `to` by at most `maxStep`, never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 d = to - from;
    const float length = d.Length();
    // The zero test keeps a negative maxStep from causing a division by zero. From (0, 0) to (3,
    // 4) with maxStep 2 the length is 5, so the result is (1.2, 1.6).
    return length <= maxStep || length == 0.0f ? to : from + d * (maxStep / length);
}
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const Color&) const = default;
};

}  // namespace sb
