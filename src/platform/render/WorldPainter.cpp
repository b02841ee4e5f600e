/*
 * Turns sprites, tiled pictures, particles and tile maps into quads on the canvas. Begin must run
 * before the draws of a camera: it fixes the scale, offset and view rectangle that each Draw uses
 * to cull and to map metres to drawable pixels, and it zeroes the quad count. Each Draw works out
 * corners in world space with y up, skips what misses the view, and passes the rest to the canvas
 * with matching texture coordinates.
 */
#include "platform/render/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileMapLayer.h"
#include "platform/render/TiledSprite.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

const Color kPlaceholder{1.0f, 0.0f, 1.0f, 1.0f};

// The affine frame of an object in the world: its origin and where its unit axes go.
struct Frame2 {
    Vec2 origin;
    Vec2 ax;
    Vec2 ay;
    Vec2 At(float x, float y) const { return origin + ax * x + ay * y; }
};

Frame2 FrameOf(const GameObject& o) {
    // Three transformed points are enough because the transform is affine: the differences from
    // the origin carry its rotation, scale and mirroring.
    Vec2 origin = o.TransformPoint(Vec2{0.0f, 0.0f});
    return {origin, o.TransformPoint(Vec2{1.0f, 0.0f}) - origin,
            o.TransformPoint(Vec2{0.0f, 1.0f}) - origin};
}

}  // namespace

void WorldPainter::Begin(const Camera& camera) {
    const ScreenLayout& layout = canvas_.layout();
    Vec2 centre = camera.gameObject()->Position();
    Vec2 screen = camera.ScreenSize();
    scale_ = layout.scale * camera.PixelsPerUnit();
    // Puts the camera's centre in the middle of the screen; the centre's y is added because world
    // y goes up and drawable y goes down. With layout scale 2, 50 pixels per unit, a screen 800
    // wide and layout origin 0, scale_ is 100. A centre at x = 3 gives offset 500, and 500 + 100 *
    // 3 = 800 is the middle of 1600 drawable pixels.
    offset_ = {layout.origin.x + layout.scale * screen.x * 0.5f - scale_ * centre.x,
               layout.origin.y + layout.scale * screen.y * 0.5f + scale_ * centre.y};
    view_ = camera.ViewRect();
    drawn_ = 0;
}

bool WorldPainter::Visible(const Vec2 c[4]) const {
    // Tests the axis-aligned box around the corners, so a turned quad just outside the view may
    // still be drawn, but one that reaches into it is not lost.
    WorldRect box{c[0], c[0]};
    for (int i = 1; i < 4; ++i) {
        box.min = {std::fmin(box.min.x, c[i].x), std::fmin(box.min.y, c[i].y)};
        box.max = {std::fmax(box.max.x, c[i].x), std::fmax(box.max.y, c[i].y)};
    }
    return box.Overlaps(view_);
}

SDL_Texture* WorldPainter::Frame(const SpriteSheet& sheet, int frame, Vec2& uv0, Vec2& uv1) {
    const Picture& picture = textures_.Get(sheet.imagePath);
    if (!picture.texture || picture.width <= 0 || picture.height <= 0) {
        return nullptr;
    }
    TextureCache::FrameUv(sheet, frame, picture, uv0, uv1);
    return picture.texture;
}

// World corners in order top-left, top-right, bottom-right, bottom-left of the picture.
void WorldPainter::Quad(SDL_Texture* texture, const Vec2 world[4], Vec2 uv0, Vec2 uv1,
                        Color color) {
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = ToDrawable(world[i]);
    }
    Vec2 uv[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    // A missing picture shows as magenta but keeps the caller's alpha, so a faded sprite stays
    // faded.
    canvas_.Quad(texture, corners, uv,
                 texture ? color : Color{kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, color.a});
    ++drawn_;
}

void WorldPainter::Draw(const SpriteRenderer& sprite) {
    const SpriteSheet* sheet = sprite.sheet;
    if (!sheet || sprite.color.a <= 0.0f) {
        return;
    }
    // Local corners around the pivot in metres; the object's transform turns, scales and,
    // through a negative scale, mirrors them.
    Frame2 f = FrameOf(*sprite.gameObject());
    float ppu = sheet->pixelsPerUnit;
    // The pivot is in pixels from the frame's top-left corner, y down, while local y goes up. A
    // 100 by 50 frame at 100 pixels per unit with pivot (50, 50) spans x -0.5 to 0.5 and y 0 to
    // 0.5, so it stands on the object's origin.
    float left = -sheet->pivot.x / ppu;
    float right = (static_cast<float>(sheet->frameWidth) - sheet->pivot.x) / ppu;
    float top = sheet->pivot.y / ppu;
    float bottom = -(static_cast<float>(sheet->frameHeight) - sheet->pivot.y) / ppu;
    Vec2 world[4] = {f.At(left, top), f.At(right, top), f.At(right, bottom), f.At(left, bottom)};
    if (!Visible(world)) {
        return;
    }
    Vec2 uv0, uv1;
    SDL_Texture* texture = Frame(*sheet, sprite.frame, uv0, uv1);
    Quad(texture, world, uv0, uv1, sprite.color);
}

void WorldPainter::Draw(const TiledSprite& tiles) {
    const SpriteSheet* sheet = tiles.sheet;
    if (!sheet || tiles.color.a <= 0.0f) {
        return;
    }
    Frame2 f = FrameOf(*tiles.gameObject());
    Vec2 half = tiles.size * 0.5f;
    Vec2 outline[4] = {f.At(-half.x, half.y), f.At(half.x, half.y), f.At(half.x, -half.y),
                       f.At(-half.x, -half.y)};
    if (!Visible(outline)) {
        return;
    }
    Vec2 uv0, uv1;
    SDL_Texture* texture = Frame(*sheet, tiles.frame, uv0, uv1);
    Vec2 tile = sheet->WorldSize();
    // The picture repeats, so only the offset's fraction matters (and a long scroll keeps its
    // precision).
    Vec2 offset = tiles.TextureOffset();
    offset = {offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
    // Picture coordinates across the rectangle: s to the right, t upwards, whole numbers at
    // the picture's edges.
    float s0 = offset.x;
    // A width of 5 over a picture 2 wide with offset 0.25 gives s0 0.25 and s1 2.75, hence three
    // columns: cut pieces 1.5 m wide at both ends and a whole 2 m one between, which add up to 5.
    float s1 = offset.x + tiles.size.x / tile.x;
    float t0 = offset.y;
    float t1 = offset.y + tiles.size.y / tile.y;
    float firstColumn = std::floor(s0);
    float firstRow = std::floor(t0);
    float columns = std::ceil(s1) - firstColumn;
    float rows = std::ceil(t1) - firstRow;
    // The count covers the whole rectangle, on screen or not, and is compared as a float so that a
    // huge count is caught before the loops run. Exactly 20000 cells still draw.
    if (columns * rows > static_cast<float>(kMostTiles)) {
        Log::Once("tiles:" + sheet->name,
                  "render: " + tiles.gameObject()->name + ": " + sheet->name +
                      " would repeat too many times over its rectangle; it is not drawn");
        return;
    }
    for (float row = firstRow; row < t1; row += 1.0f) {
        float ta = std::fmax(t0, row);
        float tb = std::fmin(t1, row + 1.0f);
        float yBottom = -half.y + (ta - t0) * tile.y;
        float yTop = -half.y + (tb - t0) * tile.y;
        // The picture's top row is at t = row + 1; texture v grows downwards.
        float vTop = uv0.y + (1.0f - (tb - row)) * (uv1.y - uv0.y);
        // A cut row crops the texture by the same share: in row 0 with ta 0.25 and tb 1, a frame
        // spanning v 0 to 1 gets vTop 0 and vBottom 0.75, losing its lowest quarter.
        float vBottom = uv0.y + (1.0f - (ta - row)) * (uv1.y - uv0.y);
        for (float column = firstColumn; column < s1; column += 1.0f) {
            float sa = std::fmax(s0, column);
            float sb = std::fmin(s1, column + 1.0f);
            // A slice is empty when the rectangle has no extent: with width 0 and offset 0.25, sa
            // and sb are both 0.25.
            if (sb <= sa || tb <= ta) {
                continue;
            }
            float xLeft = -half.x + (sa - s0) * tile.x;
            float xRight = -half.x + (sb - s0) * tile.x;
            Vec2 world[4] = {f.At(xLeft, yTop), f.At(xRight, yTop), f.At(xRight, yBottom),
                             f.At(xLeft, yBottom)};
            if (!Visible(world)) {
                continue;
            }
            Vec2 a{uv0.x + (sa - column) * (uv1.x - uv0.x), vTop};
            Vec2 b{uv0.x + (sb - column) * (uv1.x - uv0.x), vBottom};
            Quad(texture, world, a, b, tiles.color);
        }
    }
}

void WorldPainter::Draw(const ParticleEffect& effect) {
    const SpriteSheet* sheet = effect.sheet;
    Vec2 uv0{0.0f, 0.0f}, uv1{1.0f, 1.0f};
    SDL_Texture* texture = nullptr;
    float aspect = 1.0f;
    if (sheet) {
        texture = Frame(*sheet, effect.frame, uv0, uv1);
        aspect = static_cast<float>(sheet->frameHeight) / static_cast<float>(sheet->frameWidth);
    }
    // A null texture has two meanings here. With a sheet, the picture is missing and the quad goes
    // magenta; without one, the particle is a plain quad in its own colour, sent straight to the
    // canvas because Quad would recolour it.
    bool placeholder = sheet && !texture;
    for (const ParticleEffect::Particle& p : effect.Particles()) {
        float life = Clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float size = effect.size.x + (effect.size.y - effect.size.x) * life;
        // Turning the picture about the vertical axis narrows it; past 90 degrees it mirrors.
        float halfW = size * 0.5f * std::cos(p.rotationY * std::numbers::pi_v<float> / 180.0f);
        float halfH = size * 0.5f * aspect;
        float r = p.rotation * std::numbers::pi_v<float> / 180.0f;
        Vec2 ax{std::cos(r), std::sin(r)};
        Vec2 ay{-ax.y, ax.x};
        // Particle positions are used as world coordinates as they stand; the effect object's
        // transform is not applied here.
        Vec2 world[4] = {p.position - ax * halfW + ay * halfH, p.position + ax * halfW + ay * halfH,
                         p.position + ax * halfW - ay * halfH,
                         p.position - ax * halfW - ay * halfH};
        if (!Visible(world)) {
            continue;
        }
        Color c = p.color;
        c.a = p.color.a + (effect.endAlpha - p.color.a) * life;
        if (placeholder) {
            Quad(nullptr, world, uv0, uv1, c);  // magenta: the picture is missing
        } else {
            Vec2 corners[4];
            for (int i = 0; i < 4; ++i) {
                corners[i] = ToDrawable(world[i]);
            }
            Vec2 uv[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
            canvas_.Quad(texture, corners, uv, c);
            ++drawn_;
        }
    }
}

void WorldPainter::Draw(const TileMapLayer& layer) {
    const TileLayerData& d = layer.data;
    if (d.columns <= 0 || d.tilePixelWidth <= 0 || d.tilePixelHeight <= 0 || d.opacity <= 0.0f) {
        return;
    }
    const Picture& picture = textures_.Get(d.tilesetImage);
    // Unlike a sprite, a layer whose picture is missing draws nothing rather than magenta.
    if (!picture.texture || picture.width <= 0 || picture.height <= 0) {
        return;
    }
    // Only the tiles under the camera's view are drawn: a long level costs what one screen does.
    Vec2 origin = layer.gameObject()->Position();
    // Only the object's position counts, as the layer's bottom-left corner; its rotation and scale
    // are not used.
    int firstColumn =
        std::max(0, static_cast<int>(std::floor((view_.min.x - origin.x) / d.tileSize)));
    int lastColumn =
        std::min(d.width - 1, static_cast<int>(std::floor((view_.max.x - origin.x) / d.tileSize)));
    // Rows count down from the top while world y goes up, so the view's upper edge gives the first
    // row. With height 10, tile size 1, origin 0 and a view from y 2.5 to 6.5, firstRow is 9 - 6 =
    // 3 and lastRow is 9 - 2 = 7. For a layer out of view the clamps leave first above last, and
    // the loops do nothing.
    int firstRow = std::max(
        0, d.height - 1 - static_cast<int>(std::floor((view_.max.y - origin.y) / d.tileSize)));
    int lastRow = std::min(
        d.height - 1,
        d.height - 1 - static_cast<int>(std::floor((view_.min.y - origin.y) / d.tileSize)));
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    const Color tint{1.0f, 1.0f, 1.0f, d.opacity};
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            uint32_t gid = d.GidAt(column, row);
            // Ids below firstgid have no tile in this set; skipping them also keeps the unsigned
            // subtraction from wrapping round.
            if (gid < d.firstgid) {
                continue;
            }
            int index = static_cast<int>(gid - d.firstgid);
            // Tiles fill the set row by row. With 8 columns, 16-pixel tiles, margin 1 and spacing
            // 2, index 10 is column 2 of row 1, so px is 1 + 2 * 18 = 37 and py is 1 + 18 = 19.
            float px =
                static_cast<float>(d.margin + (index % d.columns) * (d.tilePixelWidth + d.spacing));
            float py = static_cast<float>(d.margin +
                                          (index / d.columns) * (d.tilePixelHeight + d.spacing));
            // Half a texel in, so neighbouring tiles of the set never bleed into each other.
            Vec2 uv0{(px + 0.5f) / w, (py + 0.5f) / h};
            Vec2 uv1{(px + static_cast<float>(d.tilePixelWidth) - 0.5f) / w,
                     (py + static_cast<float>(d.tilePixelHeight) - 0.5f) / h};
            // The flips list may be shorter than the grid; cells past its end are unflipped.
            // Mirroring swaps texture coordinates, so the corners stay where they are.
            const uint8_t flip = static_cast<size_t>(row * d.width + column) < d.flips.size()
                                     ? d.flips[static_cast<size_t>(row * d.width + column)]
                                     : 0;
            if (flip & TileLayerData::kFlipX) {
                std::swap(uv0.x, uv1.x);
            }
            if (flip & TileLayerData::kFlipY) {
                std::swap(uv0.y, uv1.y);
            }
            float x0 = origin.x + static_cast<float>(column) * d.tileSize;
            float y1 = origin.y + static_cast<float>(d.height - row) * d.tileSize;
            // Corners snap to whole pixels so neighbouring tiles share their edges exactly and
            // no hairline of background shows between them.
            Vec2 a = ToDrawable({x0, y1});
            Vec2 b = ToDrawable({x0 + d.tileSize, y1 - d.tileSize});
            a = {std::round(a.x), std::round(a.y)};
            b = {std::round(b.x), std::round(b.y)};
            Vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
            Vec2 uv[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
            canvas_.Quad(picture.texture, corners, uv, tint);
            ++drawn_;
        }
    }
}

}  // namespace sb
