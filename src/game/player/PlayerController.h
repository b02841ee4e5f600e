#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// The hero. This first part holds its health, its two deaths and its revive; movement and combat
// build on it.
class PlayerController : public sb::Component {
public:
    const char* TypeName() const override { return "PlayerController"; }
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Adds a signed amount to health (damage is negative); at 0 the hero dies.
    void ChangeHealth(float amount);
    void Death();
    void FallDeath();
    void Revive(sb::Vec2 pos);
    void ResetPlayer();
    // The upgraded maximum health, read at each use.
    static float MaxHealth();

    static PlayerController* instance;

    float health = 0.0f;
    bool isDead = false;
    bool isRevive = false;
};
