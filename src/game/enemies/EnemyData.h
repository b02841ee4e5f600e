#pragma once

#include <string>

#include "platform/scene/Math.h"

// The tuning of one enemy kind, shared by every enemy of that kind; authored in
// content/enemies/<kind>.json. Health changes handed to the hero (damage_melee, damage_range,
// pushDamage) are negative numbers.
struct EnemyData {
    float health = 0;
    float attackInterval = 0;
    float damage_melee = 0;
    float attackSpeed_melee = 1;
    float punchSpeed = 0;
    float punchDuration = 0;
    bool shakeCameraOnAttack = false;
    float damage_range = 0;
    float attackSpeed_range = 1;
    float projectileSpeed = 0;
    std::string projectileName;
    float soulReward = 0;
    float pushBackTime = 0;
    float pushBackSpeed = 0;
    bool frontBlock = false;
    bool backBlock = false;
    sb::Color bloodColor{0.7f, 0.05f, 0.05f, 1.0f};
    float moveSpeed = 0;
    float runMultiplier = 1;
    float patrolPause = 0;
    float tryFindPlayerTime = 0;
    float turnAroundDelay = 0;
    float pushDamage = 0;
    float pushCooldown = 0;
    float pushTime = 0;
    float pushSpeed = 0;
    float summonCooldown = 0;
    std::string summonMob;
    float summonHeightOffset = 0;
    float bossCastCooldown1 = 0;
    float bossCastCooldown2 = 0;
    float bossCastCooldown3 = 0;
};
