#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

struct Settings;

// A flying shot, the enemies' and the hero's shuriken alike: taken from its pool by a shooter
// that sets its speed, direction and damage; back in the pool when it hits ground or a wall,
// its target (unless it pierces), leaves the view (the hero's shots), or spends its damage.
// Damage to the hero is the hero's hurt box's business; damage to enemies is dealt here.
// Authored fields: "projectileType" (enemyProjectile, playerProjectile), "homing",
// "explosionOnDestroy", "damage", "speed", "direction" [x, y], "isExpendable", "particlesExplosion"
// (ids), "impactSound" (the settings' clip slot heard as the shot bursts, e.g. "clip_arrowHit")
// and "impactVolume" (kept low: a fight with shooters hears it again and again).
class ProjectileController : public sb::Component {
public:
    enum class Type { enemyProjectile = 0, playerProjectile = 1 };

    static constexpr float kExplosionTime = 1.0f;
    // How far outside the view, in screen pixels, a hero's shot is taken back.
    static constexpr float kOffScreenMargin = 20.0f;

    ProjectileController();
    const char* TypeName() const override { return "ProjectileController"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const sb::Contact& contact) override;
    void OnCollisionEnter(const sb::Contact& contact) override;

    void BackToPool();
    void ChangeDamageInProjectile(float damageToReduce);
    void CheckPosition();

    Type type = Type::enemyProjectile;
    bool homing = false;
    bool explosionOnDestroy = false;
    float damage = 0.0f;
    float speed = 0.0f;
    sb::Vec2 direction{1.0f, 0.0f};
    bool isExpendable = false;
    float currDamage = 0.0f;
    sb::ObjectRef player;
    bool move = true;
    std::vector<sb::GameObject*> particlesExplosion;
    // The clip slot named by "impactSound", none for a silent shot.
    std::string Settings::*impactSound = nullptr;
    float impactVolume = 0.7f;

private:
    void Touch(const sb::Contact& contact);
    void ShowExploded(bool exploded);
    sb::Routine ExplodeCor();
};
