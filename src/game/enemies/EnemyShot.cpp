/*
 * Takes a projectile from the pool named in the shooter's tuning and sends it the way the shooter
 * faces. Each thing the shot needs is tested in turn, and the first one missing is logged and ends
 * the call with false. The caller must make sure the shooter has its `data`.
 */
#include "game/enemies/EnemyShot.h"

#include <cmath>
#include <string>

#include "game/enemies/BrainBase.h"
#include "game/enemies/EnemyData.h"
#include "game/world/PoolManager.h"
#include "game/world/ProjectileController.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace {

void CannotShoot(const BrainBase& shooter, const std::string& why) {
    const std::string who = std::string(shooter.TypeName()) + " on " + shooter.gameObject()->name;
    sb::Log::Once("EnemyShot." + who + "." + why, who + ": " + why + ", it cannot shoot");
}

}  // namespace

bool FireEnemyShot(const BrainBase& shooter, const sb::ObjectRef& shotPoint) {
    const sb::GameObject* point = shotPoint.Get();
    if (!point) {
        CannotShoot(shooter, "no shot point");
        return false;
    }
    const std::string& pool = shooter.data->projectileName;
    if (pool.empty()) {
        CannotShoot(shooter, "its tuning names no projectileName");
        return false;
    }
    sb::GameObject* shot = PoolManager::GetObject(pool, point->Position(), 0.0f);
    if (!shot) {
        CannotShoot(shooter, "no projectile pool \"" + pool + "\" in this level");
        return false;
    }
    ProjectileController* projectile = shot->GetComponent<ProjectileController>();
    if (!projectile) {
        // The object is already taken from the pool, so it is switched off again before giving up.
        shot->SetActive(false);  // back to its pool
        CannotShoot(shooter, "the pool \"" + pool + "\" holds no ProjectileController");
        return false;
    }
    const float s = shooter.gameObject()->LossyScale().x > 0.0f ? 1.0f : -1.0f;
    // The size is kept and only the sign set, since a reused shot may still be mirrored: -0.5
    // becomes 0.5 for a shooter facing right.
    shot->SetLocalScale({s * std::abs(shot->LocalScale().x), shot->LocalScale().y});
    projectile->speed = shooter.data->projectileSpeed;
    projectile->damage = shooter.data->damage_range;
    projectile->direction = {s, 0.0f};
    return true;
}
