#pragma once

#include "game/enemies/Detector.h"
#include "platform/scene/Component.h"

class PlayerController;
class ProjectileController;

// What an enemy is to someone fighting it, beyond its kind: the bot reads these to pick a
// tactic.
struct EnemyTraits {
    bool flies = false;       // moves through the air, not along the ground
    bool frontBlock = false;  // blocks blows while it faces the hero
    bool backBlock = false;   // blocks blows from behind
    bool shoots = false;      // fires projectiles
    bool boss = false;        // a boss: a bar on the screen, a fight of its own
};

// What every enemy and boss brain offers its sensors, its body, the spawners and the bot. A
// brain decides; the body (EnemyController) only carries out. Most brains are built on
// BrainBase, which holds the pattern they share.
class EnemyBrain : public sb::Component {
public:
    // The sensor type that addresses this brain; also the enemy's kind.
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
    // What the kind tells: imps and harpies fly, archers, monks and harpies shoot, the boss
    // sensor types are bosses. BrainBase adds what the tuning record says.
    virtual EnemyTraits Traits() const;
    // Health left, for those who size up a fight; 0 when the brain keeps none.
    virtual float Health() const { return 0.0f; }
};
