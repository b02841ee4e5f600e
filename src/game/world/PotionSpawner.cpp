/*
 * Runs an endless routine that waits, creates a potion and gives it a limited life through an
 * added ObjectDestroyer. Start begins the routine, and the exit door's event ends it through
 * StopSpawn.
 */
#include "game/world/PotionSpawner.h"

#include "game/world/FinishLevelZone.h"
#include "game/world/ObjectDestroyer.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

void PotionSpawner::Read(sb::Fields& fields) {
    fields.GetName("potionToSpawn", sb::NameKind::Template, potionToSpawn);
    fields.GetRefs("spawnPoint", spawnPoint);
    fields.Get("potionLifeTime", potionLifeTime);
    fields.Get("minSpawnDelay", minSpawnDelay);
    fields.Get("maxSpawnDelay", maxSpawnDelay);
}

PotionSpawner::PotionSpawner() {
    RegisterRoutine("Spawn", [this] { return Spawn(); });
}

void PotionSpawner::Awake() {
    Subscribe();
}

void PotionSpawner::OnEnable() {
    Subscribe();
}

void PotionSpawner::OnDisable() {
    FinishLevelZone::OnOpenDoor.Remove(this);
}

void PotionSpawner::OnDestroy() {
    // The handler holds a pointer to this component, so it must not outlive it.
    FinishLevelZone::OnOpenDoor.Remove(this);
}

void PotionSpawner::Subscribe() {
    // Both Awake and OnEnable come here; removing first keeps a single handler for this component.
    FinishLevelZone::OnOpenDoor.Remove(this);
    FinishLevelZone::OnOpenDoor.Add(this, [this] { StopSpawn(); });
}

void PotionSpawner::Start() {
    StartRoutine("Spawn");
}

void PotionSpawner::StopSpawn() {
    StopRoutine("Spawn");
}

// Needs a list that is not empty, which Spawn checks before its loop. An empty entry in the list
// falls back to the spawner's own place.
sb::Vec2 PotionSpawner::SpawnPosition() {
    const int i = world().random.Range(0, static_cast<int>(spawnPoint.size()));
    const sb::GameObject* point = spawnPoint[static_cast<size_t>(i)];
    return point ? point->Position() : gameObject()->Position();
}

sb::Routine PotionSpawner::Spawn() {
    if (spawnPoint.empty()) {
        sb::Log::Write("PotionSpawner " + gameObject()->name + ": no spawn points");
        co_return;
    }
    while (true) {
        // The wait is drawn anew each round and comes first, so no potion appears at the very
        // start.
        co_await sb::WaitSeconds{world().random.Range(minSpawnDelay, maxSpawnDelay)};
        sb::Log::Write("SPAWN POTION");
        // A failed copy only skips this round.
        if (sb::GameObject* potion = world().Instantiate(potionToSpawn, SpawnPosition())) {
            ObjectDestroyer* life = potion->AddComponent<ObjectDestroyer>();
            // Set before StartLife, whose routine works out its first wait from it.
            life->lifeTime = potionLifeTime;
            life->StartLife();
        }
    }
}
