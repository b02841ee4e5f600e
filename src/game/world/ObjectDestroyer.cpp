#include "game/world/ObjectDestroyer.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

void ObjectDestroyer::Read(sb::Fields& fields) {
    fields.Get("lifeTime", lifeTime);
}

void ObjectDestroyer::Awake() {
    RegisterRoutine("Life", [this] { return Life(); });
}

void ObjectDestroyer::StartLife() {
    StartRoutine("Life");
}

sb::Routine ObjectDestroyer::Life() {
    sb::GameObject* child = gameObject()->ChildCount() > 0 ? gameObject()->Child(0) : nullptr;
    sb::SpriteRenderer* sprite = child ? child->GetComponent<sb::SpriteRenderer>() : nullptr;
    co_await sb::WaitSeconds{lifeTime - 1.2f};
    for (int i = 0; i < 3; ++i) {
        if (sprite) {
            sprite->SetEnabled(false);
        }
        co_await sb::WaitSeconds{0.2f};
        if (sprite) {
            sprite->SetEnabled(true);
        }
        co_await sb::WaitSeconds{0.2f};
    }
    world().Destroy(gameObject());
}
