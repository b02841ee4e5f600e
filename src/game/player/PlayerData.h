#pragma once

#include "platform/scene/Math.h"

// The hero's tuning record, authored in content/player.json.
struct PlayerData {
    float attackRange = 0.0f;   // carried for the level designers; nothing reads it
    float attackSpeed = 1.0f;   // animation speed while an attack press is taken
    sb::Color bloodColor;       // start colour of the blood when the hero is hurt
    float jumpForce = 0.0f;     // upward force of one jump, for a single physics step
    float speed = 0.0f;         // run speed, units per second
    float maxFallSpeed = 0.0f;  // limit of the downward speed, units per second
    float blinkSpeed = 0.0f;
    float blinkDuration = 0.0f;
    float ultaSpeed = 0.0f;
    float attackPunchSpeed = 0.0f;
    float attackPunchDuration = 0.0f;

    bool operator==(const PlayerData&) const = default;
};
