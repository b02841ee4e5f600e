#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artgen/recipes/creature.h"

namespace artgen {

// The six bosses. Each boss file gives its character and standing pose, so the dialogue
// portraits and story pictures draw the very same figure.

struct BossLook {
    std::function<Character()> character;
    Pose stance;
    Rgba signature;            // the boss's colour: eyes, magic, portrait backdrop
    Vec2 portraitShift{0, 0};  // moves the bust so the face sits in the frame
};

BossLook boss1Look();
BossLook boss2Look();
BossLook boss3Look();
BossLook boss4Look();
BossLook boss5Look();
BossLook boss6Look();
// 1..6.
BossLook bossLook(int number);

// A 384x320 sheet of boss frames, the pivot between the feet.
Recipe bossSheet(const std::string& name, std::function<Character()> make,
                 std::function<std::vector<CharacterFrame>()> frames);

// Ground shock under a heavy blow: dust thrown up and a crack of light, around `at`.
void drawGroundImpact(Canvas& c, Vec2 at, float amount, Rgba light, int seed);

}  // namespace artgen
