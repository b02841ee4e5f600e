/*
 * Builds a new copy in the current world for each take, and deactivates objects on return,
 * ignoring null.
 */
#include "game/world/PoolAccess.h"

#include "platform/GameObject.h"
#include "platform/World.h"

sb::GameObject* TakeFromPool(const std::string& name, sb::Vec2 pos) {
    sb::World* world = sb::CurrentWorld();
    return world ? world->Instantiate(name, pos) : nullptr;
}

void ReturnToPool(sb::GameObject* object) {
    if (object) {
        object->SetActive(false);
    }
}
