#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace sb {

// A sheet of equal frames from content/art/<name>.png with its sidecar <name>.json:
// {"frameWidth", "frameHeight", "frames", "columns", "pivot": [px, py], "pixelsPerUnit"}.
// The pivot is in pixels from a frame's top-left. Headless runs never load the picture; the
// renderer uploads it on first draw.
struct SpriteSheet {
    std::string name;       // "hero/run"
    std::string imagePath;  // absolute path of the PNG
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 1;
    int columns = 1;
    Vec2 pivot;  // pixels
    float pixelsPerUnit = 64.0f;
    void* texture = nullptr;  // owned by the renderer's cache

    // Size of one frame in world units.
    Vec2 WorldSize() const { return {frameWidth / pixelsPerUnit, frameHeight / pixelsPerUnit}; }
};

}  // namespace sb
