/*
 * Moves the number towards its target by a fixed step per frame.
 */
#include "game/world/DamageText.h"

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

void DamageText::Read(sb::Fields& fields) {
    fields.Get("speed", speed);
}

void DamageText::Update() {
    sb::GameObject* self = gameObject();
    const sb::Vec2 at = self->Position();
    const sb::Vec2 d = target - at;
    const float length = d.Length();
    // Snapping prevents overshoot: at speed 0.05, a distance of 0.12 shrinks to 0.07, 0.02, then
    // 0.
    if (length <= speed) {
        self->SetPosition(target);
    } else {
        self->SetPosition(at + d * (speed / length));
    }
}
