/*
 * A pacing biter whose patrol routine runs on underneath its attacks. Start sets the patrol going,
 * a bite changes only the state, the animation speed and the attack flag, and FinishAttack puts
 * the state back by hand. Sight of the hero is recorded but never changes the state.
 */
#include "game/enemies/AI_runner.h"

#include "game/data/DataManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "platform/render/Animator.h"
#include "platform/services/Log.h"

AI_runner::AI_runner() {
    state = State::attack;
    knobs.logs.stops = true;
    knobs.logs.patrol = true;
    knobs.logs.turns = true;
    knobs.borders = BorderTest::none;
    knobs.patrolBetweenBorders = true;
    // The patrol has to go on while the state is attack, as FinishAttack counts on it still
    // running.
    knobs.patrolIgnoresState = true;
    knobs.bossBarAtZero = false;
    RegisterAttackEvents();
    // The callback keeps this reference after the constructor ends, which holds because setting is
    // a static member and not a local.
    const Settings& s = DataManager::setting;
    RegisterCall("SoundDogHit", [this, &s] { PlaySound(s.clip_dogHit, 0.5f, 0.0f); });
}

void AI_runner::Start() {
    SetState(State::patrol);
}

bool AI_runner::CanSetState(State setState) const {
    // Only these three states exist for the runner, so requests to chase, search or walk home are
    // refused. Asking again for the current state is allowed.
    return state != State::death &&
           (setState == State::patrol || setState == State::attack || setState == State::death);
}

void AI_runner::EnterState(State setState) {
    switch (setState) {
        case State::patrol:
            StartRoutine("Patrol");
            break;
        case State::attack: {
            sb::Log::Write("ATTACK");
            attacking = true;
            SetAnimationSpeed(data->attackSpeed_melee);
            // The bite fires the body's attack, which stops it; the runner runs on.
            const float running = controller->moveDirection;
            controller->Attack(EnemyController::AttackType::melee);
            controller->moveDirection = running;
            break;
        }
        case State::death:
            DeathEntry();
            break;
        default:
            break;
    }
}

void AI_runner::SetDetectRange(bool detect) {
    isDetectRange = detect;
}

void AI_runner::FinishAttack() {
    sb::Log::Write("FINISH ATTACK");
    ClearAttack();
    // Back to pacing without a new routine: "Patrol" never stopped.
    state = State::patrol;
}

std::vector<std::string> AI_runner::RequiredData() const {
    return {"health",     "damage_melee", "attackSpeed_melee", "shakeCameraOnAttack",
            "soulReward", "pushBackTime", "pushBackSpeed",     "frontBlock",
            "backBlock",  "moveSpeed",    "patrolPause",       "turnAroundDelay"};
}
