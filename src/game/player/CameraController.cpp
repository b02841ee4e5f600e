/*
 * Each late update moves the camera a fraction of the way towards a point offset from the hero,
 * while MainManager::camFollow is set. The authored amounts and times feed three shakes, which go
 * through one helper to the parent object. Other code reaches them through the static instance,
 * set on waking and cleared on destruction.
 */
#include "game/player/CameraController.h"

#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/render/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

CameraController* CameraController::instance = nullptr;

void CameraController::Read(sb::Fields& f) {
    f.Get("sensX", sensX);
    f.Get("sensY_up", sensY_up);
    f.Get("sensY_down", sensY_down);
    f.Get("offsetX", offsetX);
    f.Get("offsetY", offsetY);
    f.Get("enemyHitAmount", enemyHitAmount);
    f.Get("enemyHitTime", enemyHitTime);
    f.Get("enemyCritAmount", enemyCritAmount);
    f.Get("enemyCritTime", enemyCritTime);
    f.Get("superAmount", superAmount);
    f.Get("superTime", superTime);
}

// These hold the position last computed by Follow, so they stand still while following is off.
void CameraController::HashState(sb::StateHasher& hasher) const {
    hasher.Add(x);
    hasher.Add(y);
}

void CameraController::Awake() {
    instance = this;
    target = world().FindWithTag("Player");
}

void CameraController::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

// After every frame's moves, so the camera sees where the hero ended up.
void CameraController::LateUpdate() {
    if (MainManager::camFollow) {
        Follow();
    }
    sb::Input& input = world().input();
    if (input.GetKeyDown("1")) {
        PlayEnemyHitShake();
    }
    if (input.GetKeyDown("2")) {
        PlayEnemyCritShake();
    }
}

// The factors apply per frame, so the glide depends on the frame rate.
void CameraController::Follow() {
    // Without a living target the camera stays where it is.
    if (!target || target->IsDestroyed()) {
        return;
    }
    const PlayerController* hero = target->GetComponent<PlayerController>();
    const float view = hero ? static_cast<float>(hero->viewDirection) : 1.0f;
    const sb::Vec2 aim = target->Position();
    const sb::Vec2 at = gameObject()->LocalPosition();
    // With the defaults, a camera at 0, a hero at 10 and a view of 1, the aim is 12 and the step
    // 1.2, then 1.08 from there. The clamp keeps a factor above 1 from overshooting.
    x = at.x + (aim.x + offsetX * view - at.x) * sb::Clamp(sensX, 0.0f, 1.0f);
    // Compares the hero with the camera before offsetY is added. A settled camera sits 1.5 above
    // by default, so a rise of 1 still uses sensY_down.
    const float sensY = aim.y > at.y ? sensY_up : sensY_down;
    y = at.y + (aim.y + offsetY - at.y) * sb::Clamp(sensY, 0.0f, 1.0f);
    gameObject()->SetLocalPosition({x, y});
}

void CameraController::Shake(sb::Vec2 amount, float time) {
    // A camera without a parent is shaken itself, and Follow then works on the shaken position.
    sb::GameObject* rig = gameObject()->Parent() ? gameObject()->Parent() : gameObject();
    sb::Tweens::ShakePosition(rig, amount, time);
}

void CameraController::PlayEnemyHitShake() {
    Shake(enemyHitAmount, enemyHitTime);
}
void CameraController::PlayEnemyCritShake() {
    Shake(enemyCritAmount, enemyCritTime);
}
void CameraController::PlaySuperShake() {
    Shake(superAmount, superTime);
}
