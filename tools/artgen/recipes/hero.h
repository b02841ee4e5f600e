#pragma once

#include "artgen/canvas.h"
#include "artgen/pose.h"

namespace artgen {

// The hero for pictures beyond his own sheets (story scenes, the application icon).
Pose heroStancePose();
Pose heroRunPose(float phase);
// Draws the hero in `pose` standing on `pivot`, `scale` times his sheet size, turned by `tilt`
// degrees about the pivot, his eyes glowing by `eyes`.
void drawHeroFigure(Canvas& c, const Pose& pose, Vec2 pivot, float scale, float tilt = 0,
                    float eyes = 1);

}  // namespace artgen
