#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/Canvas.h"
#include "platform/render/SpriteSheet.h"

namespace sb {

// The pictures of the sprite sheets on the render target, loaded on first draw, by image path.
// A picture that cannot be loaded is reported once and remembered as missing, so it is not tried
// again every frame. After a scene load (or a story closing) the pictures that the next drawn
// frame does not use are let go: the art of a scene left, the full-screen story pages.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { Clear(); }

    void SetRenderer(SDL_Renderer* renderer);
    const Picture& Get(const std::string& imagePath);
    void Clear();
    int Loaded() const { return static_cast<int>(pictures_.size()); }
    // Every picture not drawn since this call is released at the next EndFrame, or earlier,
    // just before the next picture that must be loaded.
    void ReleaseUnusedAfterNextFrame();
    void EndFrame();

    // Where a sheet's frame lies in its picture, in uv (0..1). Frames of a multi-frame sheet are
    // pulled in by half a pixel so smooth scaling never picks up the neighbouring frame.
    static void FrameUv(const SpriteSheet& sheet, int frame, const Picture& picture, Vec2& uv0,
                        Vec2& uv1);

private:
    void ReleaseNotUsedSince(uint64_t epoch);

    struct Entry {
        Picture picture;
        uint64_t used = 0;  // the epoch of its last draw
    };
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, Entry> pictures_;
    uint64_t epoch_ = 0;
    bool releasePending_ = false;
};

}  // namespace sb
