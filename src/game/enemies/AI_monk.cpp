/*
 * A standing caster whose sensor calls, wounds, animation events and one timed routine all end in
 * SetState. EnterState first stops the brain's routines, then starts what the new state needs. A
 * wound leads to the teleport state, where the body plays its vanishing, and the Teleport event
 * later picks a landing place, moves the object and returns to attack. Death is final, because
 * CanSetState refuses everything after it.
 */
#include "game/enemies/AI_monk.h"

#include "game/data/DataManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/player/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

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

// The patrol distance is dropped because this brain stands still; CanStandAt compares the two
// limits directly with a world x.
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
            // A blow can land in the middle of a cast, so the flag is dropped here. The position
            // does not change yet: that waits for the Teleport event.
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
    // Sight is read after the wait, so a hero that left during the interval gets a patrol instead
    // of another cast.
    co_await sb::WaitSeconds{data->attackInterval};
    SetState(isDetectRange ? State::attack : State::patrol);
}

void AI_monk::OnWounded(bool /*byProjectile*/) {
    SetState(State::teleport);
}

void AI_monk::Teleport() {
    const float h = HeroX();
    const float e = X();
    // Both places are measured from the hero. With the monk at 10 and the hero at 12, far is 16
    // and near is 8.
    const float far = e < h ? h + kTeleportDistance : h - kTeleportDistance;
    const float near = e < h ? h - kTeleportDistance : h + kTeleportDistance;
    float x = e;
    if (CanStandAt(far)) {
        x = far;
    } else if (CanStandAt(near)) {
        x = near;
    }
    // The move comes before the turn, since the jump may have put the hero on the other side.
    gameObject()->SetPosition({x, gameObject()->Position().y});
    controller->FlipToPlayer();
    SetState(State::attack);
}

bool AI_monk::CanStandAt(float x) const {
    if (x > stopRight - kTeleportMargin || x < stopLeft + kTeleportMargin) {
        return false;
    }
    sb::Physics& physics = world().physics();
    const uint32_t ground = physics.LayerMask({"Ground"});
    const float feet = gameObject()->Position().y;
    sb::Vec2 size{0.8f, 1.6f};
    if (const sb::BoxCollider* body = gameObject()->GetComponent<sb::BoxCollider>()) {
        size = body->Size();
    }
    // Something to stand on just under the feet: not the floor of a pit below.
    sb::RaycastHit hit;
    if (!physics.Raycast({x, feet + kStepUp}, {x, feet - kGroundReach}, ground, hit)) {
        return false;
    }
    // Nothing solid where the body would be, from the shins to the head.
    const float radius = size.x / 2.0f;
    // With the fallback size the radius is 0.4 and the centres lie 0.6 and 1.2 above the feet, so
    // the circles cover heights 0.2 to 1.6 and leave out the ground it stands on.
    for (const float y : {feet + kStepUp + radius, feet + size.y - radius}) {
        if (physics.AnyInCircle({x, y}, radius, ground, false)) {
            return false;
        }
    }
    return true;
}
