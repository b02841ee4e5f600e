#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace sb {
class GameObject;
}

// Keeps the level camera on the hero: separate smoothing across, for climbing and for falling,
// and a look-ahead the way the hero faces. It sits on the camera, which is a child of a rig
// resting at the level's origin: following moves the camera within the rig, the shakes move
// the rig, so a shake is never smoothed away.
// Authored fields: "sensX", "sensY_up", "sensY_down", "offsetX", "offsetY", "enemyHitAmount",
// "enemyHitTime", "enemyCritAmount", "enemyCritTime", "superAmount", "superTime".
class CameraController : public sb::Component {
public:
    const char* TypeName() const override { return "CameraController"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void PlayEnemyHitShake();
    void PlayEnemyCritShake();
    void PlaySuperShake();

    static CameraController* instance;

    float sensX = 0.1f;
    float sensY_up = 0.05f;
    float sensY_down = 0.2f;
    float offsetX = 2.0f;
    float offsetY = 1.5f;
    sb::Vec2 enemyHitAmount{0.15f, 0.15f};
    float enemyHitTime = 0.2f;
    sb::Vec2 enemyCritAmount{0.35f, 0.35f};
    float enemyCritTime = 0.35f;
    sb::Vec2 superAmount{0.6f, 0.6f};
    float superTime = 0.6f;
    sb::ObjectRef target;
    float x = 0.0f;
    float y = 0.0f;

private:
    void Follow();
    void Shake(sb::Vec2 amount, float time);
};
