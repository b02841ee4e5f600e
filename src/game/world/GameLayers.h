#pragma once

namespace sb {
class Physics;
}

// Which physics layers of the enemies and world objects meet. Enemy bodies stand on the ground
// and pass through the hero, one another and every sensor; enemy sight and reach boxes and pickups
// (souls, potions) only meet the hero's hurt box; enemy hurt boxes meet the hero's hits and shots;
// shots pass through one another. Keeping the rest apart also keeps crowds of enemies, souls and
// shots cheap. Safe to apply any number of times.
namespace game_layers {
void Apply(sb::Physics& physics);
}
