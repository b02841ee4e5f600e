/*
 * An archer that picks between a shot, a close strike and standing watch from two facts its
 * sensors keep up to date: isDetectRange for sight and playerToHit for reach. The sensor calls and
 * the delayed routine ask for states, CanSetState filters them, and EnterState starts the matching
 * attack or patrol. The close strike takes precedence over the shot wherever both are possible.
 */
#include "game/enemies/AI_range.h"

#include "game/data/DataManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

AI_range::AI_range() {
    state = State::patrol;
    knobs.logs.health = false;
    knobs.borders = BorderTest::none;
    RegisterAttackEvents();
    RegisterStandingRoutines();
    RegisterRoutine("AttackAfterDelay", [this] { return AttackAfterDelay(); });
    RegisterCall("PlayBowShot", [this] { PlaySound(DataManager::setting.clip_bow, 1.0f, 0.0f); });
}

void AI_range::Read(sb::Fields& fields) {
    ShooterBrain::Read(fields);
    fields.Get("isSkeleton", isSkeleton);
}

void AI_range::Start() {
    SetState(State::patrol);
}

bool AI_range::CanSetState(State setState) const {
    if (state == State::death) {
        return false;
    }
    // Losing the hero in the middle of an attack must not cut it short, so patrol is refused until
    // attacking is cleared. Other attacks are still let through.
    return !(setState == State::patrol && attacking);
}

void AI_range::ExitState() {
    // Only the patrol ends here; a delay or a search already under way outlives the change of
    // state.
    StopRoutine("Patrol");
}

void AI_range::EnterState(State setState) {
    switch (setState) {
        case State::patrol:
            StartRoutine("Patrol");
            break;
        case State::attack_range:
            BeginShot();
            break;
        case State::attack_melee:
            if (animator) {
                animator->speed = data->attackSpeed_melee;
            }
            attacking = true;
            controller->Attack(EnemyController::AttackType::melee);
            break;
        case State::death:
            // Routines still running meet the closed guard when they ask for a state.
            if (isSkeleton) {
                PlaySound(DataManager::setting.clip_deathSkeleton, 1.0f, 0.0f);
            }
            DeathSteps();
            break;
        default:
            break;
    }
}

void AI_range::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect) {
        // A hero that came into the close strike's reach at the same moment gets the strike,
        // whichever of the two boxes told first.
        if (!playerToHit) {
            SetState(State::attack_range);
        }
        return;
    }
    if (FacesAwayFromHero()) {
        // Started before patrol is asked for, and not undone by that request, because ExitState
        // stops nothing but "Patrol".
        StartRoutine("TryToFindTarget");
    }
    SetState(State::patrol);
}

void AI_range::SetAttackRange(PlayerController* playerController) {
    playerToHit = playerController;
    if (playerController) {
        SetState(State::attack_melee);
    } else if (!isDetectRange) {
        StartTryToFindTarget();
    }
}

void AI_range::HitPlayer() {
    // The target is read at the moment of the blow, so a hero that left the reach during the
    // swing, which clears playerToHit, is missed.
    if (PlayerController* hero = playerToHit.Get()) {
        hero->ChangeHealth(data->damage_melee);
        // The push's direction is the archer's x scale, its size included.
        hero->GetPunch(data->pushBackSpeed, data->pushBackTime, gameObject()->LocalScale().x);
    }
}

sb::Routine AI_range::AttackAfterDelay() {
    co_await sb::WaitSeconds{data->attackInterval};
    // The choice is made after the wait, from what the sensors say by then: reach first, then
    // sight, then patrol. The last is refused if an attack is still marked as running.
    if (playerToHit) {
        SetState(State::attack_melee);
    } else if (isDetectRange) {
        SetState(State::attack_range);
    } else {
        SetState(State::patrol);
    }
}
