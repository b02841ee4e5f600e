#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Tweens.h"
#include "platform/scene/Math.h"
#include "platform/ui/ScreenLayout.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace sb {

class World;
class Component;
class GameObject;
class Canvas;
class TextureCache;
class TextCache;
class WorldPainter;
class WidgetPainter;

struct RenderStats {
    int worldDrawn = 0;    // sprites, tiles and particles in the last frame
    int widgetsDrawn = 0;  // widgets in the last frame
    int texturesLoaded = 0;
    int textRasterized = 0;  // labels rasterised since the target opened
    int textCached = 0;
};

// Draws the world each frame onto a window or an offscreen picture, and owns what drawing
// needs: the screen layout, the picture, font and label caches, and the tweens.
// Until a target is opened it draws nothing (headless runs and tests), but tweens still run.
// Frame: clear to the main camera's background, the level's sprites, tiled layers and
// particles through the main camera (lower sort order first, then in hierarchy order), then
// the widgets that follow objects in the level, then the screen widgets, parents before
// children. Outside 16:9..20:9 the logical screen is letterboxed with black bars.
class Renderer {
public:
    explicit Renderer(World& world);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // A resizable, high-DPI window of `width` x `height` window points; false (logged) when
    // it cannot be made.
    bool OpenWindow(const std::string& title, int width, int height, bool vsync = true);
    // An offscreen picture of `width` x `height` pixels drawn in software (headless shots).
    bool OpenOffscreen(int width, int height);
    void Close();
    bool IsOpen() const { return renderer_ != nullptr; }
    bool HasWindow() const { return window_ != nullptr; }

    void Draw();
    // The pictures that the next drawn frame does not use are let go after it (a scene loaded,
    // a story closed); drawn again later, they load again.
    void ReleaseUnusedTexturesAfterNextFrame();
    // Headless runs that only want the last picture: frames are not drawn, and SaveScreenshot
    // draws the state it is called in (software drawing is the slow part of such a run).
    void SetDrawOnlyForScreenshots(bool only) { drawOnlyForScreenshots_ = only; }
    // Shows the drawn frame in the window.
    void Present();
    // Writes the last drawn frame as a PNG; call it before Present() for the exact frame.
    bool SaveScreenshot(const std::string& path);
    // Resizes, moves between displays, lost render devices.
    void HandleWindowEvent(const SDL_Event& event);
    void ToggleFullscreen();
    bool IsFullscreen() const;

    // Window coordinates (mouse, in window points) and normalised 0..1 window coordinates
    // (touch) to logical screen pixels; points on the black bars land outside the screen.
    Vec2 WindowToLogical(Vec2 windowPoint) const;
    Vec2 NormalizedToLogical(Vec2 normalized) const;
    const ScreenLayout& Layout() const { return layout_; }

    // Overrides the font files; empty names keep the default search.
    void SetFontFiles(std::string regular, std::string bold);
    Tweens& tweens() { return tweens_; }
    SDL_Surface* Target() const { return target_; }  // the offscreen picture
    SDL_Window* Window() const { return window_; }
    RenderStats Stats() const;

private:
    enum class Kind { kSprite, kTiles, kTileLayer, kParticles, kImage, kText, kButton, kNone };
    struct Item {
        int order = 0;
        int sequence = 0;
        Kind kind = Kind::kSprite;
        const Component* component = nullptr;
    };

    bool Attach(SDL_Renderer* renderer);
    void RefreshLayout();
    void Render();
    void Collect(const GameObject* object);
    // What a component draws as, found once per component class (by its type name) rather than
    // by a chain of casts for every component in every frame.
    Kind KindOf(const Component* c);
    void DrawItem(const Item& item);

    World& world_;
    Tweens tweens_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    bool ownsVideo_ = false;
    bool drawOnlyForScreenshots_ = false;
    bool framePending_ = false;  // drawn but not yet presented
    ScreenLayout layout_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<WorldPainter> worldPainter_;
    std::unique_ptr<WidgetPainter> widgetPainter_;
    std::string regularFont_;
    std::string boldFont_;
    std::unordered_map<const char*, Kind> kinds_;
    std::vector<Item> worldItems_;
    std::vector<Item> worldWidgets_;
    std::vector<Item> screenWidgets_;
    int sequence_ = 0;
    int widgetsDrawn_ = 0;
};

}  // namespace sb
