/*
 * Turns trigger contacts and hits into calls on an enemy's brain. A contact first passes the
 * filter in Counts, then the authored collider type picks the message: a hit box reports reach, a
 * detect box reports sight, and a hurt box ignores contacts. Each message goes through Brain,
 * which searches the parent for the brain whose type equals the sensor's own, so Awake must have
 * stored the parent first.
 */
#include "game/enemies/Detector.h"

#include <string>

#include "game/enemies/EnemyBrain.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace {

// The position in this table is the enum value, so the order must follow Detector::Type: "boss5"
// sits at index 11 and becomes Type::boss5.
constexpr const char* kTypeNames[] = {"melee",  "range",  "shieldman", "monk",  "imp",
                                      "shaman", "runner", "harpy",     "boss1", "boss2",
                                      "boss3",  "boss5",  "boss_main"};
constexpr const char* kColliderTypeNames[] = {"detectbox", "hitbox", "hurtbox"};

template <class E, size_t N>
void ReadEnum(sb::Fields& fields, const char* key, const char* const (&names)[N], E& out) {
    // An absent key or an unknown name leaves `out` as it was; only the unknown name is reported.
    std::string name;
    if (!fields.Get(key, name)) {
        return;
    }
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<E>(i);
            return;
        }
    }
    fields.Error(std::string("unknown ") + key + " \"" + name + "\"");
}

}  // namespace

void Detector::Read(sb::Fields& fields) {
    ReadEnum(fields, "detectorType", kTypeNames, type);
    ReadEnum(fields, "colliderType", kColliderTypeNames, colliderType);
    fields.Get("canHitPlayer", canHitPlayer);
    fields.Get("canHitMob", canHitMob);
}

void Detector::Awake() {
    parent = gameObject()->Parent();
}

bool Detector::Counts(const sb::Contact& contact) {
    if (contact.otherTag != "player_hurtbox") {
        return false;
    }
    // With no manager instance the contact still counts.
    return !(MainManager::instance && MainManager::instance->state == MainManager::State::lose);
}

void Detector::OnTriggerEnter(const sb::Contact& contact) {
    if (!Counts(contact)) {
        return;
    }
    if (colliderType == ColliderType::hitbox) {
        // Entering hands over the hero, and leaving hands over nullptr, which tells the brain that
        // nobody is in reach.
        SetAttack(PlayerController::instance);
    } else if (colliderType == ColliderType::detectbox) {
        SetDetect(true);
    }
}

void Detector::OnTriggerExit(const sb::Contact& contact) {
    if (!Counts(contact)) {
        return;
    }
    if (colliderType == ColliderType::hitbox) {
        SetAttack(nullptr);
    } else if (colliderType == ColliderType::detectbox) {
        SetDetect(false);
    }
}

EnemyBrain* Detector::Brain() const {
    if (parent) {
        // A parent may carry several brains; the first with a matching type answers.
        for (EnemyBrain* brain : parent->GetComponents<EnemyBrain>()) {
            if (brain->BrainType() == type) {
                return brain;
            }
        }
    }
    // An authoring fault: say so once per sensor kind and enemy name, then ignore the call.
    const std::string owner = parent ? parent->name : gameObject()->name;
    sb::Log::Once("Detector.brain." + owner + "." + kTypeNames[static_cast<int>(type)],
                  "Detector on " + owner + ": no " + kTypeNames[static_cast<int>(type)] +
                      " brain on its parent");
    return nullptr;
}

// A brain switched off (without tuning, or dead) hears nothing of what its sensors see.
void Detector::SetDetect(bool detect) {
    EnemyBrain* brain = Brain();
    if (brain && brain->IsActiveAndEnabled()) {
        brain->SetDetectRange(detect);
    }
}

void Detector::SetAttack(PlayerController* playerController) {
    EnemyBrain* brain = Brain();
    if (brain && brain->IsActiveAndEnabled()) {
        brain->SetAttackRange(playerController);
    }
}

void Detector::GetDamage(float damage, ProjectileController* projectile) {
    // No enabled check here, unlike the two calls above: a hit reaches a switched-off brain too.
    if (EnemyBrain* brain = Brain()) {
        brain->GetDamage(damage, projectile);
    }
}
