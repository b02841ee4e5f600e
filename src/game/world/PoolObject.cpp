#include "game/world/PoolObject.h"

#include "platform/GameObject.h"

void PoolObject::ReturnToPool() {
    gameObject()->SetActive(false);
}
