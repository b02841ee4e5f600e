#pragma once

#include <string>
#include <string_view>

#include "platform/SpriteSheet.h"

namespace sb {

// The sprite sheets under content/art, loaded on first use and kept for the whole run.
class SpriteLibrary {
public:
    static void SetArtDir(std::string dir);
    static const std::string& ArtDir();
    // "hero/run" -> the sheet; nullptr (logged once) when the sidecar is missing or malformed.
    static const SpriteSheet* Find(std::string_view name);
    // Parses "group/name#frame" (frame 0 without '#'); false when the sheet is unknown.
    static bool Parse(std::string_view ref, const SpriteSheet*& sheet, int& frame);
    static void Clear();
};

}  // namespace sb
