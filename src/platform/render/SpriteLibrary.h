#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/SpriteSheet.h"

namespace sb {

class ContentReport;

// The sprite sheets under content/art, loaded on first use. A sheet handed out stays valid for
// the whole run, also across SetArtDir and Clear (renderers and animation clips keep pointers).
class SpriteLibrary {
public:
    static void SetArtDir(std::string dir);
    static const std::string& ArtDir();
    // "hero/run" -> the sheet; nullptr (logged once) when the sidecar is missing or malformed.
    static const SpriteSheet* Find(std::string_view name);
    // Parses "group/name#frame" (frame 0 without '#'); false when the sheet or frame is unknown.
    static bool Parse(std::string_view ref, const SpriteSheet*& sheet, int& frame);
    // Forgets the loaded sheets so the next Find reads the files again.
    static void Clear();

    // Reads one sidecar, reporting every fault with the file and key; nullptr on a fault.
    static std::unique_ptr<SpriteSheet> Load(std::string_view name, ContentReport& report);
    // Checks every sidecar under the art folder and that its picture holds all its frames.
    static void ValidateAll(ContentReport& report);
};

}  // namespace sb
