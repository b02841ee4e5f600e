#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// Puts a potion at a random spawn point after each random wait, until the level exit opens; each
// potion blinks during its last moments and vanishes after its life time.
// Authored fields: "potionToSpawn" (template name), "spawnPoint" (ids), "potionLifeTime",
// "minSpawnDelay", "maxSpawnDelay".
class PotionSpawner : public sb::Component {
public:
    PotionSpawner();
    const char* TypeName() const override { return "PotionSpawner"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    void StopSpawn();
    sb::Vec2 SpawnPosition();

    std::string potionToSpawn;
    std::vector<sb::GameObject*> spawnPoint;
    float potionLifeTime = 10.0f;
    float minSpawnDelay = 5.0f;
    float maxSpawnDelay = 10.0f;

private:
    sb::Routine Spawn();
    void Subscribe();
};
