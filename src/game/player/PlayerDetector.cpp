#include "game/player/PlayerDetector.h"

#include <algorithm>
#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/enemies/Detector.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
#include "game/world/ArmSwitch.h"
#include "game/world/DamageCollider.h"
#include "game/world/FrostZone.h"
#include "game/world/HealCollider.h"
#include "game/world/Potion.h"
#include "game/world/ProjectileController.h"
#include "game/world/TrapSwitch.h"
#include "game/world/TriggerSwitch.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace {

template <typename T>
void RemoveFirst(std::vector<T*>& list, const void* item) {
    auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) {
        list.erase(at);
    }
}

}  // namespace

void PlayerDetector::Read(sb::Fields& fields) {
    std::string name;
    if (fields.Get("sensor", name)) {
        if (name == "hitbox") {
            type = Type::hitbox;
        } else if (name == "hurtbox") {
            type = Type::hurtbox;
        } else {
            fields.Error("sensor: expected \"hitbox\" or \"hurtbox\", found \"" + name + "\"");
        }
    }
}

void PlayerDetector::Start() {
    controller = PlayerController::instance;
}

void PlayerDetector::OnTriggerEnter(const sb::Contact& contact) {
    if (!controller || !contact.other) {
        return;
    }
    if (type == Type::hurtbox) {
        HurtboxEnter(contact);
    } else {
        HitboxEnter(contact);
    }
}

// The other object may be gone by the time its contact ends.
void PlayerDetector::OnTriggerExit(const sb::Contact& contact) {
    if (!controller) {
        return;
    }
    if (type == Type::hurtbox) {
        HurtboxExit(contact);
    } else {
        HitboxExit(contact);
    }
}

void PlayerDetector::Unmatched(std::string_view tag, const char* component) {
    const std::string what(tag);
    sb::Log::Once(
        "hero-sensor-unmatched:" + what,
        "hero: an object tagged \"" + what + "\" has no " + component + "; its touch is ignored");
}

// Puts the touched object's component of type T on `list`; nullptr when it has none.
template <typename T>
T* PlayerDetector::AddToList(const sb::Contact& contact, std::vector<T*>& list,
                             const char* component) {
    T* found = contact.other->GetComponent<T>();
    if (!found) {
        Unmatched(contact.otherTag, component);
        return nullptr;
    }
    list.push_back(found);
    listed_.push_back({contact.other->id(), found});
    return found;
}

void PlayerDetector::HitboxEnter(const sb::Contact& contact) {
    const std::string_view tag = contact.otherTag;
    if (tag == "enemy_hurtbox") {
        AddToList<Detector>(contact, controller->hitEnemy, "Detector");
    } else if (tag == "trap_switch") {
        AddToList<TrapSwitch>(contact, controller->hitTrapSwitch, "TrapSwitch");
    } else if (tag == "arm_switch") {
        AddToList<ArmSwitch>(contact, controller->hitArmSwitch, "ArmSwitch");
    }
}

void PlayerDetector::HitboxExit(const sb::Contact& contact) {
    if (!contact.other) {
        ForgetFreed();
        return;
    }
    const std::string_view tag = contact.otherTag;
    const void* removed = nullptr;
    if (tag == "enemy_hurtbox") {
        removed = contact.other->GetComponent<Detector>();
    } else if (tag == "trap_switch") {
        removed = contact.other->GetComponent<TrapSwitch>();
    } else if (tag == "arm_switch") {
        removed = contact.other->GetComponent<ArmSwitch>();
    }
    if (!removed) {
        return;
    }
    RemoveFromLists(removed);
    auto at = std::find_if(listed_.begin(), listed_.end(),
                           [&](const Listed& l) { return l.component == removed; });
    if (at != listed_.end()) {
        listed_.erase(at);
    }
}

void PlayerDetector::RemoveFromLists(const void* component) {
    RemoveFirst(controller->hitEnemy, component);
    RemoveFirst(controller->hitTrapSwitch, component);
    RemoveFirst(controller->hitArmSwitch, component);
}

// Drops from the hit lists everything whose object no longer exists.
void PlayerDetector::ForgetFreed() {
    for (auto it = listed_.begin(); it != listed_.end();) {
        if (world().FindById(it->objectId)) {
            ++it;
            continue;
        }
        RemoveFromLists(it->component);
        it = listed_.erase(it);
    }
}

void PlayerDetector::TakePotion(const sb::Contact& contact, bool shield) {
    const Potion* potion = contact.other->GetComponent<Potion>();
    if (!potion) {
        Unmatched(contact.otherTag, "Potion");
        return;
    }
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_potion, 1.0f, 0.0f);
    }
    if (shield) {
        controller->Shield(potion->duration);
    } else {
        controller->DoubleDamage(potion->duration);
    }
    // The pickup trigger sits two levels below the potion's root.
    sb::GameObject* root = contact.other->Parent() ? contact.other->Parent()->Parent() : nullptr;
    (root ? root : contact.other)->SetActive(false);
}

// A soul is banked the moment it is touched: the save is written at once, so a soul once
// seen on the counter is never lost to a crash or a closed app.
void PlayerDetector::TakeSoul(const sb::Contact& contact) {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_soul, 1.0f, 0.1f);
    }
    contact.other->SetActive(false);  // back to its pool
    DataManager::data.souls += 1;
    DataManager::data.currSouls += 1;
    DataManager::SaveData();
    if (UI_Manager::instance) {
        UI_Manager::instance->UpdateSoulText();
    }
}

// The wall-slip surface is felt by the hurtbox, which reaches a little past the body on both
// sides: it touches a wall beside the hero, never the ground under the feet or a ceiling.
void PlayerDetector::HurtboxEnter(const sb::Contact& contact) {
    const std::string_view tag = contact.otherTag;
    if (tag == "projectile") {
        if (ProjectileController* shot = contact.other->GetComponent<ProjectileController>()) {
            controller->ChangeHealth(shot->damage, shot);
        } else {
            Unmatched(tag, "ProjectileController");
        }
    } else if (tag == "shield") {
        TakePotion(contact, true);
    } else if (tag == "double_damage") {
        TakePotion(contact, false);
    } else if (tag == "heal") {
        if (HealCollider* heal = contact.other->GetComponent<HealCollider>()) {
            heal->StartHeal(controller);
        } else {
            Unmatched(tag, "HealCollider");
        }
    } else if (tag == "damage") {
        if (DamageCollider* damage = contact.other->GetComponent<DamageCollider>()) {
            damage->StartDamage(controller);
        } else {
            Unmatched(tag, "DamageCollider");
        }
    } else if (tag == "death_fall") {
        controller->FallDeath();
    } else if (tag == "death_trap") {
        if (controller->state != PlayerController::State::blink) {
            controller->Death();
        }
    } else if (tag == "frost_zone") {
        if (const FrostZone* frost = contact.other->GetComponent<FrostZone>()) {
            controller->Frozen(frost->frostDuration);
        } else {
            Unmatched(tag, "FrostZone");
        }
    } else if (tag == "trigger_switch") {
        if (TriggerSwitch* trigger = contact.other->GetComponent<TriggerSwitch>()) {
            trigger->EnableAnimation();
        } else {
            Unmatched(tag, "TriggerSwitch");
        }
    } else if (tag == "soul") {
        TakeSoul(contact);
    } else if (tag == "wall_slip") {
        controller->walled = true;
        const bool running = controller->state == PlayerController::State::run;
        controller->SetState(running ? PlayerController::State::idle
                                     : PlayerController::State::slip);
    }
}

void PlayerDetector::HurtboxExit(const sb::Contact& contact) {
    const std::string_view tag = contact.otherTag;
    if (tag == "damage" && contact.other) {
        if (DamageCollider* damage = contact.other->GetComponent<DamageCollider>()) {
            damage->FinishDamage();
        }
    } else if (tag == "heal" && contact.other) {
        if (HealCollider* heal = contact.other->GetComponent<HealCollider>()) {
            heal->FinishHeal();
        }
    } else if (tag == "wall_slip") {
        controller->walled = false;
        controller->SetState(controller->grounded ? PlayerController::State::run
                                                  : PlayerController::State::fly);
    }
}
