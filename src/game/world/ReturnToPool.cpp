/*
 * Gives an object back through its PoolObject when the registered call "BackToPool" runs. An
 * authored pool wins; otherwise Awake searches the object and its parents.
 */
#include "game/world/ReturnToPool.h"

#include "game/world/PoolObject.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

void ReturnToPool::Read(sb::Fields& fields) {
    fields.GetRef("pool", pool);
}

ReturnToPool::ReturnToPool() {
    RegisterCall("BackToPool", [this] { BackToPool(); });
}

void ReturnToPool::Awake() {
    if (!pool) {
        pool = gameObject()->GetComponentInParent<PoolObject>();
    }
}

void ReturnToPool::BackToPool() {
    if (pool) {
        pool->ReturnToPool();
    }
}
