/*
 * Builds the curved outlines, waving point chains and soft glows that the creature recipes reuse,
 * all in screen degrees with y growing downwards.
 */
#include "artgen/recipes/shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Path crescent(Vec2 centre, float radius, float thickness, float a0, float a1) {
    const int n = 40;
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        float ang = radians(a0 + (a1 - a0) * t);
        pts.push_back({centre.x + std::cos(ang) * radius, centre.y + std::sin(ang) * radius});
    }
    // The inner edge is walked backwards so that its 41 points join the outer 41 into one outline
    // that does not cross itself.
    for (int i = n; i >= 0; --i) {
        // At t = 1 rounding can leave the sine just below zero, and a fractional power of a
        // negative number is not a number; the clamp prevents that.
        float t = static_cast<float>(i) / n;
        // Thickest a little past the middle, like a blade's trail catching up.
        float w = thickness * std::pow(std::max(0.0f, std::sin(kPi * t)), 0.8f) * (0.6f + 0.4f * t);
        float ang = radians(a0 + (a1 - a0) * t);
        float r = radius - w;
        pts.push_back({centre.x + std::cos(ang) * r, centre.y + std::sin(ang) * r});
    }
    Path p;
    p.polygon(pts);
    return p;
}

std::vector<Vec2> wavyRibbon(Vec2 root, float angle, int count, float step, float wave,
                             float amplitude) {
    std::vector<Vec2> pts{root};
    Vec2 p = root;
    for (int i = 1; i < count; ++i) {
        // The swing grows along the ribbon while the root stays put. The result includes the root,
        // so 7 means six steps.
        float k = static_cast<float>(i) / count;
        float a = radians(angle + std::sin(wave + i * 0.9f) * amplitude * k);
        p = p + Vec2{std::cos(a), std::sin(a)} * step;
        pts.push_back(p);
    }
    return pts;
}

void softLight(Canvas& c, Vec2 centre, float radius, Rgba core, Blend blend) {
    Path p;
    p.circle(centre, radius);
    c.fill(p,
           Paint::radial(centre, radius,
                         {{0.0f, core},
                          {0.35f, withAlpha(core, core.a * 0.45f)},
                          {1.0f, withAlpha(core, 0.0f)}}),
           blend);
}

}  // namespace artgen
