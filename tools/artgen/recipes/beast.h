#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artgen/figure_style.h"
#include "artgen/quadruped.h"
#include "artgen/recipe.h"

namespace artgen {

// What the four-legged enemies share: a frame's state, drawing through the figure style, the
// gaits and actions, and the sheet recipe.

struct BeastFrame {
    QuadPose pose;
    float tilt = 0;
    Vec2 offset{0, 0};
    float eyes = 1;
    bool bite = false;  // a snap of light at the jaws
    int index = 0;
};

struct Beast {
    QuadRig rig;
    FigureStyle style;
    Rgba biteColor = {1, 1, 1, 1};
    std::function<void(Canvas&, const QuadJoints&, const BeastFrame&)> body;
    std::function<void(Canvas&, const QuadJoints&, const BeastFrame&)> glow;
};

void drawBeast(Canvas& frame, const Beast& beast, const BeastFrame& f, Vec2 pivot);

// 224x176 frames with the pivot on the ground under the middle of the body.
Recipe beastSheet(const std::string& group, const std::string& name, std::function<Beast()> make,
                  std::function<std::vector<BeastFrame>()> frames);

// Gaits and actions, from a standing pose.
std::vector<BeastFrame> beastIdle(const QuadPose& stance, int count);
std::vector<BeastFrame> beastWalk(const QuadPose& stance, int count, float stride);
std::vector<BeastFrame> beastGallop(const QuadPose& stance, int count, float stride);
// Crouch, lunge with the jaws open, snap, recover. `moving` keeps the gallop's legs (a bite on
// the run) instead of a standing lunge.
std::vector<BeastFrame> beastBite(const QuadPose& stance, bool moving);
std::vector<BeastFrame> beastRecoil(const QuadPose& stance);
// Staggers, the legs give way and it lies on its side.
std::vector<BeastFrame> beastCollapse(const QuadPose& stance);

}  // namespace artgen
