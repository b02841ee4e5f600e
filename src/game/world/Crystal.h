#pragma once

#include "game/enemies/EnemyParts.h"
#include "platform/scene/Component.h"

namespace sb {
class Animator;
class BoxCollider;
class ParticleEffect;
}  // namespace sb

// A soul crystal: the hero's blows chip it, and once its health falls below 1 it shatters and
// releases its souls. The broken crystal stays where it was, a bare rock.
// Its make-up: the collider tagged "crystal" on the object itself, the visible crystal (with
// its animation, which plays "hit") at child 0 -> 0 -> 0, the shard particles on child 1.
// Authored fields: "health", "soulReward".
class Crystal : public sb::Component, public NeedsParts {
public:
    const char* TypeName() const override { return "Crystal"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;

    void GetDamage(float damage);
    void DestroyCrystal();
    // Its collider, the crystal at child 0/0/0, the shards on child 1, the soul burst pool.
    void CheckParts(PartsReport& report) const override;

    float health = 10.0f;
    float soulReward = 5.0f;
    sb::Animator* anim = nullptr;
    sb::GameObject* crystal = nullptr;
    sb::BoxCollider* hurtCol = nullptr;
    sb::ParticleEffect* ps = nullptr;

    // The child that holds the visible crystal, by index from the object down.
    static constexpr int kCrystalPath[] = {0, 0, 0};
    static constexpr int kParticlesChild = 1;
};
