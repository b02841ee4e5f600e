/*
 * Spawns enemies in an endless routine that waits a random time, picks a point, sets up the new
 * enemy and plays an effect there. Start fixes the patrol limits in world space before it starts
 * the routine, since each enemy is given them. The spawner listens to the exit's static
 * OnOpenDoor, and that notification stops the routine.
 */
#include "game/world/EnemySpawner.h"

#include "game/enemies/AI_walkTrap.h"
#include "game/enemies/EnemyBrain.h"
#include "game/enemies/EnemyController.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/PoolManager.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

void EnemySpawner::Read(sb::Fields& fields) {
    fields.GetName("enemyToSpawn", sb::NameKind::Template, enemyToSpawn);
    fields.Get("isMustKillToExit", isMustKillToExit);
    fields.GetRefs("spawnPoint", spawnPoint);
    fields.Get("patrolDistance", patrolDistance);
    fields.Get("stopPointRight", stopPointRight);
    fields.Get("stopPointLeft", stopPointLeft);
    fields.Get("minSpawnDelay", minSpawnDelay);
    fields.Get("maxSpawnDelay", maxSpawnDelay);
}

EnemySpawner::EnemySpawner() {
    RegisterRoutine("SpawnEnemyCor", [this] { return SpawnEnemyCor(); });
}

void EnemySpawner::Awake() {
    Subscribe();
}

void EnemySpawner::OnEnable() {
    Subscribe();
}

void EnemySpawner::OnDisable() {
    FinishLevelZone::OnOpenDoor.Remove(this);
}

// The listener captures this, so it must be gone from the static list before the spawner is.
void EnemySpawner::OnDestroy() {
    FinishLevelZone::OnOpenDoor.Remove(this);
}

void EnemySpawner::Subscribe() {
    // Awake and OnEnable both subscribe; removing first leaves a single listener however often
    // this runs.
    FinishLevelZone::OnOpenDoor.Remove(this);
    FinishLevelZone::OnOpenDoor.Add(this, [this] { StopSpawn(); });
}

void EnemySpawner::Start() {
    const float x = gameObject()->Position().x;
    stopRight = x + stopPointRight;
    stopLeft = x + stopPointLeft;
    StartSpawn();
}

void EnemySpawner::StartSpawn() {
    StartRoutine("SpawnEnemyCor");
}

void EnemySpawner::StopSpawn() {
    StopRoutine("SpawnEnemyCor");
}

// Compares positions, not objects: two points at the same place do not count as a choice, and null
// entries are ignored.
bool EnemySpawner::CanAlternate() const {
    for (const sb::GameObject* a : spawnPoint) {
        for (const sb::GameObject* b : spawnPoint) {
            if (a && b && a->Position() != b->Position()) {
                return true;
            }
        }
    }
    return false;
}

// Needs a non-empty spawnPoint, which SpawnEnemyCor checks before its loop. A null entry stands
// for the spawner's own position.
sb::Vec2 EnemySpawner::SpawnPosition() {
    const int count = static_cast<int>(spawnPoint.size());
    auto pick = [&] {
        const sb::GameObject* point =
            spawnPoint[static_cast<size_t>(world().random.Range(0, count))];
        return point ? point->Position() : gameObject()->Position();
    };
    sb::Vec2 chosen = pick();
    // A single place cannot alternate: repeating the draw would never end, so it is used again.
    if (lastPoint != sb::Vec2{} && CanAlternate()) {
        // With points at x = 2 and x = 8 and the last spawn at 2, a draw of 2 is repeated until 8
        // comes up. CanAlternate ensures that some point differs from lastPoint, so the loop can
        // end.
        while (chosen == lastPoint) {
            chosen = pick();
        }
    }
    lastPoint = chosen;
    return chosen;
}

sb::Routine EnemySpawner::SpawnEnemyCor() {
    if (spawnPoint.empty()) {
        sb::Log::Write("EnemySpawner " + gameObject()->name + ": no spawn points");
        co_return;
    }
    while (true) {
        // The wait opens the loop, so the first enemy is delayed too, and a failed spawn that
        // continues still waits before the next try.
        co_await sb::WaitSeconds{world().random.Range(minSpawnDelay, maxSpawnDelay)};
        const sb::Vec2 at = SpawnPosition();
        sb::GameObject* enemy = world().Instantiate(enemyToSpawn, at);
        if (!enemy) {
            continue;
        }
        if (EnemyController* body = enemy->GetComponent<EnemyController>()) {
            // Set right after creation, because enemies that must die join the exit's counter at
            // their first frame.
            body->killToExit = isMustKillToExit;
        }
        if (EnemyBrain* brain = enemy->GetComponent<EnemyBrain>()) {
            brain->SetPatrolLimits(patrolDistance, stopRight, stopLeft);
        } else if (AI_walkTrap* trap = enemy->GetComponent<AI_walkTrap>()) {
            trap->SetPatrolLimits(patrolDistance, stopRight, stopLeft);
        }
        const sb::GameObject* hero = world().FindWithTag("Player");
        const bool heroRight = hero && hero->Position().x > enemy->Position().x;
        // Only the sign of x changes, so the template's size is kept: a scale of 1.5 becomes -1.5
        // unless the hero is to the right.
        enemy->SetLocalScale(
            {enemy->LocalScale().x * (heroRight ? 1.0f : -1.0f), enemy->LocalScale().y});
        PoolManager::GetObject("SpawnEffect", enemy->Position(), 0.0f);
    }
}
