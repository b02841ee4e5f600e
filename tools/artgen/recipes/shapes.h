#pragma once

#include <vector>

#include "artgen/canvas.h"

namespace artgen {

// Shapes the recipes share.

// A crescent swept around `centre` from angle a0 to a1 (screen degrees: 0 = +x, 90 = down),
// `thickness` at its middle and pointed at both ends.
Path crescent(Vec2 centre, float radius, float thickness, float a0, float a1);

// Screen angle (0 = +x, 90 = down) of a limb/blade angle measured from down towards +x.
inline float screenAngle(float fromDown) {
    return 90.0f - fromDown;
}

// Points of a ribbon that starts at `root` heading `angle` (screen degrees) and waves.
std::vector<Vec2> wavyRibbon(Vec2 root, float angle, int count, float step, float wave,
                             float amplitude);

// The soul wisp of the world, frame `frame` of six, on a 64x64 canvas; and the same wisp `s`
// times as large around `centre`: the HUD and the menus show the blue flame the player collects.
void drawSoul(Canvas& c, int frame);
void drawSoulAt(Canvas& c, int frame, Vec2 centre, float s);

// A soft round light: a radial gradient from `core` to transparent.
void softLight(Canvas& c, Vec2 centre, float radius, Rgba core, Blend blend = Blend::Add);

}  // namespace artgen
