/*
 * Draws shapes and other canvases into a grid of premultiplied float pixels. The fill and both
 * draw methods only work out source pixels and hand them to blendPixel, which does the bounds
 * check and the blend arithmetic. Because sources are premultiplied, coverage and opacity scale
 * all four components alike. Only fill goes through the current transform, so that must be set
 * before the call; the draws take their positions in canvas pixels.
 */
#include "artgen/canvas.h"

#include <algorithm>
#include <cmath>

#include "artgen/rasterizer.h"

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_) {}

void Canvas::clear(Rgba c) {
    std::fill(pixels_.begin(), pixels_.end(), premultiply(c));
}

float Canvas::alphaAt(float x, float y) const {
    float fx = x - 0.5f, fy = y - 0.5f;
    // Floor, not a plain cast, which would round -0.3 to 0 instead of -1. At x = 1.25 the shifted
    // value is 0.75, so column 0 weighs a quarter and column 1 three quarters.
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    auto a = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= width_ || py >= height_)
            return 0.0f;
        return at(px, py).a;
    };
    float top = a(ix, iy) * (1 - tx) + a(ix + 1, iy) * tx;
    float bottom = a(ix, iy + 1) * (1 - tx) + a(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

void Canvas::blendPixel(int x, int y, const Pixel& s, Blend blend) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    Pixel& d = at(x, y);
    switch (blend) {
        case Blend::Normal: {
            float k = 1 - s.a;
            d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
            break;
        }
        // Colour may climb past 1, but alpha cannot when both inputs are within 0..1: 0.5 onto 0.5
        // gives 0.75.
        case Blend::Add:
            d = {d.r + s.r, d.g + s.g, d.b + s.b, d.a + s.a * (1 - d.a)};
            break;
        // Source colour is scaled by the alpha already there, so an empty pixel gains nothing, and
        // that alpha stays as it was.
        case Blend::Atop: {
            float k = 1 - s.a;
            d = {s.r * d.a + d.r * k, s.g * d.a + d.g * k, s.b * d.a + d.b * k, d.a};
            break;
        }
        case Blend::Erase: {
            float k = 1 - s.a;
            d = {d.r * k, d.g * k, d.b * k, d.a * k};
            break;
        }
    }
}

void Canvas::fill(const Path& path, const Paint& paint, Blend blend, float opacity) {
    CoverageMask mask = rasterize(path.transformed(transform_), width_, height_);
    if (mask.values.empty())
        return;
    // The path is moved into pixel space, but the paint is defined in the shape's own space, so
    // each pixel centre is mapped back before a non-solid paint is sampled.
    Affine toPaint = transform_.inverse();
    bool solid = paint.kind == Paint::Kind::Solid;
    Pixel solidPixel = premultiply(paint.color);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float cover = mask.at(x, y) * opacity;
            if (cover <= 0)
                continue;
            int px = mask.x0 + x, py = mask.y0 + y;
            Pixel s = solidPixel;
            if (!solid)
                s = premultiply(paint.at(toPaint.apply({px + 0.5f, py + 0.5f})));
            blendPixel(px, py, {s.r * cover, s.g * cover, s.b * cover, s.a * cover}, blend);
        }
    }
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity, Blend blend) {
    // Clips to the overlap of both canvases. With dx = -3 the loop starts at x = 0 and reads
    // source column 3.
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(width_, dx + src.width()), y1 = std::min(height_, dy + src.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Pixel s = src.at(x - dx, y - dy);
            // An additive pixel can carry colour with zero alpha, so only the other modes may skip
            // it.
            if (s.a <= 0 && blend != Blend::Add)
                continue;
            blendPixel(x, y, {s.r * opacity, s.g * opacity, s.b * opacity, s.a * opacity}, blend);
        }
}

void Canvas::drawScaled(const Canvas& src, float dx, float dy, float scale, float opacity) {
    if (scale <= 0)
        return;
    int x0 = std::max(0, static_cast<int>(std::floor(dx)));
    int y0 = std::max(0, static_cast<int>(std::floor(dy)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(dx + src.width() * scale)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(dy + src.height() * scale)));
    float inv = 1.0f / scale;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Source rectangle under this target pixel, averaged (nearest when enlarging).
            float sx0 = (x - dx) * inv, sy0 = (y - dy) * inv;
            float sx1 = sx0 + inv, sy1 = sy0 + inv;
            int ix0 = std::max(0, static_cast<int>(std::floor(sx0)));
            int iy0 = std::max(0, static_cast<int>(std::floor(sy0)));
            // Takes at least one source column. At scale 0.5, three pixels in, the span 6..8
            // averages columns 6 and 7; at scale 2 the span 1.5..2 reads column 1 alone. Partly
            // covered columns count in full.
            int ix1 = std::min(src.width(), std::max(ix0 + 1, static_cast<int>(std::ceil(sx1))));
            int iy1 = std::min(src.height(), std::max(iy0 + 1, static_cast<int>(std::ceil(sy1))));
            Pixel sum;
            int n = 0;
            for (int sy = iy0; sy < iy1; ++sy)
                for (int sx = ix0; sx < ix1; ++sx) {
                    const Pixel& p = src.at(sx, sy);
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                    ++n;
                }
            // Clamping to the source can leave nothing to average, and the division below needs a
            // count above zero.
            if (n == 0)
                continue;
            float k = opacity / n;
            blendPixel(x, y, {sum.r * k, sum.g * k, sum.b * k, sum.a * k}, Blend::Normal);
        }
    }
}

}  // namespace artgen
