/*
 * Converts between the float, premultiplied canvas and 8-bit straight-alpha PNG files, with SDL
 * surfaces as the middle step. Saving runs each pixel's channels through one rounding function, so
 * coarser levels lose precision that loading cannot bring back. Failures are reported through the
 * error string, which is left untouched on success.
 */
#include "artgen/png_io.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace artgen {

// Rounds to a step first, then spreads the steps over 0..255. With 16 levels, 0.5 becomes step 8
// (7.5 rounded up) and is stored as 8 * 255 / 15 = 136. Fewer than 2 levels are raised to 2, which
// keeps the divisor above zero.
uint8_t toByte(float v, int levels) {
    levels = std::clamp(levels, 2, 256);
    if (levels >= 256)
        return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
    long step = std::lround(clamp01(v) * (levels - 1));
    return static_cast<uint8_t>(std::lround(step * 255.0 / (levels - 1)));
}

bool savePng(const Canvas& canvas, const std::string& path, std::string& error, int levels) {
    levels = std::clamp(levels, 2, 256);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are found by pitch, in bytes, because SDL may pad a row beyond width * 4.
        auto* row =
            static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            Pixel p = canvas.at(x, y);
            uint8_t alpha = toByte(p.a, levels);
            // The test uses the rounded alpha, so a faint pixel that rounds to zero is stored as
            // four zero bytes, and no colour is recovered from an alpha of zero.
            Rgba c = alpha == 0 ? Rgba{0, 0, 0, 0} : unpremultiply(p);
            row[x * 4 + 0] = alpha == 0 ? 0 : toByte(c.r, levels);
            row[x * 4 + 1] = alpha == 0 ? 0 : toByte(c.g, levels);
            row[x * 4 + 2] = alpha == 0 ? 0 : toByte(c.b, levels);
            row[x * 4 + 3] = alpha;
        }
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        error = path + ": cannot write PNG: " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

Canvas loadPng(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = path + ": cannot read PNG: " + IMG_GetError();
        return {};
    }
    // Files may be palettised or lack alpha; converting gives the R, G, B, A byte order the loop
    // reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = path + ": cannot convert PNG: " + SDL_GetError();
        return {};
    }
    Canvas canvas(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            canvas.at(x, y) = premultiply({row[x * 4] / 255.0f, row[x * 4 + 1] / 255.0f,
                                           row[x * 4 + 2] / 255.0f, row[x * 4 + 3] / 255.0f});
    }
    SDL_FreeSurface(rgba);
    return canvas;
}

}  // namespace artgen
