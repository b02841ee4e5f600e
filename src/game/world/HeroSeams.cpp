/*
 * Shakes the main camera's object for enemy hits, with a wider and twice as long shake for
 * critical ones.
 */
#include "game/world/HeroSeams.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace {

void Shake(sb::World& world, float amplitude, float duration) {
    // With no main camera the request is simply dropped.
    if (sb::Camera* camera = sb::Camera::Main(world)) {
        sb::Tweens::ShakePosition(camera->gameObject(), amplitude, duration);
    }
}

}  // namespace

namespace hero_seam {

void PlayEnemyHitShake(sb::World& world) {
    Shake(world, 0.08f, 0.15f);
}

void PlayEnemyCritShake(sb::World& world) {
    Shake(world, 0.2f, 0.3f);
}

}  // namespace hero_seam
