#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TileMapLayer.h"
#include "platform/render/TiledSprite.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/WidgetPainter.h"

namespace sb {

Renderer::Renderer(World& world)
    : world_(world),
      tweens_(world),
      canvas_(std::make_unique<Canvas>()),
      textures_(std::make_unique<TextureCache>()),
      texts_(std::make_unique<TextCache>()),
      worldPainter_(std::make_unique<WorldPainter>(*canvas_, *textures_)),
      widgetPainter_(std::make_unique<WidgetPainter>(*canvas_, *textures_, *texts_)) {}

Renderer::~Renderer() {
    Close();
}

bool Renderer::OpenWindow(const std::string& title, int width, int height, bool vsync) {
    Close();
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Write(std::string("window: cannot start the video system: ") + SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Write(std::string("window: cannot open a window: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 480, 270);
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer) {
        // No GPU driver: software drawing still shows the game.
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Write(std::string("window: cannot draw into the window: ") + SDL_GetError());
        Close();
        return false;
    }
    return Attach(renderer);
}

bool Renderer::OpenOffscreen(int width, int height) {
    Close();
    if (width <= 0 || height <= 0) {
        Log::Write("offscreen: the picture needs a size above 0, not " + std::to_string(width) +
                   "x" + std::to_string(height));
        return false;
    }
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    if (!renderer) {
        Log::Write(std::string("offscreen: cannot make a picture to draw on: ") + SDL_GetError());
        Close();
        return false;
    }
    return Attach(renderer);
}

bool Renderer::Attach(SDL_Renderer* renderer) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // for the textures made from now on
    renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_->SetRenderer(renderer_);
    texts_->SetRenderer(renderer_);
    texts_->SetFontFiles(regularFont_, boldFont_);
    RefreshLayout();
    return true;
}

void Renderer::Close() {
    textures_->SetRenderer(nullptr);
    texts_->SetRenderer(nullptr);
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (target_) {
        SDL_FreeSurface(target_);
        target_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ownsVideo_ = false;
    }
    framePending_ = false;
}

void Renderer::SetFontFiles(std::string regular, std::string bold) {
    regularFont_ = std::move(regular);
    boldFont_ = std::move(bold);
    texts_->SetFontFiles(regularFont_, boldFont_);
}

void Renderer::RefreshLayout() {
    int w = 0;
    int h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        return;  // a minimised window keeps the layout it had
    }
    layout_ = ScreenLayout::ForDrawable(w, h);
    world_.screenSize = layout_.logicalSize;
}

void Renderer::HandleWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
        // The device lost its textures: load them again on the next draw.
        textures_->Clear();
        texts_->Clear();
        return;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            RefreshLayout();
            break;
        default:
            break;
    }
}

void Renderer::ToggleFullscreen() {
    if (!window_) {
        return;
    }
    SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshLayout();
}

bool Renderer::IsFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

Vec2 Renderer::WindowToLogical(Vec2 p) const {
    if (!renderer_) {
        return p;
    }
    if (window_) {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0) {
            // Window points to drawable pixels (they differ on high-DPI screens).
            p = {p.x * layout_.drawableSize.x / static_cast<float>(ww),
                 p.y * layout_.drawableSize.y / static_cast<float>(wh)};
        }
    }
    return layout_.ToLogical(p);
}

Vec2 Renderer::NormalizedToLogical(Vec2 n) const {
    if (!renderer_) {
        return {n.x * world_.screenSize.x, n.y * world_.screenSize.y};
    }
    return layout_.ToLogical({n.x * layout_.drawableSize.x, n.y * layout_.drawableSize.y});
}

RenderStats Renderer::Stats() const {
    RenderStats s;
    s.worldDrawn = worldPainter_->Drawn();
    s.widgetsDrawn = widgetsDrawn_;
    s.texturesLoaded = textures_->Loaded();
    s.textRasterized = texts_->Rasterized();
    s.textCached = texts_->Cached();
    return s;
}

void Renderer::Draw() {
    if (!renderer_ || drawOnlyForScreenshots_) {
        return;
    }
    Render();
    texts_->EndFrame();
    textures_->EndFrame();
}

void Renderer::ReleaseUnusedTexturesAfterNextFrame() {
    textures_->ReleaseUnusedAfterNextFrame();
}

Renderer::Kind Renderer::KindOf(const Component* c) {
    auto known = kinds_.find(c->TypeName());
    if (known != kinds_.end()) {
        return known->second;
    }
    Kind kind = Kind::kNone;
    if (dynamic_cast<const Image*>(c)) {
        kind = Kind::kImage;
    } else if (dynamic_cast<const Text*>(c)) {
        kind = Kind::kText;
    } else if (dynamic_cast<const Button*>(c)) {
        kind = Kind::kButton;
    } else if (dynamic_cast<const Widget*>(c)) {
        kind = Kind::kNone;  // a widget that draws nothing itself
    } else if (dynamic_cast<const SpriteRenderer*>(c)) {
        kind = Kind::kSprite;
    } else if (dynamic_cast<const TiledSprite*>(c)) {
        kind = Kind::kTiles;
    } else if (dynamic_cast<const TileMapLayer*>(c)) {
        kind = Kind::kTileLayer;
    } else if (dynamic_cast<const ParticleEffect*>(c)) {
        kind = Kind::kParticles;
    }
    kinds_.emplace(c->TypeName(), kind);
    return kind;
}

void Renderer::Collect(const GameObject* o) {
    if (!o->ActiveInHierarchy() || o->IsDestroyed()) {
        return;
    }
    for (const auto& owned : o->Components()) {
        const Component* c = owned.get();
        if (!c->enabled()) {
            continue;
        }
        const Kind kind = KindOf(c);
        if (kind == Kind::kNone) {
            continue;
        }
        Item item;
        item.sequence = sequence_++;
        item.component = c;
        item.kind = kind;
        switch (kind) {
            case Kind::kImage:
            case Kind::kText:
            case Kind::kButton: {
                const auto* w = static_cast<const Widget*>(c);
                (w->InWorldSpace() ? worldWidgets_ : screenWidgets_).push_back(item);
                break;
            }
            case Kind::kSprite:
                item.order = static_cast<const SpriteRenderer*>(c)->sortingOrder;
                worldItems_.push_back(item);
                break;
            case Kind::kTiles:
                item.order = static_cast<const TiledSprite*>(c)->sortingOrder;
                worldItems_.push_back(item);
                break;
            case Kind::kTileLayer: {
                const auto* layer = static_cast<const TileMapLayer*>(c);
                if (layer->data.visible) {
                    item.order = layer->data.order - 100;  // maps sit behind what stands on them
                    worldItems_.push_back(item);
                }
                break;
            }
            case Kind::kParticles: {
                const auto* p = static_cast<const ParticleEffect*>(c);
                if (!p->Particles().empty()) {
                    item.order = p->sortingOrder;
                    worldItems_.push_back(item);
                }
                break;
            }
            case Kind::kNone:
                break;
        }
    }
    for (const auto& child : o->Children()) {
        Collect(child.get());
    }
}

void Renderer::DrawItem(const Item& item) {
    switch (item.kind) {
        case Kind::kSprite:
            worldPainter_->Draw(*static_cast<const SpriteRenderer*>(item.component));
            break;
        case Kind::kTiles:
            worldPainter_->Draw(*static_cast<const TiledSprite*>(item.component));
            break;
        case Kind::kTileLayer:
            worldPainter_->Draw(*static_cast<const TileMapLayer*>(item.component));
            break;
        case Kind::kParticles:
            worldPainter_->Draw(*static_cast<const ParticleEffect*>(item.component));
            break;
        case Kind::kImage:
            widgetPainter_->Draw(*static_cast<const Image*>(item.component));
            ++widgetsDrawn_;
            break;
        case Kind::kText:
            widgetPainter_->Draw(*static_cast<const Text*>(item.component));
            ++widgetsDrawn_;
            break;
        case Kind::kButton:
            widgetPainter_->Draw(*static_cast<const Button*>(item.component));
            ++widgetsDrawn_;
            break;
        case Kind::kNone:
            break;
    }
}

void Renderer::Render() {
    RefreshLayout();
    worldItems_.clear();
    worldWidgets_.clear();
    screenWidgets_.clear();
    sequence_ = 0;
    widgetsDrawn_ = 0;
    for (const auto& root : world_.Roots()) {
        Collect(root.get());
    }
    std::sort(worldItems_.begin(), worldItems_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });

    // Black bars first, then the logical screen in the camera's background colour.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    canvas_->Begin(renderer_, layout_);
    const Camera* camera = Camera::Main(world_);
    SDL_Color background = Canvas::ToSdl(camera ? camera->background : Color{0, 0, 0, 1});
    SDL_Rect screen = canvas_->ScreenRect();
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &screen);
    canvas_->SetClip(nullptr);

    if (camera) {
        worldPainter_->Begin(*camera);
        for (const Item& item : worldItems_) {
            DrawItem(item);
        }
        for (const Item& item : worldWidgets_) {
            DrawItem(item);
        }
    }
    for (const Item& item : screenWidgets_) {
        DrawItem(item);
    }
    canvas_->Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The software target only holds the picture once the queued drawing has run.
    SDL_RenderFlush(renderer_);
    framePending_ = true;
}

void Renderer::Present() {
    if (window_ && renderer_) {
        SDL_RenderPresent(renderer_);
    }
    framePending_ = false;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        Log::Write("screenshot: nothing is drawn in this run; " + path + " is not written");
        return false;
    }
    if (!framePending_) {
        Render();  // the shown frame is gone from the back buffer: draw the same state again
    }
    SDL_Surface* shot = target_;
    if (window_) {
        int w = static_cast<int>(layout_.drawableSize.x);
        int h = static_cast<int>(layout_.drawableSize.y);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          shot->pixels, shot->pitch) != 0) {
            Log::Write("screenshot: cannot read the window for " + path + ": " + SDL_GetError());
            SDL_FreeSurface(shot);
            return false;
        }
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) {
        Log::Write("screenshot: cannot write " + path + ": " + IMG_GetError());
    }
    if (shot != target_) {
        SDL_FreeSurface(shot);
    }
    return ok;
}

}  // namespace sb
