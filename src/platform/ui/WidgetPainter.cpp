/*
 * Turns images, buttons and texts into canvas quads, triangles and polygons. Each Draw takes the
 * widget's logical rectangle, converts it to drawable pixels and works in those from then on.
 * Images go through Fill, which chooses between a pie, a cropped quad and a plain shape; a button
 * without a sprite goes straight to Shape. Text is rasterised at its final pixel size, so its quad
 * is drawn without stretching. Missing sprites show as a coloured placeholder, while a missing
 * label draws nothing.
 */
#include "platform/ui/WidgetPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

// Only the red, green and blue are used: both callers put in the widget's own alpha, so a faded
// widget's placeholder is faded too.
const Color kPlaceholder{1.0f, 0.0f, 1.0f, 1.0f};
constexpr int kArcSegments = 8;
constexpr int kLargestFont = 400;

Color Times(Color c, float rgb, float a) {
    return {c.r * rgb, c.g * rgb, c.b * rgb, c.a * a};
}

}  // namespace

// Both corners go through the layout, so two widgets that share an edge on the logical screen
// share it in drawable pixels as well.
WidgetPainter::Area WidgetPainter::ToDrawable(const ScreenRect& r) const {
    const ScreenLayout& layout = canvas_.layout();
    return {layout.ToDrawable(Vec2{r.x, r.y}), layout.ToDrawable(Vec2{r.x + r.w, r.y + r.h})};
}

// Fails when the reference does not parse or when its picture is unusable. On failure `texture` is
// null and the uv corners are left as they were, so callers must test the result before using
// them.
bool WidgetPainter::FindPicture(const std::string& ref, const Widget& owner, SDL_Texture*& texture,
                                Vec2& uv0, Vec2& uv1) {
    const SpriteSheet* sheet = nullptr;
    int frame = 0;
    if (!SpriteLibrary::Parse(ref, sheet, frame)) {
        // The key holds the reference alone, so a second widget with the same bad reference adds
        // no message of its own.
        Log::Once("widget-sprite:" + ref,
                  "render: " + owner.gameObject()->name + ": no sprite \"" + ref + "\"");
        texture = nullptr;
        return false;
    }
    const Picture& picture = textures_.Get(sheet->imagePath);
    texture = picture.texture;
    if (!texture || picture.width <= 0 || picture.height <= 0) {
        texture = nullptr;
        return false;
    }
    TextureCache::FrameUv(*sheet, frame, picture, uv0, uv1);
    return true;
}

// `radius` is in logical pixels and is capped at half the shorter side, so opposite arcs meet but
// never cross: a 40 x 20 area with a scaled radius of 50 gets r = 10 and becomes a pill. At half a
// pixel or less the four plain corners are enough. `ring_` is refilled on each call and merely
// saves allocating a new vector.
void WidgetPainter::Shape(const Area& a, Color color, float radius) {
    float r = std::fmin(radius * canvas_.layout().scale,
                        std::fmin(a.max.x - a.min.x, a.max.y - a.min.y) * 0.5f);
    ring_.clear();
    if (r <= 0.5f) {
        ring_ = {a.min, {a.max.x, a.min.y}, a.max, {a.min.x, a.max.y}};
    } else {
        // Quarter arcs clockwise on screen from the top-left corner.
        const Vec2 centres[4] = {{a.min.x + r, a.min.y + r},
                                 {a.max.x - r, a.min.y + r},
                                 {a.max.x - r, a.max.y - r},
                                 {a.min.x + r, a.max.y - r}};
        for (int corner = 0; corner < 4; ++corner) {
            // With y down, angle pi points left and 1.5 pi points up, so corner 0 sweeps from the
            // left edge to the top edge. Each later corner starts a quarter turn further on.
            float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner));
            // Both ends are included, giving 9 points per corner and 36 in all; the straight sides
            // come from joining one arc's last point to the next arc's first.
            for (int i = 0; i <= kArcSegments; ++i) {
                float angle = start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                          static_cast<float>(kArcSegments);
                ring_.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * r);
            }
        }
    }
    canvas_.Polygon((a.min + a.max) * 0.5f, ring_, color);
}

void WidgetPainter::Pie(const Area& a, SDL_Texture* texture, Vec2 uv0, Vec2 uv1, Color color,
                        float fill) {
    // A fan clockwise from the top over the rectangle, cut at the rectangle's corners so every
    // slice ends on one straight edge.
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    float end = fill * twoPi;
    // Room for the start, four corners and the end. Fill 0.5 ends at 180 degrees, past the corners
    // at 45 and 135, so the list is 0, 45, 135, 180 and three triangles are drawn.
    float angles[6];
    int count = 0;
    angles[count++] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        // These are the corner angles of a unit square. The work is done in fractions of the area,
        // so the same angles reach the corners of a rectangle that is not square.
        float corner = std::numbers::pi_v<float> * (0.25f + 0.5f * static_cast<float>(k));
        if (corner < end) {
            angles[count++] = corner;
        }
    }
    angles[count++] = end;
    auto edgePoint = [](float angle) {  // on the unit square, y down
        Vec2 d{std::sin(angle), -std::cos(angle)};
        // Stretches the direction until its larger part reaches 0.5, the edge. At 45 degrees d is
        // (0.707, -0.707) and t is 0.707, which gives (1, 0), the top right corner. Sine and
        // cosine are never both near zero, so the division holds; the clamp trims rounding errors.
        float t = 0.5f / std::fmax(std::fabs(d.x), std::fabs(d.y));
        return Vec2{Clamp(0.5f + d.x * t, 0.0f, 1.0f), Clamp(0.5f + d.y * t, 0.0f, 1.0f)};
    };
    auto uvAt = [&](Vec2 f) {
        return Vec2{uv0.x + (uv1.x - uv0.x) * f.x, uv0.y + (uv1.y - uv0.y) * f.y};
    };
    Vec2 centre{0.5f, 0.5f};
    for (int i = 0; i + 1 < count; ++i) {
        Vec2 f1 = edgePoint(angles[i]);
        Vec2 f2 = edgePoint(angles[i + 1]);
        Vec2 p[3] = {a.At(centre), a.At(f1), a.At(f2)};
        Vec2 uv[3] = {uvAt(centre), uvAt(f1), uvAt(f2)};
        canvas_.Triangle(texture, p, uv, color);
    }
}

void WidgetPainter::Fill(const Area& a, SDL_Texture* texture, Vec2 uv0, Vec2 uv1, Color color,
                         const std::string& method, float fill, float cornerRadius) {
    fill = Clamp(fill, 0.0f, 1.0f);
    if (fill <= 0.0f || color.a <= 0.0f) {
        return;
    }
    // A full radial fill skips the pie and falls through with `part` still whole, so it is drawn
    // as one quad or, without a texture, with its rounded corners.
    if (method == "radial" && fill < 1.0f) {
        Pie(a, texture, uv0, uv1, color, fill);
        return;
    }
    Area part = a;
    Vec2 pu0 = uv0, pu1 = uv1;
    if (method == "vertical") {  // the bottom part stays
        // Position and uv are cut by the same fraction, so the picture is cropped, not squeezed. A
        // quarter fill of y 100 to 200 starts at 175, and a uv range of 0 to 1 then starts at
        // 0.75.
        part.min.y = a.max.y - (a.max.y - a.min.y) * fill;
        pu0.y = uv1.y - (uv1.y - uv0.y) * fill;
    } else if (method != "radial") {  // horizontal: the left part stays
        // A method name that is not recognised ends up here as well.
        part.max.x = a.min.x + (a.max.x - a.min.x) * fill;
        pu1.x = uv0.x + (uv1.x - uv0.x) * fill;
    }
    if (texture) {
        Vec2 corners[4] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
        Vec2 uv[4] = {pu0, {pu1.x, pu0.y}, pu1, {pu0.x, pu1.y}};
        canvas_.Quad(texture, corners, uv, color);
        return;
    }
    // A full shape needs no cut and a square one can simply be made smaller, so neither needs the
    // clip.
    if (fill >= 1.0f || cornerRadius <= 0.0f) {
        Shape(part, color, fill >= 1.0f ? cornerRadius : 0.0f);
        return;
    }
    // A rounded shape keeps its whole outline and is cut by a clip.
    SDL_Rect clip{static_cast<int>(std::floor(part.min.x)),
                  static_cast<int>(std::floor(part.min.y)),
                  static_cast<int>(std::ceil(part.max.x - std::floor(part.min.x))),
                  static_cast<int>(std::ceil(part.max.y - std::floor(part.min.y)))};
    // The clip is rounded outwards to keep partly covered pixels: x from 10.4 to 20.2 gives a
    // start of 10 and a width of 11, ending at 21. The shape drawn is the whole area, so its
    // corners do not move as the fill changes.
    canvas_.SetClip(&clip);
    Shape(a, color, cornerRadius);
    canvas_.SetClip(nullptr);
}

void WidgetPainter::Draw(const Image& image) {
    if (image.color.a <= 0.0f || image.fill <= 0.0f) {
        return;
    }
    Area area = ToDrawable(image.Rect());
    if (image.sprite.empty()) {
        Fill(area, nullptr, {}, {}, image.color, image.fillMethod, image.fill, image.cornerRadius);
        return;
    }
    SDL_Texture* texture = nullptr;
    Vec2 uv0, uv1;
    if (!FindPicture(image.sprite, image, texture, uv0, uv1)) {
        // The placeholder keeps the image's fill, so a bar with a missing sprite still shows its
        // level.
        Fill(area, nullptr, {}, {},
             Color{kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, image.color.a}, image.fillMethod,
             image.fill, 0.0f);
        return;
    }
    Fill(area, texture, uv0, uv1, image.color, image.fillMethod, image.fill, 0.0f);
}

void WidgetPainter::Draw(const Button& button) {
    Color color = button.color;
    ScreenRect rect = button.Rect();
    if (button.pressed) {
        // Pressed: a little smaller about the centre and darker.
        const float shrink = 0.94f;
        // Only this copy shrinks: a rectangle 100 wide is drawn 94 wide, 3 further right, while
        // button.Rect() stays the same.
        rect = {rect.x + rect.w * (1.0f - shrink) * 0.5f, rect.y + rect.h * (1.0f - shrink) * 0.5f,
                rect.w * shrink, rect.h * shrink};
        color = Times(color, 0.75f, 1.0f);
    }
    // Applied after the pressed look, so both can add up. A colour of (0.9, 0.6, 0.3) averages to
    // 0.6 and is drawn as grey 0.42 at 0.6 of its alpha.
    if (!button.interactable) {
        float grey = (color.r + color.g + color.b) / 3.0f;
        color = Times(Color{grey, grey, grey, color.a}, 0.7f, 0.6f);
    }
    if (color.a <= 0.0f) {
        return;
    }
    Area area = ToDrawable(rect);
    SDL_Texture* texture = nullptr;
    Vec2 uv0, uv1;
    if (button.sprite.empty()) {
        Shape(area, color, button.cornerRadius);
    } else if (FindPicture(button.sprite, button, texture, uv0, uv1)) {
        Fill(area, texture, uv0, uv1, color, "horizontal", 1.0f, 0.0f);
    } else {
        Shape(area, Color{kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, color.a}, 0.0f);
    }
}

void WidgetPainter::Draw(const Text& text) {
    if (text.text.empty() || text.color.a <= 0.0f) {
        return;
    }
    const ScreenLayout& layout = canvas_.layout();
    // Font size 24 with an object scale of 1.5 and a layout scale of 2 is rasterised at 72 pixels.
    // A mirrored object has a negative scale, hence the absolute value.
    float size = static_cast<float>(text.fontSize) * std::fabs(text.gameObject()->LocalScale().y) *
                 layout.scale;
    int pixelSize = std::clamp(static_cast<int>(std::lround(size)), 1, kLargestFont);
    TextCache::Align align = text.align == "left"    ? TextCache::Align::kLeft
                             : text.align == "right" ? TextCache::Align::kRight
                                                     : TextCache::Align::kCenter;
    Area area = ToDrawable(text.Rect());
    // Wrap width and height are in drawable pixels because `pixelSize` is too; logical ones would
    // wrap wrongly at any layout scale but 1.
    int wrap = static_cast<int>(std::lround(area.max.x - area.min.x));
    if (text.fit) {
        int height = static_cast<int>(std::lround(area.max.y - area.min.y));
        pixelSize = texts_.FitSize(text.text, pixelSize, text.bold, wrap, height);
    }
    const Picture& label = texts_.Get(text.text, pixelSize, text.bold, wrap, align);
    if (!label.texture) {
        return;
    }
    float w = static_cast<float>(label.width);
    float h = static_cast<float>(label.height);
    float x = align == TextCache::Align::kLeft    ? area.min.x
              : align == TextCache::Align::kRight ? area.max.x - w
                                                  : (area.min.x + area.max.x - w) * 0.5f;
    // The label is centred vertically whatever its alignment, so one taller than its area sticks
    // out equally above and below.
    float y = (area.min.y + area.max.y - h) * 0.5f;
    // Whole pixels keep the letters sharp.
    Vec2 min{std::round(x), std::round(y)};
    Vec2 uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    auto quad = [&](Vec2 at, Color color) {
        Vec2 corners[4] = {at, {at.x + w, at.y}, {at.x + w, at.y + h}, {at.x, at.y + h}};
        canvas_.Quad(label.texture, corners, uv, color);
    };
    if (text.outline > 0.0f) {
        // The same letters in the outline colour, shifted all round, under the fill.
        const float o = std::fmax(1.0f, std::round(text.outline * layout.scale));
        // The outline's alpha is multiplied by the text's, so both fade together.
        const Color ring{text.outlineColor.r, text.outlineColor.g, text.outlineColor.b,
                         text.outlineColor.a * text.color.a};
        // 0.7 is about one over the square root of two, which keeps the diagonal copies near the
        // same distance: at o = 3 they move 2 pixels each way. Rounding keeps every copy on whole
        // pixels.
        for (Vec2 d : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}, Vec2{-0.7f, -0.7f},
                       Vec2{0.7f, -0.7f}, Vec2{-0.7f, 0.7f}, Vec2{0.7f, 0.7f}}) {
            quad({min.x + std::round(d.x * o), min.y + std::round(d.y * o)}, ring);
        }
    }
    quad(min, text.color);
}

}  // namespace sb
