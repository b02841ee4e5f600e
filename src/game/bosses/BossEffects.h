#pragma once

#include "platform/scene/Math.h"

// The effects the bosses' spells and heavy blows share.
namespace boss_effects {

// A smoke puff from the pool "SmokeEffect_boss2" beside a boss standing at `at`: 0.78 ahead on
// the x axis whatever its facing and 0.96 below its position.
void PlaySmoke(sb::Vec2 at);
// The strong camera shake of a spell.
void SuperShake();

}  // namespace boss_effects
