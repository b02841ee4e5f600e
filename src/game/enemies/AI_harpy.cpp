/*
 * Drives a flying shooter that alternates between patrolling and firing. SetAttackRange switches
 * to the attack state when the hero enters the hit box and sends the harpy home when it leaves.
 * Entering attack stops the body and begins a shot, and FinishAttack then decides whether another
 * follows.
 */
#include "game/enemies/AI_harpy.h"

#include "game/data/DataManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/player/PlayerController.h"

AI_harpy::AI_harpy() {
    state = State::returnToPatrol;
    knobs.borders = BorderTest::none;
    knobs.bossBarAtZero = false;
    knobs.patrolBetweenBorders = true;
    knobs.patrolIgnoresState = true;
    knobs.returnDelay = 0.5f;
    RegisterCall("FinishAttack", [this] { FinishAttack(); });
    RegisterCall("SoundCast",
                 [this] { PlaySound(DataManager::setting.clip_harpyAttack, 1.0f, 0.0f); });
}

void AI_harpy::Start() {
    SetState(State::patrol);
}

void AI_harpy::SetPatrolLimits(float /*patrolDistance*/, float right, float left) {
    stopRight = right;
    stopLeft = left;
}

void AI_harpy::EnterState(State setState) {
    switch (setState) {
        case State::attack:
            controller->Idle();
            BeginShot();
            break;
        case State::death:
            DeathEntry();
            break;
        default:
            // patrol and returnToPatrol as the shared pattern has them
            BrainBase::EnterState(setState);
            break;
    }
}

void AI_harpy::SetAttackRange(PlayerController* playerController) {
    playerToHit = playerController;
    SetState(playerController ? State::attack : State::returnToPatrol);
}

void AI_harpy::FinishAttack() {
    if (!EndAttack()) {
        return;  // the level is lost: on its way home
    }
    // SetAttackRange keeps `playerToHit` current, so a hero who left during the shot is null here
    // and the harpy goes home instead of firing again.
    if (playerToHit) {
        StartRoutine("AttackAfterDelay");
        return;
    }
    SetState(State::returnToPatrol);
}
