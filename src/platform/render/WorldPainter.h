#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/TextureCache.h"

namespace sb {

class SpriteRenderer;
class TiledSprite;
class TileMapLayer;
class ParticleEffect;
struct SpriteSheet;

// Draws the level's sprites, tiled layers and particles through a camera onto the canvas.
// What lies wholly outside the camera's view is skipped.
class WorldPainter {
public:
    WorldPainter(Canvas& canvas, TextureCache& textures) : canvas_(canvas), textures_(textures) {}

    void Begin(const Camera& camera);
    void Draw(const SpriteRenderer& sprite);
    void Draw(const TiledSprite& tiles);
    void Draw(const ParticleEffect& effect);
    void Draw(const TileMapLayer& layer);
    int Drawn() const { return drawn_; }

    // Most cells a tiled layer may draw in one frame; a layer needing more is skipped and
    // reported once (a picture far too small for its rectangle).
    static constexpr int kMostTiles = 20000;

private:
    Vec2 ToDrawable(Vec2 world) const {
        return {offset_.x + scale_ * world.x, offset_.y - scale_ * world.y};
    }
    bool Visible(const Vec2 corners[4]) const;
    // The frame's texture and its uv rectangle; no texture when the picture is missing.
    SDL_Texture* Frame(const SpriteSheet& sheet, int frame, Vec2& uv0, Vec2& uv1);
    void Quad(SDL_Texture* texture, const Vec2 world[4], Vec2 uv0, Vec2 uv1, Color color);

    Canvas& canvas_;
    TextureCache& textures_;
    float scale_ = 1.0f;  // drawable pixels per metre
    Vec2 offset_;         // drawable position of the world origin
    WorldRect view_;
    int drawn_ = 0;
};

}  // namespace sb
