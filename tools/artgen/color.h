/*
 * Defines the two colour forms used for drawing and the arithmetic on them. Straight colours are
 * built and adjusted first, premultiply turns them into stored pixels, and unpremultiply goes
 * back.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

// Straight (not premultiplied) colour, components 0..1 in sRGB.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba rgb(uint32_t hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
            alpha};
}

inline Rgba withAlpha(Rgba c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

inline Rgba mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

inline Rgba scaled(Rgba c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Premultiplied pixel as stored in a canvas.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Pixel premultiply(Rgba c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

inline Rgba unpremultiply(Pixel p) {
    // Avoids dividing by zero; colour held in a pixel without alpha is lost here, so the round
    // trip is not exact for it.
    if (p.a <= 0)
        return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

}  // namespace artgen
