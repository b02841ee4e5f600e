/*
 * Derives fighting traits from the sensor type alone; no type sets the two block flags, so they
 * keep their default of false.
 */
#include "game/enemies/EnemyBrain.h"

EnemyTraits EnemyBrain::Traits() const {
    using Type = Detector::Type;
    const Type kind = BrainType();
    EnemyTraits traits;
    traits.flies = kind == Type::imp || kind == Type::harpy;
    traits.shoots = kind == Type::range || kind == Type::monk || kind == Type::harpy;
    traits.boss = kind == Type::boss1 || kind == Type::boss2 || kind == Type::boss3 ||
                  kind == Type::boss5 || kind == Type::boss_main;
    return traits;
}
