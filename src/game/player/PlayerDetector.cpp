#include "game/player/PlayerDetector.h"

#include <algorithm>
#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/enemies/Detector.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
#include "game/world/ArmSwitch.h"
#include "game/world/Crypt.h"
#include "game/world/Crystal.h"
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

// A contact ends once for each time it began, so the first entry for that object goes; an
// entry whose object is gone names nothing and goes too.
template <typename T>
void Forget(std::vector<sb::Ref<T>>& list, const sb::GameObject* object) {
    if (!object) {
        std::erase_if(list, [](const sb::Ref<T>& r) { return !r; });
        return;
    }
    auto at = std::find_if(list.begin(), list.end(),
                           [object](const sb::Ref<T>& r) { return r.ObjectId() == object->id(); });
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

// Puts the touched object's component of type T on `list`.
template <typename T>
void PlayerDetector::AddToList(const sb::Contact& contact, std::vector<sb::Ref<T>>& list,
                               const char* component) {
    T* found = contact.other->GetComponent<T>();
    if (!found) {
        Unmatched(contact.otherTag, component);
        return;
    }
    list.push_back(found);
}

void PlayerDetector::HitboxEnter(const sb::Contact& contact) {
    PlayerController* hero = controller.Get();
    const std::string_view tag = contact.otherTag;
    if (tag == "enemy_hurtbox") {
        AddToList(contact, hero->hitEnemy, "Detector");
    } else if (tag == "trap_switch") {
        AddToList(contact, hero->hitTrapSwitch, "TrapSwitch");
    } else if (tag == "arm_switch") {
        AddToList(contact, hero->hitArmSwitch, "ArmSwitch");
    } else if (tag == "crystal") {
        AddToList(contact, hero->hitCrystal, "Crystal");
    } else if (tag == "crypt_hurt") {
        // The crypt's hit zone is a child of the crypt.
        if (Crypt* crypt = CryptOf(contact)) {
            hero->hitCrypt.push_back(crypt);
        }
    }
}

// `other` is null when the touched object is gone; its tag still says which list held it.
void PlayerDetector::HitboxExit(const sb::Contact& contact) {
    PlayerController* hero = controller.Get();
    const std::string_view tag = contact.otherTag;
    if (tag == "enemy_hurtbox") {
        Forget(hero->hitEnemy, contact.other);
    } else if (tag == "trap_switch") {
        Forget(hero->hitTrapSwitch, contact.other);
    } else if (tag == "arm_switch") {
        Forget(hero->hitArmSwitch, contact.other);
    } else if (tag == "crystal") {
        Forget(hero->hitCrystal, contact.other);
    } else if (tag == "crypt_hurt") {
        Forget(hero->hitCrypt, contact.other ? contact.other->Parent() : nullptr);
    }
}

// The crypt whose zone the contact touched: zones are the crypt's children.
Crypt* PlayerDetector::CryptOf(const sb::Contact& contact) {
    sb::GameObject* parent = contact.other->Parent();
    Crypt* crypt = parent ? parent->GetComponent<Crypt>() : nullptr;
    if (!crypt) {
        Unmatched(contact.otherTag, "Crypt on its parent");
    }
    return crypt;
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
            heal->StartHeal(controller.Get());
        } else {
            Unmatched(tag, "HealCollider");
        }
    } else if (tag == "damage") {
        if (DamageCollider* damage = contact.other->GetComponent<DamageCollider>()) {
            damage->StartDamage(controller.Get());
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
    } else if (tag == "crypt_detect") {
        if (Crypt* crypt = CryptOf(contact)) {
            crypt->StartSpawn();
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
    } else if (tag == "crypt_detect" && contact.other) {
        sb::GameObject* parent = contact.other->Parent();
        if (Crypt* crypt = parent ? parent->GetComponent<Crypt>() : nullptr) {
            crypt->StopSpawn();
        }
    } else if (tag == "wall_slip") {
        controller->walled = false;
        controller->SetState(controller->grounded ? PlayerController::State::run
                                                  : PlayerController::State::fly);
    }
}
