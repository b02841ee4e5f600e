/*
 * Stores the requested count, then a routine takes one "Soul" from the pool per interval and
 * deactivates its own object.
 */
#include "game/world/SoulSpawner.h"

#include "game/world/PoolManager.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

void SoulSpawner::Read(sb::Fields& fields) {
    fields.Get("spawnInterval", spawnInterval);
}

SoulSpawner::SoulSpawner() {
    RegisterRoutine("SpawnSoulsCor", [this] { return SpawnSoulsCor(); });
}

void SoulSpawner::SpawnSouls(float count) {
    count_ = count;
    StartRoutine("SpawnSoulsCor");
}

sb::Routine SoulSpawner::SpawnSoulsCor() {
    const float count = count_;
    // A count of 2.5 passes for i = 0, 1 and 2, so three souls appear.
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        PoolManager::GetObject("Soul", gameObject()->Position(), 0.0f);
        co_await sb::WaitSeconds{spawnInterval};
    }
    gameObject()->SetActive(false);  // back to its pool
}
