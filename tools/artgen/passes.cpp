/*
 * Reworks finished canvases pixel by pixel: blurring, edge lighting, outlining, glow, recolouring
 * and fading. Colour is held already multiplied by alpha, so new colours pass through premultiply
 * and the blur can average the channels independently. Passes that read neighbours work from a
 * copy or build a second canvas, so changed pixels do not feed back into the result.
 */
#include "artgen/passes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

void boxBlurRows(std::vector<Pixel>& px, int w, int h, int r) {
    std::vector<Pixel> row(w);
    float norm = 1.0f / (2 * r + 1);
    for (int y = 0; y < h; ++y) {
        Pixel* line = &px[static_cast<size_t>(y) * w];
        std::copy(line, line + w, row.begin());
        Pixel sum;
        auto get = [&](int x) { return (x < 0 || x >= w) ? Pixel{} : row[x]; };
        // The sum covers x - r to x + r, and each later step adds one pixel and drops one, so its
        // cost does not grow with r. Pixels beyond the edge count as transparent, which makes
        // paint fade towards the border.
        for (int x = -r; x <= r; ++x) {
            Pixel p = get(x);
            sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
        for (int x = 0; x < w; ++x) {
            line[x] = {sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
            Pixel in = get(x + r + 1), out = get(x - r);
            sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b,
                   sum.a + in.a - out.a};
        }
    }
}

std::vector<Pixel> pixelsOf(const Canvas& c) {
    std::vector<Pixel> px(static_cast<size_t>(c.width()) * c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            px[static_cast<size_t>(y) * c.width() + x] = c.at(x, y);
    return px;
}

std::vector<Pixel> transposed(const std::vector<Pixel>& px, int w, int h) {
    std::vector<Pixel> out(px.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[static_cast<size_t>(x) * h + y] = px[static_cast<size_t>(y) * w + x];
    return out;
}

}  // namespace

void blur(Canvas& canvas, int radius) {
    if (radius <= 0)
        return;
    int w = canvas.width(), h = canvas.height();
    // Three passes at half the radius: for 8 each window is 9 pixels wide and the blur reaches 12
    // pixels out. A radius of 1 would halve to 0 and is raised to 1.
    int r = std::max(1, radius / 2);
    std::vector<Pixel> px = pixelsOf(canvas);
    for (int pass = 0; pass < 3; ++pass)
        boxBlurRows(px, w, h, r);
    // Turning the picture lets the row blur serve the columns too, with width and height swapped;
    // the second turn restores the layout.
    px = transposed(px, w, h);
    for (int pass = 0; pass < 3; ++pass)
        boxBlurRows(px, h, w, r);
    px = transposed(px, h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.at(x, y) = px[static_cast<size_t>(y) * w + x];
}

void rimLight(Canvas& layer, Vec2 towardLight, float width, Rgba color) {
    Canvas copy = layer;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            float a = copy.at(x, y).a;
            if (a <= 0)
                continue;
            float cx = x + 0.5f, cy = y + 0.5f;
            // Open towards the light at half and full width: an edge pixel gets the full rim,
            // one a little further in gets a softer one.
            float near =
                copy.alphaAt(cx + towardLight.x * width * 0.5f, cy + towardLight.y * width * 0.5f);
            float far = copy.alphaAt(cx + towardLight.x * width, cy + towardLight.y * width);
            // At full alpha, a pixel open at both probes reaches 1.3 and is clamped to 1, one open
            // just at full width gets 0.4 * 1.3 = 0.52, and one covered at both gets nothing.
            float rim = a * (0.6f * (1 - near) + 0.4f * (1 - far));
            rim = std::clamp(rim * 1.3f, 0.0f, 1.0f) * color.a;
            if (rim <= 0)
                continue;
            // Atop keeps the alpha of the layer, so the rim cannot spill outside the paint.
            layer.blendPixel(x, y, premultiply(withAlpha(color, rim)), Blend::Atop);
        }
}

void outline(Canvas& layer, float radius, Rgba color) {
    Canvas grown(layer.width(), layer.height());
    int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            float best = 0;
            // Stops early once full coverage is found, since no further neighbour can raise it.
            for (int oy = -r; oy <= r && best < 1; ++oy)
                for (int ox = -r; ox <= r; ++ox) {
                    float d = std::sqrt(static_cast<float>(ox * ox + oy * oy));
                    if (d > radius + 0.5f)
                        continue;
                    int sx = x + ox, sy = y + oy;
                    if (sx < 0 || sy < 0 || sx >= layer.width() || sy >= layer.height())
                        continue;
                    // Soften the last half pixel of the reach so the outline stays smooth.
                    float k = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    // For radius 1.5, an opaque neighbour at distance 1 counts fully, a diagonal
                    // one at 1.41 counts 0.59, and one at distance 2 counts nothing.
                    best = std::max(best, layer.at(sx, sy).a * k);
                }
            if (best > 0)
                grown.at(x, y) = premultiply(withAlpha(color, best * color.a));
        }
    grown.draw(layer, 0, 0);
    layer = grown;
}

void addGlow(Canvas& target, const Canvas& source, int radius, float strength) {
    Canvas glow = source;
    blur(glow, radius);
    target.draw(glow, 0, 0, strength, Blend::Add);
}

Canvas silhouette(const Canvas& source, Rgba color) {
    Canvas out(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            // The two alphas multiply: a pixel of 0.8 under a colour of alpha 0.5 becomes 0.4.
            float a = source.at(x, y).a;
            if (a > 0)
                out.at(x, y) = premultiply(withAlpha(color, a * color.a));
        }
    return out;
}

void fade(Canvas& canvas, float opacity) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            Pixel& p = canvas.at(x, y);
            // All four channels are scaled, because colour is stored multiplied by alpha; scaling
            // alpha alone would leave it too bright.
            p = {p.r * opacity, p.g * opacity, p.b * opacity, p.a * opacity};
        }
}

}  // namespace artgen
