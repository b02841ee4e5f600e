#pragma once

#include <string>

#include "levelgen/layout.h"
#include "levelgen/placement.h"

namespace levelgen {

// How a world looks and sounds: its backgrounds' tints, the sky colour behind them, its music.
struct WorldLook {
    float sky[3];      // the camera's clear colour
    float farTint[4];  // the three parallax layers, far to near
    float midTint[4];
    float nearTint[4];
};

const WorldLook& LookOf(int world);

// The level's scene file: the shared managers, pools, camera, HUD and hero, the world's three
// parallax layers wide enough for the level, its music, and the level controller with the
// map's checkpoints listed from the exit back.
std::string WriteScene(const Layout& layout, const Placement& placement);

}  // namespace levelgen
