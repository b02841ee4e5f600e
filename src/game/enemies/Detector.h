#pragma once

#include "platform/scene/Component.h"

class PlayerController;
class ProjectileController;

// A sensor child of an enemy: its trigger collider notices the hero (detect box), reaches it
// (hit box), or takes the hero's hits (hurt box, tagged "enemy_hurtbox"). It decides nothing and
// forwards everything to the brain of `type` on its parent, looked up at each call.
// Authored fields: "detectorType" (melee, range, shieldman, monk, imp, shaman, runner, harpy,
// boss1, boss2, boss3, boss5, boss_main), "colliderType" (detectbox, hitbox, hurtbox),
// "canHitPlayer", "canHitMob".
class Detector : public sb::Component {
public:
    enum class Type {
        melee = 0,
        range = 1,
        shieldman = 2,
        monk = 3,
        imp = 4,
        shaman = 5,
        runner = 6,
        harpy = 7,
        boss1 = 8,
        boss2 = 9,
        boss3 = 10,
        boss5 = 11,
        boss_main = 12,
    };
    enum class ColliderType { detectbox = 0, hitbox = 1, hurtbox = 2 };

    const char* TypeName() const override { return "Detector"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnTriggerEnter(const sb::Contact& contact) override;
    void OnTriggerExit(const sb::Contact& contact) override;

    void SetDetect(bool detect);
    void SetAttack(PlayerController* playerController);
    void GetDamage(float damage, ProjectileController* projectile);

    Type type = Type::melee;
    ColliderType colliderType = ColliderType::hurtbox;
    sb::GameObject* parent = nullptr;
    bool canHitPlayer = false;
    bool canHitMob = false;

private:
    class EnemyBrain* Brain() const;
    // Contacts count only with the hero's hurt box while the level is not lost.
    static bool Counts(const sb::Contact& contact);
};
