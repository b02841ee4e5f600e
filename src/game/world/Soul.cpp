/*
 * Moves an object in two phases run by one routine, which starts at each enable: an eased rise
 * with the collider off, then an endless chase of the object tagged "Player".
 */
#include "game/world/Soul.h"

#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void Soul::Read(sb::Fields& fields) {
    fields.Get("moveSpeed", moveSpeed);
    fields.Get("upHeight", upHeight);
    fields.Get("accel", accel);
}

Soul::Soul() {
    RegisterRoutine("LifeCor", [this] { return LifeCor(); });
}

void Soul::Awake() {
    collider_ = gameObject()->GetComponent<sb::Collider>();
}

void Soul::OnEnable() {
    StartRoutine("LifeCor");
}

void Soul::Start() {
    player = world().FindWithTag("Player");
}

sb::Routine Soul::LifeCor() {
    sb::GameObject* self = gameObject();
    const float startHeight = self->Position().y;
    if (collider_) {
        collider_->SetEnabled(false);
    }
    float speedBonus = 0.0f;
    const float drift = world().random.Range(-kMaxDrift, kMaxDrift);
    while (self->Position().y < startHeight + upHeight) {
        const sb::Vec2 at = self->Position();
        // The aim lies above the finish because closing 7% of the gap per frame never quite
        // reaches it. With upHeight 1 the aim is 1.2 up, and the loop ends after 25 frames.
        const sb::Vec2 aim{at.x + drift, startHeight + upHeight + kRiseOvershoot};
        self->SetPosition(sb::Lerp(at, aim, kRiseShare));
        co_await sb::NextFrame{};
    }
    if (collider_) {
        collider_->SetEnabled(true);
    }
    speedBonus = 0.0f;
    while (true) {
        if (!player) {
            player = world().FindWithTag("Player");
        }
        if (const sb::GameObject* hero = player.Get()) {
            const float step = (moveSpeed + speedBonus) * world().clock.DeltaTime();
            self->SetPosition(sb::MoveTowards(self->Position(), hero->Position(), step));
        }
        // Grows even while no hero is found. With the defaults, 80 frames add 4 and double the
        // speed.
        speedBonus += accel;
        co_await sb::NextFrame{};
    }
}
