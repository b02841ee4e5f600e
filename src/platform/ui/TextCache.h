#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/render/Canvas.h"

namespace sb {

// The game's font (DejaVu Sans, regular and bold: Latin and Cyrillic) and the labels drawn
// with it. A label is rasterised once in white for its text, pixel size, weight, wrap width and
// alignment and then reused (colour and alpha are applied when drawing), so a static label
// costs nothing after its first frame. Labels unused for a while are freed.
// The font comes from content/fonts/ when shipped there, else from the system; a missing font
// is reported once and text is skipped.
class TextCache {
public:
    enum class Align { kLeft, kCenter, kRight };

    TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    void SetRenderer(SDL_Renderer* renderer);
    // Overrides the font files (tests, tools); empty keeps the default search.
    void SetFontFiles(std::string regular, std::string bold);
    // The label's picture; no texture when there is no font or the text cannot be drawn.
    const Picture& Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                       Align align);
    // The largest pixel size up to `pixelSize` at which the text, wrapped at `wrapWidth`,
    // fits `wrapWidth` x `height` pixels; never below kSmallestFit. Remembered per text.
    int FitSize(const std::string& text, int pixelSize, bool bold, int wrapWidth, int height);
    // Frees labels that were not drawn for kKeepFrames frames.
    void EndFrame();
    void Clear();

    int Rasterized() const { return rasterized_; }
    int Cached() const { return static_cast<int>(labels_.size()); }

    static constexpr long kKeepFrames = 120;
    static constexpr int kSmallestFit = 8;

private:
    struct Label {
        Picture picture;
        long lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    SDL_Surface* Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                        Align align);
    std::string FontFile(bool bold);
    void CloseFonts();

    SDL_Renderer* renderer_ = nullptr;
    bool ttfStarted_ = false;
    std::string regularFile_;
    std::string boldFile_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Label> labels_;
    std::unordered_map<std::string, int> fitted_;
    long frame_ = 0;
    int rasterized_ = 0;
};

}  // namespace sb
