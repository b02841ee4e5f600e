/*
 * A trap that walks back and forth between its starting point and a point to the left of it,
 * pausing at each end. The Patrol routine decides direction, pauses and animation, while Update
 * does the actual moving, so the two share moveDirection and isMove. Awake must find the enemy
 * data before either may run.
 */
#include "game/enemies/AI_walkTrap.h"

#include "game/enemies/EnemyData.h"
#include "game/enemies/EnemyDataLibrary.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

AI_walkTrap::AI_walkTrap() {
    RegisterCall("StartMove", [this] { StartMove(); });
    RegisterCall("FinishMove", [this] { FinishMove(); });
}

void AI_walkTrap::Read(sb::Fields& fields) {
    EnemyDataLibrary::ReadField(fields, TypeName(), {"moveSpeed", "patrolPause"}, data, dataPath_);
    fields.Get("patrolDistance", patrolDistance);
}

void AI_walkTrap::HashState(sb::StateHasher& hasher) const {
    hasher.Add(isMove);
    hasher.Add(moveDirection);
}

void AI_walkTrap::Awake() {
    animator = gameObject()->GetComponent<sb::Animator>();
    if (!data) {
        const std::string line =
            "AI_walkTrap on " + gameObject()->name + ": no enemy data, it stands still";
        sb::Log::Once(line, line);
        // Update and Patrol both read data without a check, so the component is switched off and
        // the routine is not started.
        SetEnabled(false);
        return;
    }
    // The starting point is the right end: placed at 10 with a patrolDistance of 4, it walks
    // between 6 and 10.
    startPos_X = rightPoint = X();
    leftPoint = X() - patrolDistance;
    StartRoutine(Patrol());
}

void AI_walkTrap::SetPatrolLimits(float patrol, float right, float left) {
    // This counts only if it is set before Awake, which works out leftPoint once.
    patrolDistance = patrol;
    stopRight = right;
    stopLeft = left;
}

float AI_walkTrap::X() const {
    return gameObject()->Position().x;
}

void AI_walkTrap::Update() {
    // Walk sets a direction but not isMove, so the trap stays in place until isMove is raised too.
    // At speed 2 a frame of 0.02 s moves it 0.04.
    if (moveDirection != 0.0f && isMove) {
        sb::GameObject* self = gameObject();
        sb::Vec2 at = self->Position();
        at.x += moveDirection * world().clock.DeltaTime() * data->moveSpeed;
        self->SetPosition(at);
    }
}

void AI_walkTrap::Flip() {
    gameObject()->FlipX();
}

void AI_walkTrap::Stop() {
    isMove = false;
    moveDirection = 0.0f;
    if (animator) {
        animator->SetBool("walk", false);
        animator->SetBool("idle", true);
    }
}

void AI_walkTrap::Walk(float direction) {
    // The flip reverses the present facing whatever the direction, so calls must alternate between
    // left and right, and the trap must face right before the first.
    Flip();
    moveDirection = direction;
    if (animator) {
        animator->SetBool("idle", false);
        animator->SetBool("walk", true);
    }
}

sb::Routine AI_walkTrap::Patrol() {
    Stop();
    co_await sb::WaitSeconds{data->patrolPause};
    while (true) {
        Walk(-1.0f);
        // The position is tested once a frame, so the trap may pass the end by up to one step. The
        // ends are fixed, so this does not add up over the rounds.
        while (X() > leftPoint) {
            co_await sb::EndOfFrame{};
        }
        Stop();
        co_await sb::WaitSeconds{data->patrolPause};
        Walk(1.0f);
        while (X() < rightPoint) {
            co_await sb::EndOfFrame{};
        }
        Stop();
        co_await sb::WaitSeconds{data->patrolPause};
    }
}
