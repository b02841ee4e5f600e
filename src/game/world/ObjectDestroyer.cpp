/*
 * Waits, blinks the first child's sprite and destroys the object, in one routine begun by
 * StartLife.
 */
#include "game/world/ObjectDestroyer.h"

#include "platform/content/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void ObjectDestroyer::Read(sb::Fields& fields) {
    fields.Get("lifeTime", lifeTime);
}

ObjectDestroyer::ObjectDestroyer() {
    RegisterRoutine("Life", [this] { return Life(); });
}

// Set lifeTime before this call: the routine reads it once, for its first wait.
void ObjectDestroyer::StartLife() {
    StartRoutine("Life");
}

sb::Routine ObjectDestroyer::Life() {
    sb::GameObject* self = gameObject();
    sb::SpriteRenderer* sprite =
        self->ChildCount() > 0 ? self->Child(0)->GetComponent<sb::SpriteRenderer>() : nullptr;
    // The blinking is taken out of the life time: 5 s gives 3.8 s of waiting and 3 * 2 * 0.2 = 1.2
    // s of blinks.
    co_await sb::WaitSeconds{lifeTime - kBlinks * 2 * kBlinkHalf};
    for (int i = 0; i < kBlinks; ++i) {
        if (sprite) {
            sprite->SetEnabled(false);
        }
        co_await sb::WaitSeconds{kBlinkHalf};
        if (sprite) {
            sprite->SetEnabled(true);
        }
        co_await sb::WaitSeconds{kBlinkHalf};
    }
    world().Destroy(self);
}
