/*
 * The first copy to wake claims the static pointer; OnDestroy clears it only for that copy, so a
 * discarded duplicate leaves the claim intact.
 */
#include "game/level/Singleton.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

Singleton* Singleton::instance = nullptr;

void Singleton::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance != this) {
        world().Destroy(gameObject());
    }
    world().KeepOnLoad(gameObject());
}

void Singleton::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}
