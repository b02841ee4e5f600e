#pragma once

#include <string>

#include "platform/scene/Component.h"

struct EnemyData;
namespace sb {
class Animator;
}

// The walking trap: a spiked furnace on legs that walks back and forth on a fixed stretch, from
// its place leftwards by patrolDistance and back, pausing at each end. It has no body, health,
// sensors or bar and cannot be hurt; what hurts the hero is its spikes' damage zone, a child in
// its template. It moves only while its walk animation holds a foot off the ground (StartMove to
// FinishMove), so the clip sets the rhythm of its steps.
// Authored fields: "data" (only moveSpeed and patrolPause are read), "patrolDistance".
class AI_walkTrap : public sb::Component {
public:
    AI_walkTrap();
    const char* TypeName() const override { return "AI_walkTrap"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Update() override;

    void StartMove() { isMove = true; }
    void FinishMove() { isMove = false; }
    // Turns the picture about; sprites are mirrored by the sign of their object's x scale.
    void Flip();
    // An enemy spawner's limits: the stretch was fixed at creation and stays.
    void SetPatrolLimits(float patrol, float right, float left);

    float patrolDistance = 0.0f;
    float stopRight = 0.0f;
    float stopLeft = 0.0f;
    const EnemyData* data = nullptr;
    bool isMove = false;
    float moveDirection = 0.0f;
    float startPos_X = 0.0f;
    sb::Animator* animator = nullptr;
    float rightPoint = 0.0f;
    float leftPoint = 0.0f;

private:
    sb::Routine Patrol();
    void Stop();
    void Walk(float direction);
    float X() const;

    std::string dataPath_;
};
