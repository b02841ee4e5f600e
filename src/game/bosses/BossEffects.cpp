/*
 * Plays the smoke and camera shake of boss spells, doing nothing when the pooled object or the
 * camera is missing.
 */
#include "game/bosses/BossEffects.h"

#include "game/player/CameraController.h"
#include "game/world/PoolManager.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace boss_effects {

void PlaySmoke(sb::Vec2 at) {
    constexpr float kSmokeX = 0.78f;
    constexpr float kSmokeY = -0.96f;
    // For a boss at (10, 2) the puff appears at (10.78, 1.04).
    if (sb::GameObject* smoke =
            PoolManager::GetObject("SmokeEffect_boss2", {at.x + kSmokeX, at.y + kSmokeY}, 0.0f)) {
        if (sb::Animator* anim = smoke->GetComponent<sb::Animator>()) {
            anim->SetTrigger("smoke");
        }
    }
}

void SuperShake() {
    if (CameraController::instance) {
        CameraController::instance->PlaySuperShake();
    }
}

}  // namespace boss_effects
