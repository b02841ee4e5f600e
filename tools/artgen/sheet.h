#pragma once

#include <optional>
#include <string>
#include <vector>

#include "artgen/canvas.h"

namespace artgen {

// Layout of an animation sheet: equal frames left to right, top to bottom. This is what the
// sidecar JSON next to each PNG tells the game.
struct SheetInfo {
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 0;
    int columns = 0;
    int pivotX = 0;  // pixels from the frame's top-left
    int pivotY = 0;
    int pixelsPerUnit = 64;

    int rows() const { return columns > 0 ? (frames + columns - 1) / columns : 0; }
    int sheetWidth() const { return columns * frameWidth; }
    int sheetHeight() const { return rows() * frameHeight; }
};

struct FramePosition {
    int x = 0;
    int y = 0;
};

// Sheets stay at most `maxWidth` pixels wide; frames wrap onto further rows.
SheetInfo layoutSheet(int frameWidth, int frameHeight, int frames, int pivotX, int pivotY,
                      int maxWidth = 2048);

FramePosition framePosition(const SheetInfo& info, int index);

// The smallest box holding every painted pixel of all the frames (right and bottom are one
// past the last painted pixel); all zero when nothing is painted. A pixel is painted when its
// alpha is still above zero in a PNG written at `levels` levels (a glow's faint tail is not).
struct PaintBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
PaintBounds paintBounds(const std::vector<Canvas>& frames, int levels = 256);

// Cuts the empty border shared by all of a sheet's frames, keeping `margin` transparent pixels
// around the paint (so filtering at a frame's edge never reaches its neighbour) and the pivot
// inside, and moves the pivot with it. A sprite is drawn about its pivot, so it looks exactly as
// before.
void trimToPaint(std::vector<Canvas>& frames, int& pivotX, int& pivotY, int levels = 256,
                 int margin = 2);

// Packs frames into one picture. Every frame must have the info's size; returns an empty
// canvas and sets `error` otherwise.
Canvas packSheet(const std::vector<Canvas>& frames, const SheetInfo& info, std::string& error);

std::string sidecarJson(const SheetInfo& info);
// Reads a sidecar; on a fault returns nothing and says what is wrong in `error`.
std::optional<SheetInfo> parseSidecar(const std::string& text, std::string& error);

}  // namespace artgen
