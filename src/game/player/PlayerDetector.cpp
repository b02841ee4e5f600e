#include "game/player/PlayerDetector.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/player/PlayerController.h"
#include "game/world/DamageCollider.h"
#include "game/world/FrostZone.h"
#include "game/world/HealCollider.h"
#include "game/world/Potion.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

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
    if (type == Type::hurtbox && controller && contact.other) {
        HurtboxEnter(contact);
    }
}

// The other object may be gone by the time its contact ends.
void PlayerDetector::OnTriggerExit(const sb::Contact& contact) {
    if (type == Type::hurtbox && controller) {
        HurtboxExit(contact);
    }
}

void PlayerDetector::TakePotion(const sb::Contact& contact, bool shield) {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_potion, 1.0f, 0.0f);
    }
    const Potion* potion = contact.other->GetComponent<Potion>();
    const float duration = potion ? potion->duration : 0.0f;
    if (shield) {
        controller->Shield(duration);
    } else {
        controller->DoubleDamage(duration);
    }
    // The pickup trigger sits two levels below the potion's root.
    sb::GameObject* root = contact.other->Parent() ? contact.other->Parent()->Parent() : nullptr;
    (root ? root : contact.other)->SetActive(false);
}

// The wall-slip surface is felt by the hurtbox, which reaches a little past the body on both
// sides: it touches a wall beside the hero, never the ground under the feet or a ceiling.
void PlayerDetector::HurtboxEnter(const sb::Contact& contact) {
    const std::string_view tag = contact.otherTag;
    if (tag == "shield") {
        TakePotion(contact, true);
    } else if (tag == "double_damage") {
        TakePotion(contact, false);
    } else if (tag == "heal") {
        if (HealCollider* heal = contact.other->GetComponent<HealCollider>()) {
            heal->StartHeal(controller);
        }
    } else if (tag == "damage") {
        if (DamageCollider* damage = contact.other->GetComponent<DamageCollider>()) {
            damage->StartDamage(controller);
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
        }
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
