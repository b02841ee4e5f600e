#include "game/enemies/AI_monk.h"

#include "game/data/DataManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/player/PlayerController.h"
#include "platform/scene/GameObject.h"

AI_monk::AI_monk() {
    state = State::patrol;
    knobs.logs.health = false;
    knobs.logs.stops = true;
    knobs.borders = BorderTest::none;
    RegisterCall("FinishAttack", [this] { FinishAttack(); });
    RegisterCall("Teleport", [this] { Teleport(); });
    RegisterCall("SoundCast",
                 [this] { PlaySound(DataManager::setting.clip_boss6_fire, 1.0f, 0.0f); });
    RegisterStandingRoutines();
    RegisterRoutine("AttackAfterDelay", [this] { return AttackAfterDelay(); });
}

void AI_monk::Start() {
    SetState(State::patrol);
}

void AI_monk::SetPatrolLimits(float /*patrolDistance*/, float right, float left) {
    stopRight = right;
    stopLeft = left;
}

void AI_monk::EnterState(State setState) {
    StopBrainRoutines();
    switch (setState) {
        case State::patrol:
            StartRoutine("Patrol");
            break;
        case State::attack:
            BeginShot();
            break;
        case State::teleport:
            attacking = false;
            controller->DoTeleport();
            break;
        case State::death:
            DeathSteps();
            break;
        default:
            break;
    }
}

void AI_monk::SetDetectRange(bool detect) {
    isDetectRange = detect;
    SetState(detect ? State::attack : State::patrol);
}

void AI_monk::SetAttackRange(PlayerController* playerController) {
    // No close attack: only a hero leaving unseen sends it looking round.
    playerToHit = playerController;
    if (!playerController && !isDetectRange) {
        StartTryToFindTarget();
    }
}

sb::Routine AI_monk::AttackAfterDelay() {
    co_await sb::WaitSeconds{data->attackInterval};
    SetState(isDetectRange ? State::attack : State::patrol);
}

void AI_monk::OnWounded(bool /*byProjectile*/) {
    SetState(State::teleport);
}

void AI_monk::Teleport() {
    const float h = HeroX();
    const float e = X();
    float x = 0.0f;
    if (e < h) {
        x = h + kTeleportDistance > stopRight - kTeleportMargin ? h - kTeleportDistance
                                                                : h + kTeleportDistance;
    } else {
        x = h - kTeleportDistance < stopLeft + kTeleportMargin ? h + kTeleportDistance
                                                               : h - kTeleportDistance;
    }
    gameObject()->SetPosition({x, gameObject()->Position().y});
    controller->FlipToPlayer();
    SetState(State::attack);
}
