#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// Brings new enemies into the level at random spawn points after random waits, until the level
// exit opens. Consecutive spawns never use the same point, so it needs two points or more.
// Authored fields: "enemyToSpawn" (template name), "isMustKillToExit", "spawnPoint" (ids),
// "patrolDistance", "stopPointRight", "stopPointLeft", "minSpawnDelay", "maxSpawnDelay".
class EnemySpawner : public sb::Component {
public:
    EnemySpawner();
    const char* TypeName() const override { return "EnemySpawner"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    void StartSpawn();
    void StopSpawn();
    sb::Vec2 SpawnPosition();

    std::string enemyToSpawn;
    bool isMustKillToExit = false;
    std::vector<sb::GameObject*> spawnPoint;
    float patrolDistance = 0.0f;
    float stopPointRight = 0.0f;
    float stopPointLeft = 0.0f;
    float stopRight = 0.0f;
    float stopLeft = 0.0f;
    sb::Vec2 lastPoint;
    float minSpawnDelay = 1.0f;
    float maxSpawnDelay = 2.0f;

private:
    sb::Routine SpawnEnemyCor();
    void Subscribe();
    bool CanAlternate() const;
};
