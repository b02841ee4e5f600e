/*
 * Shows a health bar whose fill is the current share of full health. ShowHealthBar stores both
 * numbers and restarts ShowHealthBarCor, which either shows an ordinary bar for a while or, for a
 * boss, updates the number and starts the trailing bar. Both routines read the stored values
 * through Share().
 */
#include "game/enemies/CharacterEffect.h"

#include <algorithm>

#include "game/ui/NumberFormat.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CharacterEffect::Read(sb::Fields& fields) {
    fields.GetRef("healthBarObj", healthBarObj);
    fields.GetRef("healthBar", healthBar);
    fields.GetRef("healthBarAnim", healthBarAnim);
    fields.GetRef("healthText", healthText);
    fields.Get("isBoss", isBoss);
}

CharacterEffect::CharacterEffect() {
    RegisterRoutine("ShowHealthBarCor", [this] { return ShowHealthBarCor(); });
    RegisterRoutine("HealthBarAnimation", [this] { return HealthBarAnimation(); });
    RegisterCall("ShowPushEffect", [this] { ShowPushEffect(); });
}

void CharacterEffect::Start() {
    if (isBoss && healthBarObj) {
        healthBarObj->SetActive(true);
    }
}

float CharacterEffect::Share() const {
    // A full health of 0, as before the first ShowHealthBar call, gives an empty bar instead of a
    // division by zero.
    return health > 0.0f ? currHealth / health : 0.0f;
}

void CharacterEffect::ShowHealthBar(float _currHeath, float _health) {
    currHealth = _currHeath;
    health = _health;
    // Stopping the earlier run restarts the full 2 seconds; otherwise its old timer would hide the
    // bar too soon after a new hit.
    StopRoutine("ShowHealthBarCor");
    StartRoutine("ShowHealthBarCor");
}

sb::Routine CharacterEffect::ShowHealthBarCor() {
    if (healthBar) {
        healthBar->fill = Share();
    }
    if (isBoss) {
        StopRoutine("HealthBarAnimation");
        StartRoutine("HealthBarAnimation");
        if (healthText) {
            healthText->text = FormatHealth(currHealth);
        }
        co_return;
    }
    if (healthBarObj) {
        healthBarObj->SetActive(true);
    }
    co_await sb::WaitSeconds{kShowTime};
    if (healthBarObj) {
        healthBarObj->SetActive(false);
    }
}

sb::Routine CharacterEffect::HealthBarAnimation() {
    // The exact comparison can end because max and min clamp the last step onto the goal. Sliding
    // from 1.0 to 0.8 at 0.4 per second takes half a second.
    while (healthBarAnim && healthBarAnim->fill != Share()) {
        const float step = kTrailSpeed * world().clock.DeltaTime();
        const float goal = Share();
        healthBarAnim->fill = healthBarAnim->fill > goal
                                  ? std::max(goal, healthBarAnim->fill - step)
                                  : std::min(goal, healthBarAnim->fill + step);
        co_await sb::NextFrame{};
    }
}

void CharacterEffect::HideHealthBar() {
    StopRoutine("ShowHealthBarCor");
    // A boss's bar stays up here; BossHideHealthBar is the call that takes it down.
    if (!isBoss && healthBarObj) {
        healthBarObj->SetActive(false);
    }
}

void CharacterEffect::BossHideHealthBar() {
    StopRoutine("ShowHealthBarCor");
    StopRoutine("HealthBarAnimation");
    if (healthBarObj) {
        healthBarObj->SetActive(false);
    }
}

void CharacterEffect::ShowPushEffect() {
    sb::GameObject* self = gameObject();
    // The animator is found by position, as the seventh child, so reordering the children changes
    // which one is triggered.
    if (self->ChildCount() > 6) {
        if (sb::Animator* anim = self->Child(6)->GetComponent<sb::Animator>()) {
            anim->SetTrigger("push");
        }
    }
}
