#pragma once

#include <SDL.h>

#include <vector>

#include "platform/scene/Math.h"
#include "platform/ui/ScreenLayout.h"

namespace sb {

// A texture on the render target with its size in pixels; no texture when the picture could
// not be made (the painters then draw a placeholder or nothing).
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Gathers triangles in drawable pixels and hands them to SDL_RenderGeometry, one batch per
// run of triangles with the same texture, so painting order is kept and calls stay few.
class Canvas {
public:
    void Begin(SDL_Renderer* renderer, const ScreenLayout& layout);
    const ScreenLayout& layout() const { return layout_; }

    // Corners in drawing order around the quad; uv in 0..1 of the texture.
    void Quad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color color);
    void Triangle(SDL_Texture* texture, const Vec2 p[3], const Vec2 uv[3], Color color);
    // A plain convex polygon: a fan around `centre` through `ring` (closed).
    void Polygon(Vec2 centre, const std::vector<Vec2>& ring, Color color);
    // Limits drawing to a rectangle in drawable pixels; nullptr: the logical screen.
    void SetClip(const SDL_Rect* rect);
    SDL_Rect ScreenRect() const;
    void Flush();

    static SDL_Color ToSdl(Color color);

private:
    void Use(SDL_Texture* texture);
    void Add(Vec2 p, Vec2 uv, SDL_Color color);

    SDL_Renderer* renderer_ = nullptr;
    ScreenLayout layout_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace sb
