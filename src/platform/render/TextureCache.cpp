#include "platform/render/TextureCache.h"

#include <SDL_image.h>

#include "platform/services/Log.h"

namespace sb {

void TextureCache::SetRenderer(SDL_Renderer* renderer) {
    Clear();
    renderer_ = renderer;
}

const Picture& TextureCache::Get(const std::string& imagePath) {
    auto it = pictures_.find(imagePath);
    if (it != pictures_.end()) {
        it->second.used = epoch_;
        return it->second.picture;
    }
    // A picture the old scene (or the page turned) left is let go before the next one is
    // loaded, so the two sets never share memory. A picture both use and the frame has not yet
    // drawn goes too and comes back when drawn: a few small reloads, never the two scenes' art.
    if (releasePending_) {
        ReleaseNotUsedSince(epoch_);
    }
    Picture picture;
    if (renderer_) {
        picture.texture = IMG_LoadTexture(renderer_, imagePath.c_str());
        if (picture.texture) {
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            SDL_QueryTexture(picture.texture, nullptr, nullptr, &picture.width, &picture.height);
            Log::Trace("texture " + imagePath + " " + std::to_string(picture.width) + "x" +
                       std::to_string(picture.height));
        } else {
            Log::Once("picture:" + imagePath,
                      "art: cannot load " + imagePath + ": " + IMG_GetError());
        }
    }
    return pictures_.emplace(imagePath, Entry{picture, epoch_}).first->second.picture;
}

void TextureCache::FrameUv(const SpriteSheet& sheet, int frame, const Picture& picture, Vec2& uv0,
                           Vec2& uv1) {
    float w = static_cast<float>(picture.width);
    float h = static_cast<float>(picture.height);
    int column = frame % sheet.columns;
    int row = frame / sheet.columns;
    float inset = sheet.frames > 1 ? 0.5f : 0.0f;
    float x = static_cast<float>(column * sheet.frameWidth);
    float y = static_cast<float>(row * sheet.frameHeight);
    uv0 = {(x + inset) / w, (y + inset) / h};
    uv1 = {(x + static_cast<float>(sheet.frameWidth) - inset) / w,
           (y + static_cast<float>(sheet.frameHeight) - inset) / h};
}

void TextureCache::Clear() {
    for (auto& [path, entry] : pictures_) {
        if (entry.picture.texture) {
            SDL_DestroyTexture(entry.picture.texture);
        }
    }
    pictures_.clear();
}

void TextureCache::ReleaseUnusedAfterNextFrame() {
    ++epoch_;
    releasePending_ = true;
}

void TextureCache::EndFrame() {
    if (!releasePending_) {
        return;
    }
    releasePending_ = false;
    ReleaseNotUsedSince(epoch_);
}

void TextureCache::ReleaseNotUsedSince(uint64_t epoch) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.used < epoch) {
            if (it->second.picture.texture) {
                SDL_DestroyTexture(it->second.picture.texture);
                Log::Trace("texture released " + it->first);
            }
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sb
