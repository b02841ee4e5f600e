#include "game/world/SoulSpawner.h"

#include "game/world/PoolAccess.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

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
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        TakeFromPool("Soul", gameObject()->Position());
        co_await sb::WaitSeconds{spawnInterval};
    }
    ReturnToPool(gameObject());
}
