#pragma once

#include <string>

#include "game/enemies/EnemyParts.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {
class Animator;
class ParticleEffect;
class SpriteRenderer;
}  // namespace sb

// A crypt that keeps raising the dead while the hero stands near it, one at once and then one
// every spawnInterval, until the hero's blows break it. The broken crypt stays as a ruin and
// raises nothing more; the dead it raised live on.
// Its make-up, by child: 0 the zone tagged "crypt_detect" that the hero's body enters and
// leaves, 1 the zone tagged "crypt_hurt" that the hero's blade strikes, 2 the crypt's picture
// with its animation ("hit"), 3 the dust particles of a blow.
// Authored fields: "health", "ruinedSprite" (sprite), "mobToSpawn" (template), "spawnInterval",
// "patrolDistance", "stopPointRight", "stopPointLeft", "spawnOffset" [x, y].
class Crypt : public sb::Component, public NeedsParts {
public:
    enum Part { kDetectChild = 0, kHurtChild = 1, kPictureChild = 2, kParticlesChild = 3 };

    Crypt();
    const char* TypeName() const override { return "Crypt"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;

    void GetDamage(float damage);
    void DestroyCrypt();
    void StartSpawn();
    void StopSpawn();
    // Its four children as above and the template it raises.
    void CheckParts(PartsReport& report) const override;

    float health = 30.0f;
    std::string ruinedSprite;
    std::string mobToSpawn;
    float spawnInterval = 4.0f;
    float patrolDistance = 0.0f;
    float stopPointRight = 0.0f;
    float stopPointLeft = 0.0f;
    float stopRight = 0.0f;
    float stopLeft = 0.0f;
    sb::SpriteRenderer* rend = nullptr;
    sb::Animator* anim = nullptr;
    sb::GameObject* detectCol = nullptr;
    sb::GameObject* hurtCol = nullptr;
    sb::ParticleEffect* ps = nullptr;
    sb::Vec2 spawnOffset{-0.92f, -1.16f};

private:
    sb::Routine SpawnEnemyCor();
    void RaiseOne();
};
