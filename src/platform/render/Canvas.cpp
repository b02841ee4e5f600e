#include "platform/render/Canvas.h"

#include <cmath>

namespace sb {

void Canvas::Begin(SDL_Renderer* renderer, const ScreenLayout& layout) {
    renderer_ = renderer;
    layout_ = layout;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
}

SDL_Color Canvas::ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp(v, 0.0f, 1.0f) * 255)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void Canvas::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

void Canvas::Add(Vec2 p, Vec2 uv, SDL_Color color) {
    SDL_Vertex v;
    v.position = SDL_FPoint{p.x, p.y};
    v.color = color;
    v.tex_coord = SDL_FPoint{uv.x, uv.y};
    vertices_.push_back(v);
}

void Canvas::Quad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color color) {
    Use(texture);
    SDL_Color c = ToSdl(color);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Add(corners[i], uv[i], c);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(base + i);
    }
}

void Canvas::Triangle(SDL_Texture* texture, const Vec2 p[3], const Vec2 uv[3], Color color) {
    Use(texture);
    SDL_Color c = ToSdl(color);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 3; ++i) {
        Add(p[i], uv[i], c);
        indices_.push_back(base + i);
    }
}

void Canvas::Polygon(Vec2 centre, const std::vector<Vec2>& ring, Color color) {
    if (ring.size() < 2) {
        return;
    }
    Use(nullptr);
    SDL_Color c = ToSdl(color);
    int base = static_cast<int>(vertices_.size());
    Add(centre, Vec2{}, c);
    for (Vec2 p : ring) {
        Add(p, Vec2{}, c);
    }
    int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        indices_.push_back(base + 1 + (i + 1) % n);
    }
}

SDL_Rect Canvas::ScreenRect() const {
    Vec2 a = layout_.ToDrawable(Vec2{});
    Vec2 b = layout_.ToDrawable(layout_.logicalSize);
    int x = static_cast<int>(std::lround(a.x));
    int y = static_cast<int>(std::lround(a.y));
    return SDL_Rect{x, y, static_cast<int>(std::lround(b.x)) - x,
                    static_cast<int>(std::lround(b.y)) - y};
}

void Canvas::SetClip(const SDL_Rect* rect) {
    Flush();
    SDL_Rect screen = ScreenRect();
    SDL_Rect clip = screen;
    if (rect && !SDL_IntersectRect(rect, &screen, &clip)) {
        clip = SDL_Rect{screen.x, screen.y, 0, 0};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Canvas::Flush() {
    if (!indices_.empty() && renderer_) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace sb
