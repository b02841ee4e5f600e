/*
 * Heals the hero once or at intervals, depending on isPeriod. A one-time heal hides the pickup,
 * while a periodic one runs as a routine from StartHeal until FinishHeal stops it or the hero
 * reference goes empty.
 */
#include "game/world/HealCollider.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

HealCollider::HealCollider() {
    RegisterRoutine("PeriodHealCor", [this] { return PeriodHealCor(); });
}

void HealCollider::Read(sb::Fields& fields) {
    fields.Get("heal", heal);
    fields.Get("isPeriod", isPeriod);
    fields.Get("healInterval", healInterval);
}

void HealCollider::StartHeal(PlayerController* player) {
    if (!player) {
        return;
    }
    if (isPeriod) {
        // Stopped first, so a repeated start begins a fresh loop for the hero just passed in.
        StopRoutine("PeriodHealCor");
        player_ = player;
        StartRoutine("PeriodHealCor");
        return;
    }
    if (player->health == PlayerController::MaxHealth()) {
        return;  // a pickup waits until the hero needs it
    }
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_potion, 1.0f, 0.0f);
    }
    player->ChangeHealth(heal);
    // The object that vanishes is the parent; without one the heal still counts.
    if (sb::GameObject* pickup = gameObject()->Parent()) {
        pickup->SetActive(false);
    }
}

void HealCollider::FinishHeal() {
    if (isPeriod) {
        StopRoutine("PeriodHealCor");
    }
}

sb::Routine HealCollider::PeriodHealCor() {
    while (PlayerController* player = player_.Get()) {
        // Heals before waiting: by default 20 at once, then 20 more each second.
        player->ChangeHealth(heal);
        co_await sb::WaitSeconds{healInterval};
    }
}
