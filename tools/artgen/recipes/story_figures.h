#pragma once

#include "artgen/recipes/creature.h"

namespace artgen {

// Figures for the story pictures: the girl the demon takes, and the posed characters (the
// hero, the girl, the bosses) drawn large and, when asked, facing left.

Character girlCharacter();
Pose girlStance();

// A character drawn `scale` times its sheet size on `pivot`; `mirror` faces it left.
void drawLarge(Canvas& c, Character ch, CharacterFrame f, Vec2 pivot, float scale,
               bool mirror = false);
// The hero the same way.
void drawHeroLarge(Canvas& c, const Pose& pose, Vec2 pivot, float scale, bool mirror = false,
                   float tilt = 0);
// Where a joint of a character drawn by drawLarge lands in the picture.
Vec2 placedJoint(const Character& ch, const CharacterFrame& f, Vec2 pivot, float scale,
                 Vec2 Joints::*joint);

}  // namespace artgen
