/*
 * Applies a health change to the hero once, or repeatedly through a routine when isPeriod is set,
 * until FinishDamage stops it or the hero is gone.
 */
#include "game/world/DamageCollider.h"

#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"

DamageCollider::DamageCollider() {
    RegisterRoutine("PeriodDamageCor", [this] { return PeriodDamageCor(); });
}

void DamageCollider::Read(sb::Fields& fields) {
    fields.Get("damage", damage);
    fields.Get("isPeriod", isPeriod);
    fields.Get("damageInterval", damageInterval);
}

void DamageCollider::StartDamage(PlayerController* player) {
    if (!player) {
        return;
    }
    if (!isPeriod) {
        player->ChangeHealth(damage);
        return;
    }
    // Stopping first keeps a second entry from running two loops, and player_ is set before the
    // start because the routine reads it.
    StopRoutine("PeriodDamageCor");
    player_ = player;
    StartRoutine("PeriodDamageCor");
}

void DamageCollider::FinishDamage() {
    if (isPeriod) {
        StopRoutine("PeriodDamageCor");
    }
}

sb::Routine DamageCollider::PeriodDamageCor() {
    while (PlayerController* player = player_.Get()) {
        player->ChangeHealth(damage);
        co_await sb::WaitSeconds{damageInterval};
    }
}
