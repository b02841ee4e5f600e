#include "game/enemies/EnemyBrain.h"

EnemyTraits EnemyBrain::Traits() const {
    EnemyTraits traits;
    switch (BrainType()) {
        case Detector::Type::boss1:
        case Detector::Type::boss2:
        case Detector::Type::boss3:
        case Detector::Type::boss5:
        case Detector::Type::boss_main:
            traits.boss = true;
            break;
        default:
            break;
    }
    return traits;
}
