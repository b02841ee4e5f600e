/*
 * Maps a key name in any ASCII letter case to one spelling. The pad controls are tried first
 * against a fixed table; other names go to SDL and back, so "space" comes out as "Space".
 */
#include "platform/input/KeyNames.h"

#include <SDL.h>

#include <array>

namespace sb {
namespace {

// These spellings must match the names SdlInputSource gives to controller edges, or a scripted pad
// control and a real one would be different keys.
constexpr std::array<std::string_view, 12> kPadControls = {
    "PadLeft",  "PadRight", "PadUp",           "PadDown",         "PadA", "PadB", "PadX", "PadY",
    "PadStart", "PadBack",  "PadLeftShoulder", "PadRightShoulder"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string CanonicalKeyName(std::string_view name) {
    if (name.empty()) {
        return "";
    }
    for (std::string_view pad : kPadControls) {
        if (SameIgnoringCase(pad, name)) {
            return std::string(pad);
        }
    }
    // The copy supplies the terminating null that SDL needs and a string_view may lack.
    SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) {
        return "";
    }
    return SDL_GetKeyName(key);
}

}  // namespace sb
