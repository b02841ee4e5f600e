#include "game/world/DamageCollider.h"

#include "game/player/PlayerController.h"
#include "platform/Fields.h"

void DamageCollider::Read(sb::Fields& fields) {
    fields.Get("damage", damage);
    fields.Get("isPeriod", isPeriod);
    fields.Get("damageInterval", damageInterval);
}

void DamageCollider::Awake() {
    RegisterRoutine("PeriodDamageCor", [this] { return PeriodDamageCor(target_); });
}

void DamageCollider::StartDamage(PlayerController* player) {
    if (!player) {
        return;
    }
    if (!isPeriod) {
        player->ChangeHealth(damage);
        return;
    }
    StopRoutine("PeriodDamageCor");
    target_ = player;
    StartRoutine("PeriodDamageCor");
}

void DamageCollider::FinishDamage() {
    if (isPeriod) {
        StopRoutine("PeriodDamageCor");
    }
}

sb::Routine DamageCollider::PeriodDamageCor(PlayerController* player) {
    // The hero lives as long as its level; a new level brings a new one.
    while (player == PlayerController::instance) {
        player->ChangeHealth(damage);
        co_await sb::WaitSeconds{damageInterval};
    }
}
