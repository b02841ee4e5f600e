/*
 * Deactivates the object, which lets ObjectPooling::GetObject pick a listed copy again.
 */
#include "game/world/PoolObject.h"

#include "platform/scene/GameObject.h"

void PoolObject::ReturnToPool() {
    gameObject()->SetActive(false);
}
