/*
 * Runs a flying enemy as a cycle of named routines: Hover on patrol, DiveInCor towards the hero,
 * DiveOutCor back to cruising height, then another swoop or FlyHome. The detect and attack
 * callbacks start swoops and strikes, and FinishAttack turns either a strike or a missed swoop
 * into a climb. The `diving` flag ties these together, since it blocks the patrol states and a
 * second swoop while one is in progress.
 */
#include "game/enemies/AI_fly.h"

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/player/PlayerController.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

AI_fly::AI_fly() {
    state = State::returnToPatrol;
    knobs.logs.health = false;
    knobs.logs.stops = true;
    knobs.borders = BorderTest::none;
    knobs.bossBarAtZero = false;
    RegisterAttackEvents();
    RegisterRoutine("Patrol", [this] { return Hover(); });
    RegisterRoutine("ReturnToStartPoint", [this] { return FlyHome(); });
    RegisterRoutine("DiveInCor", [this] { return DiveInCor(); });
    RegisterRoutine("DiveOutCor", [this] { return DiveOutCor(); });
}

void AI_fly::HashState(sb::StateHasher& hasher) const {
    BrainBase::HashState(hasher);
    hasher.Add(diving);
}

// The starting position serves twice: its x is where FlyHome ends and its y is the height
// DiveOutCor climbs to.
void AI_fly::Awake() {
    BrainBase::Awake();
    startPos = gameObject()->Position();
}

void AI_fly::Start() {
    SetState(State::patrol);
}

// Death is final. While `diving` is set both home states are refused, so a routine must clear the
// flag before it asks for one.
bool AI_fly::CanSetState(State setState) const {
    if (state == State::death) {
        return false;
    }
    const bool home = setState == State::patrol || setState == State::returnToPatrol;
    return !(home && diving);
}

void AI_fly::EnterState(State setState) {
    switch (setState) {
        case State::patrol:
            StopBrainRoutines();
            StartRoutine("Patrol");
            break;
        case State::returnToPatrol:
            StopBrainRoutines();
            controller->Idle();
            // Reached after each climb too, so a hero still in the detect box is swooped at again,
            // unless the fly is outside its borders.
            StartRoutine(isDetectRange && !OutOfBorders() ? "DiveInCor" : "ReturnToStartPoint");
            break;
        case State::death:
            StopBrainRoutines();
            DeathSteps();
            break;
        default:
            break;
    }
}

// Losing sight of the hero during a swoop or climb only records the flag; EnterState reads it when
// the climb ends.
void AI_fly::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect && !diving) {
        StopAllRoutines();
        StartRoutine("DiveInCor");
    } else if (!attacking && !diving) {
        SetState(State::returnToPatrol);
    }
}

void AI_fly::SetAttackRange(PlayerController* playerController) {
    playerToHit = playerController;
    if (playerController) {
        if (animator) {
            animator->speed = data->attackSpeed_melee;
        }
        controller->Attack(EnemyController::AttackType::melee);
    }
}

// Ends both a strike and a swoop without one. It restores the animator speed that SetAttackRange
// changed and stops the running routines, so that the climb alone moves the body.
void AI_fly::FinishAttack() {
    if (animator) {
        animator->speed = 1.0f;
    }
    StopAllRoutines();
    controller->Idle();
    diving = false;
    StartRoutine("DiveOutCor");
}

void AI_fly::Fly(float direction) {
    controller->moveDirection = direction;
    // Zero stops the movement but keeps the last view direction, so the fly does not turn while it
    // pauses.
    if (direction != 0.0f) {
        controller->viewDirection = direction;
        controller->Flip();
    }
}

float AI_fly::SwoopSpeed() const {
    return kFlightFactor * data->moveSpeed;
}

// Never finishes by itself and has to be stopped. Each leg ends on the first frame at or past its
// point, so no exact match of x is needed.
sb::Routine AI_fly::Hover() {
    Fly(0.0f);
    co_await sb::WaitSeconds{data->patrolPause};
    while (true) {
        Fly(-1.0f);
        while (X() > leftPoint) {
            co_await sb::EndOfFrame{};
        }
        Fly(0.0f);
        co_await sb::WaitSeconds{data->patrolPause};
        Fly(1.0f);
        while (X() < rightPoint) {
            co_await sb::EndOfFrame{};
        }
        Fly(0.0f);
        co_await sb::WaitSeconds{data->patrolPause};
    }
}

sb::Routine AI_fly::FlyHome() {
    co_await sb::WaitSeconds{1.0f};
    if (X() > startPos.x) {
        Fly(-1.0f);
        while (X() > startPos.x) {
            co_await sb::EndOfFrame{};
        }
    } else if (X() < startPos.x) {
        Fly(1.0f);
        while (X() < startPos.x) {
            co_await sb::EndOfFrame{};
        }
    }
    // The direction is still set here; Hover, started by the patrol state, clears it with its
    // first step.
    SetState(State::patrol);
}

sb::Routine AI_fly::DiveInCor() {
    // Set before the delay, so the home states are already refused while the fly waits to swoop.
    diving = true;
    co_await sb::WaitSeconds{kSwoopDelay};
    for (const char* name : {"Patrol", "ReturnToStartPoint", "TurnAround", "DiveOutCor"}) {
        StopRoutine(name);
    }
    // Taken after the delay, so the distance for giving up counts from where the swoop really
    // begins.
    swoopStartX_ = X();
    attacking = true;
    controller->Dive();
    sb::GameObject* self = gameObject();
    while (true) {
        const sb::GameObject* hero = player.Get();
        const sb::Vec2 target = hero ? hero->Position() : self->Position();
        const float step = SwoopSpeed() * world().clock.DeltaTime();
        // The bottom of the swoop, 1 m above the hero, is reached when this frame's move would
        // carry the fly onto it or past it (never by an exact float match). A strike under way
        // ends the swoop by its own FinishAttack; without one the fly climbs back, else it would
        // hang there for good.
        const sb::Vec2 bottom = target + sb::Vec2{0.0f, kSwoopBottom};
        if (hero && sb::Distance(self->Position(), bottom) <= step) {
            self->SetPosition(bottom);
            if (!playerToHit) {
                diving = false;
                FinishAttack();
            }
            co_return;
        }
        self->SetPosition(sb::MoveTowards(self->Position(), target, step));
        co_await sb::EndOfFrame{};
        const float x = X();
        const float heroX = HeroX();
        // Gives up only while still short of the hero. From a start at x 10 with the hero at 17,
        // the swoop is dropped at 15; once the fly has passed the hero, neither test holds and it
        // turns back towards it.
        const bool missed = (x < heroX && x >= swoopStartX_ + kAbandonDistance) ||
                            (x > heroX && x <= swoopStartX_ - kAbandonDistance);
        if (missed) {
            diving = false;
            FinishAttack();
            co_return;
        }
    }
}

sb::Routine AI_fly::DiveOutCor() {
    // FinishAttack has just cleared the flag; setting it again guards the climb as well.
    diving = true;
    for (const char* name : {"Patrol", "ReturnToStartPoint", "TurnAround", "DiveInCor"}) {
        StopRoutine(name);
    }
    sb::GameObject* self = gameObject();
    // Near a border it climbs backwards, away from the border.
    const float ahead = kClimbAhead * self->LocalScale().x * (OutOfBorders() ? -1.0f : 1.0f);
    // Fixed once for the whole climb. At x 12 with an x scale of -1 the target is x 8, or x 16
    // when outside the borders.
    const sb::Vec2 target{X() + ahead, startPos.y};
    // The exact comparison relies on MoveTowards landing on the target itself in the last step.
    while (self->Position() != target) {
        self->SetPosition(
            sb::MoveTowards(self->Position(), target, SwoopSpeed() * world().clock.DeltaTime()));
        co_await sb::EndOfFrame{};
    }
    attacking = false;
    controller->FlipToPlayer();
    diving = false;
    SetState(State::returnToPatrol);
}
