#pragma once

#include "game/enemies/Detector.h"
#include "platform/scene/Component.h"

class PlayerController;
class ProjectileController;

// What every enemy and boss brain offers its sensors, its body and the spawners. A brain
// decides; the body (EnemyController) only carries out.
class EnemyBrain : public sb::Component {
public:
    // The sensor type that addresses this brain.
    virtual Detector::Type BrainType() const = 0;

    virtual void SetDetectRange(bool detect) = 0;
    virtual void SetAttackRange(PlayerController* playerController) = 0;
    // `damage` is positive; `projectile` is the hero's shot that hit, or none for a melee hit.
    virtual void GetDamage(float damage, ProjectileController* projectile) = 0;

    // Whether the body switches the brain off at death (summoners and bosses go on).
    virtual bool DisabledAtDeath() const { return true; }
    // Patrol limits from an enemy spawner, in world x; brains that keep their own ignore them.
    virtual void SetPatrolLimits(float /*patrolDistance*/, float /*stopRight*/,
                                 float /*stopLeft*/) {}
};
