/*
 * Narrows which physics layers collide, looking each one up by name and changing only pairs that
 * differ from the wanted setting.
 */
#include "game/world/GameLayers.h"

#include <initializer_list>

#include "platform/physics/Physics.h"

namespace game_layers {

void Apply(sb::Physics& physics) {
    const int defaults = physics.LayerByName("Default");
    const int ground = physics.LayerByName("Ground");
    const int hurtbox = physics.LayerByName("Hurtbox");
    const int enemy = physics.LayerByName("Enemy");
    const int sensor = physics.LayerByName("EnemySensor");
    const int enemyHurtbox = physics.LayerByName("EnemyHurtbox");
    const int pickup = physics.LayerByName("Pickup");
    const int projectile = physics.LayerByName("Projectile");
    const std::initializer_list<int> all = {defaults, ground,       hurtbox, enemy,
                                            sensor,   enemyHurtbox, pickup,  projectile};
    // Goes through all eight layers, including the layer itself: for pickup only hurtbox is kept,
    // so pickups do not meet each other either.
    auto onlyWith = [&](int layer, std::initializer_list<int> meets) {
        for (int other : all) {
            bool keep = false;
            for (int m : meets) {
                keep = keep || m == other;
            }
            // A change makes every shape be judged again: only when it is one.
            if (physics.LayersCollide(layer, other) != keep) {
                physics.SetLayersCollide(layer, other, keep);
            }
        }
    };
    onlyWith(enemy, {ground});
    onlyWith(sensor, {hurtbox});
    onlyWith(pickup, {hurtbox});
    // Enemy hurt boxes and projectiles must list each other, or the later call would undo the
    // earlier. Pairs among Default, Ground and Hurtbox are left untouched.
    onlyWith(enemyHurtbox, {defaults, hurtbox, projectile});
    onlyWith(projectile, {defaults, ground, hurtbox, enemyHurtbox});
}

}  // namespace game_layers
