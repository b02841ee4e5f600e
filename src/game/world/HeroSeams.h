#pragma once

namespace sb {
class World;
}

// The camera shakes that enemy hits and strong enemy attacks ask for. The level camera's own
// controller takes these over; until then they shake the main camera's object directly.
namespace hero_seam {
void PlayEnemyHitShake(sb::World& world);
void PlayEnemyCritShake(sb::World& world);
}  // namespace hero_seam
