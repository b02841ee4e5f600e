/*
 * Turns strings into textures through SDL_ttf and keeps them, so a label is rasterized once and
 * reused while it stays in use. Get serves finished labels and FitSize finds the largest size that
 * fits a box; both go through Render, which takes its font from Font. A renderer must be set
 * before anything can be drawn. EndFrame advances the frame count that ages labels, and a change
 * of renderer or font files empties the caches.
 */
#include "platform/ui/TextCache.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/services/Log.h"

namespace sb {
namespace {

bool Readable(const std::string& path) {
    return std::ifstream(path).good();
}

std::string LabelKey(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                     TextCache::Align align) {
    // The separator keeps a text that begins with digits from running into the numbers before it.
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
                      std::to_string(static_cast<int>(align)) + '\x1f';
    return key + text;
}

}  // namespace

TextCache::TextCache() = default;

TextCache::~TextCache() {
    // Destroys the textures, closes the fonts and only then shuts SDL_ttf down.
    SetRenderer(nullptr);
}

void TextCache::SetRenderer(SDL_Renderer* renderer) {
    // The textures belong to the old renderer, so call this while that one still exists. It also
    // drops sizes FitSize stored without a renderer, when everything counts as fitting.
    Clear();
    CloseFonts();
    renderer_ = renderer;
    if (renderer_ && !ttfStarted_) {
        ttfStarted_ = TTF_Init() == 0;
        if (!ttfStarted_) {
            Log::Once("font:init", std::string("font: cannot start SDL_ttf: ") + TTF_GetError());
        }
    } else if (!renderer_ && ttfStarted_) {
        TTF_Quit();
        ttfStarted_ = false;
    }
}

void TextCache::SetFontFiles(std::string regular, std::string bold) {
    // Labels and fitted sizes were made with the old fonts, so both go along with the fonts.
    Clear();
    CloseFonts();
    regularFile_ = std::move(regular);
    boldFile_ = std::move(bold);
}

// The order is the file set by SetFontFiles, then the one shipped with the content, then the
// system's DejaVu path, which is returned without a check.
std::string TextCache::FontFile(bool bold) {
    const std::string& chosen = bold ? boldFile_ : regularFile_;
    if (!chosen.empty()) {
        return chosen;
    }
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string shipped = std::string(SB_CONTENT_DIR) + "/fonts/" + name;
    if (Readable(shipped)) {
        return shipped;
    }
    return std::string("/usr/share/fonts/truetype/dejavu/") + name;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(bold, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = nullptr;
    if (ttfStarted_) {
        std::string file = FontFile(bold);
        font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!font) {
            Log::Once("font:" + file,
                      "font: cannot open " + file + ": " + TTF_GetError() +
                          (bold ? "; bold text uses the regular font" : "; text is not drawn"));
            if (bold) {
                // The same pointer now sits under both keys, which is why CloseFonts looks for
                // repeats.
                font = Font(pixelSize, false);
                fonts_[key] = font;
                return font;  // shared with the regular entry, closed there
            }
        }
    }
    // A failure is stored as null too, so a missing file is not opened again for each label;
    // CloseFonts clears it for another try.
    fonts_[key] = font;
    return font;
}

// Gives a new surface that the caller must free, or null when there is no renderer, text or font.
SDL_Surface* TextCache::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                               Align align) {
    TTF_Font* font = renderer_ && !text.empty() ? Font(pixelSize, bold) : nullptr;
    if (!font) {
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font, align == Align::kLeft    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::kRight ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    // Only lines with spaces wrap: one long word stays whole rather than being cut.
    bool wraps = wrapWidth > 0 && text.find(' ') != std::string::npos;
    // Colour is not part of the label key, so labels are rasterized white, which a draw-time tint
    // can turn into any colour.
    SDL_Color white{255, 255, 255, 255};
    ++rasterized_;
    // A wrap width of 0 makes SDL_ttf break only at newlines.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                          static_cast<Uint32>(wraps ? wrapWidth : 0));
}

// The picture lives inside the cache, and EndFrame, SetRenderer or SetFontFiles may destroy its
// texture, so ask again each frame rather than keep the reference.
const Picture& TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                              Align align) {
    std::string key = LabelKey(text, pixelSize, bold, wrapWidth, align);
    auto it = labels_.find(key);
    if (it != labels_.end()) {
        it->second.lastUsed = frame_;
        return it->second.picture;
    }
    Label label;
    label.lastUsed = frame_;
    // Font is tried first so that a missing font, already logged there, is not reported again for
    // each text.
    if (renderer_ && !text.empty() && Font(pixelSize, bold)) {
        SDL_Surface* surface = Render(text, pixelSize, bold, wrapWidth, align);
        if (surface) {
            label.picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            label.picture.width = surface->w;
            label.picture.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (!label.picture.texture) {
            Log::Once("text:" + text,
                      "font: cannot draw the text \"" + text + "\": " + TTF_GetError());
        }
    }
    // Empty and failed labels are stored as well, without a texture, so they are not tried again
    // while in use.
    return labels_.emplace(std::move(key), label).first->second.picture;
}

int TextCache::FitSize(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                       int height) {
    std::string key = LabelKey(text, pixelSize, bold, wrapWidth, Align::kCenter) + '\x1e' +
                      std::to_string(height);
    if (auto it = fitted_.find(key); it != fitted_.end()) {
        return it->second;
    }
    // Measures by really rasterizing the text, which is costly; the fitted_ cache keeps it from
    // happening every frame.
    auto fits = [&](int size) {
        SDL_Surface* surface = Render(text, size, bold, wrapWidth, Align::kCenter);
        if (!surface) {
            return true;  // nothing can be drawn: no reason to shrink
        }
        bool inside = surface->w <= wrapWidth && surface->h <= height;
        SDL_FreeSurface(surface);
        return inside;
    };
    int best = pixelSize;
    if (!fits(pixelSize)) {
        // Sizes below the first that fits all fit: find that one by halving.
        int low = kSmallestFit;
        int high = pixelSize - 1;
        // This stands if no size tried fits, so the text may still overflow at the smallest size.
        best = kSmallestFit;
        while (low <= high) {
            int mid = (low + high) / 2;
            // A size that fits moves the search up and one that does not moves it down, so best
            // ends as the largest that fitted. With 20 to 39 left, 29 is tried first, then 34 if
            // it fits or 24 if not.
            if (fits(mid)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
    }
    if (fitted_.size() > 4096) {
        fitted_.clear();  // texts that change every frame would otherwise pile up
    }
    fitted_[key] = best;
    return best;
}

void TextCache::EndFrame() {
    ++frame_;
    // Sweeps only on every 30th frame, so an unused label can outlast kKeepFrames by up to 30
    // frames.
    if (frame_ % 30 != 0) {
        return;
    }
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.picture.texture) {
                // Erasing the entry does not free the texture, so it is destroyed first.
                SDL_DestroyTexture(it->second.picture.texture);
            }
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    fitted_.clear();
    for (auto& [key, label] : labels_) {
        if (label.picture.texture) {
            SDL_DestroyTexture(label.picture.texture);
        }
    }
    labels_.clear();
}

void TextCache::CloseFonts() {
    // A bold entry may share the regular font when the bold file is missing.
    std::vector<TTF_Font*> closed;
    for (auto& [key, font] : fonts_) {
        // Closing a shared font twice would free it twice, so the ones already closed are
        // remembered.
        if (font && std::find(closed.begin(), closed.end(), font) == closed.end()) {
            TTF_CloseFont(font);
            closed.push_back(font);
        }
    }
    fonts_.clear();
}

}  // namespace sb
