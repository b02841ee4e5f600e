#pragma once

#include <vector>

#include "artgen/color.h"
#include "artgen/paint.h"
#include "artgen/path.h"

namespace artgen {

enum class Blend {
    Normal,  // source over
    Add,     // light: glows, sparks
    Atop,    // only where the canvas already has paint: shading inside a silhouette
    Erase,   // cuts paint away
};

// A picture being drawn: premultiplied float pixels plus the transform shapes are drawn through.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Straight colour of a pixel.
    Rgba colorAt(int x, int y) const { return unpremultiply(at(x, y)); }
    // Bilinear alpha at a point in pixel space (pixel centres at +0.5); 0 outside.
    float alphaAt(float x, float y) const;

    void clear(Rgba c = {0, 0, 0, 0});

    const Affine& transform() const { return transform_; }
    void setTransform(const Affine& m) { transform_ = m; }
    // Shapes drawn after this go through m first, then through the current transform.
    void concat(const Affine& m) { transform_ = transform_.compose(m); }

    void fill(const Path& path, const Paint& paint, Blend blend = Blend::Normal,
              float opacity = 1.0f);
    void fill(const Path& path, Rgba c, Blend blend = Blend::Normal) {
        fill(path, Paint::solid(c), blend);
    }

    // Lays another canvas onto this one at a whole-pixel offset, ignoring the transform.
    void draw(const Canvas& src, int dx, int dy, float opacity = 1.0f, Blend blend = Blend::Normal);
    // Lays another canvas scaled by `scale` (area-averaged when shrinking) with its top-left
    // at (dx, dy).
    void drawScaled(const Canvas& src, float dx, float dy, float scale, float opacity = 1.0f);

    // Blends one premultiplied pixel into (x, y); coordinates outside are ignored.
    void blendPixel(int x, int y, const Pixel& src, Blend blend);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    Affine transform_;
};

// Restores a canvas's transform when it goes out of scope.
class TransformScope {
public:
    explicit TransformScope(Canvas& canvas) : canvas_(canvas), saved_(canvas.transform()) {}
    ~TransformScope() { canvas_.setTransform(saved_); }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;

private:
    Canvas& canvas_;
    Affine saved_;
};

}  // namespace artgen
