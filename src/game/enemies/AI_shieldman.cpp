/*
 * A guard that charges on sight or when its shield is struck from the front. Sensor calls and
 * blocked blows ask for states; ExitState clears the attack flag and stops the brain's routines,
 * then EnterState starts the routine of the new state. The attack flag also steers what follows
 * when the hero is lost: a charge runs on briefly and ends in a search, while any other state
 * leads home.
 */
#include "game/enemies/AI_shieldman.h"

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

AI_shieldman::AI_shieldman() {
    state = State::returnToPatrol;
    knobs.logs.health = false;
    knobs.logs.stops = true;
    knobs.logs.patrol = true;
    knobs.logs.turns = true;
    knobs.logs.returns = true;
    knobs.borders = BorderTest::always;
    knobs.returnDelay = kReturnDelay;
    knobs.turnStops = true;
    knobs.bossBarAtZero = false;
    RegisterRoutine("StartRunAttack", [this] { return StartRunAttack(); });
    RegisterRoutine("FindPlayerAfterDelay", [this] { return FindPlayerAfterDelay(); });
    RegisterCall("EnableDeathShield", [this] { EnableDeathShield(); });
}

void AI_shieldman::Start() {
    SetState(State::patrol);
}

bool AI_shieldman::CanSetState(State setState) const {
    switch (setState) {
        case State::patrol:
        case State::attack:
        case State::death:
            break;
        case State::returnToPatrol:
        case State::tryFindPlayer:
            // A walk home or a search already under way is not restarted by a second request.
            // Patrol and attack may be entered again.
            if (state == setState) {
                return false;
            }
            break;
        default:
            return false;
    }
    return state != State::death;
}

void AI_shieldman::ExitState() {
    // Here state is still the one being left. If attack is entered again, the flag drops here and
    // EnterState raises it once more.
    if (state == State::attack) {
        attacking = false;
    }
    StopBrainRoutines();
}

void AI_shieldman::EnterState(State setState) {
    switch (setState) {
        case State::patrol:
            StartRoutine("Patrol");
            break;
        case State::attack:
            // Set before the charge delay, so a hero lost while the shieldman still stands counts
            // as lost during a charge.
            attacking = true;
            StartRoutine("StartRunAttack");
            break;
        case State::returnToPatrol:
            controller->Idle();
            StartRoutine("ReturnToStartPoint");
            break;
        case State::tryFindPlayer:
            StartRoutine("TurnAround");
            break;
        case State::death:
            DeathSteps();
            break;
        default:
            break;
    }
}

void AI_shieldman::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect) {
        SetState(State::attack);
    } else if (attacking) {
        // It runs on for kFindDelay, half a second, before it halts and turns to search, so a hero
        // that slips past is not answered at once.
        StartRoutine("FindPlayerAfterDelay");
    } else if (state != State::returnToPatrol) {
        SetState(State::returnToPatrol);
    }
}

void AI_shieldman::OnBlocked(bool fromBehind) {
    if (fromBehind) {
        // A blow from behind starts a search only if the hero is out of sight; with the hero in
        // view nothing changes.
        if (!isDetectRange) {
            SetState(State::tryFindPlayer);
        }
    } else if (!attacking) {
        SetState(State::attack);  // a blow on the shield provokes a charge
    }
}

void AI_shieldman::EnableDeathShield() {
    if (sb::GameObject* shield = gameObject()->Child(kDeathShieldChild)) {
        shield->SetActive(true);
    } else {
        sb::Log::Once("AI_shieldman.shield." + gameObject()->name,
                      "AI_shieldman on " + gameObject()->name + ": no death shield at child " +
                          std::to_string(kDeathShieldChild));
    }
}

void AI_shieldman::CheckParts(PartsReport& report) const {
    BrainBase::CheckParts(report);
    // Children count from zero, so child 5 needs at least six of them; a body with five is
    // reported.
    if (gameObject()->ChildCount() <= kDeathShieldChild) {
        report.Fault("no death shield at child " + std::to_string(kDeathShieldChild) + " (it has " +
                     std::to_string(gameObject()->ChildCount()) + " children)");
    }
}

sb::Routine AI_shieldman::StartRunAttack() {
    sb::Log::Write("START_RUNATTACK");
    co_await sb::WaitSeconds{kChargeDelay};
    // The charge holds this direction until the next change of state.
    if (X() > HeroX()) {
        controller->RunLeft();
    } else {
        controller->RunRight();
    }
}

sb::Routine AI_shieldman::FindPlayerAfterDelay() {
    sb::Log::Write("START_FindPlayerAfterDelay");
    co_await sb::WaitSeconds{kFindDelay};
    sb::Log::Write("FINISH_FindPlayerAfterDelay");
    // The run has to be halted here, because the search state starts only the turn and gives the
    // body no order to stop.
    controller->Idle();
    SetState(State::tryFindPlayer);
}

std::vector<std::string> AI_shieldman::RequiredData() const {
    return {"health",    "soulReward",    "frontBlock",  "backBlock",      "bloodColor",
            "moveSpeed", "runMultiplier", "patrolPause", "turnAroundDelay"};
}
