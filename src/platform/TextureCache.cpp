/*
 * Loads pictures through SDL_image on first request and owns their textures until Clear, after
 * which earlier references from Get are invalid.
 */
#include "platform/TextureCache.h"

#include <SDL_image.h>

#include "platform/Log.h"

namespace sb {

void TextureCache::SetRenderer(SDL_Renderer* renderer) {
    // Textures belong to the renderer that made them, so they go before it is replaced.
    Clear();
    renderer_ = renderer;
}

const Picture& TextureCache::Get(const std::string& imagePath) {
    auto it = pictures_.find(imagePath);
    if (it != pictures_.end()) {
        return it->second;
    }
    Picture picture;
    if (renderer_) {
        picture.texture = IMG_LoadTexture(renderer_, imagePath.c_str());
        if (picture.texture) {
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            SDL_QueryTexture(picture.texture, nullptr, nullptr, &picture.width, &picture.height);
        } else {
            Log::Once("picture:" + imagePath,
                      "art: cannot load " + imagePath + ": " + IMG_GetError());
        }
    }
    // Failures are stored too, as a picture without a texture, so the file is not tried again
    // until Clear.
    return pictures_.emplace(imagePath, picture).first->second;
}

void TextureCache::Clear() {
    for (auto& [path, picture] : pictures_) {
        if (picture.texture) {
            SDL_DestroyTexture(picture.texture);
        }
    }
    pictures_.clear();
}

}  // namespace sb
