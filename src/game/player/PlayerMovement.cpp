// The hero's per-frame physics step, the run and jump controls and the movement clips' events.
#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/player/PlayerController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void PlayerController::Update() {
    if (state == State::death || state == State::frozen) {
        SetVelocity({0.0f, Velocity().y});
        return;
    }
    const sb::Vec2 probe = groundCheck ? groundCheck->Position() : gameObject()->Position();
    grounded = world().physics().AnyInCircle(probe, kGroundProbeRadius, ground);
    // A moving platform would have gone on without the hero.
    if (grounded && !OnMovingPlatform()) {
        lastGround = gameObject()->Position();
    }

    if (!isPunching) {
        SetVelocity({data.speed * static_cast<float>(runDirection), Velocity().y});
    }
    if (grounded && !prewGrounded) {
        jumpCount = 0;
        if (!attacking) {
            SetState(runDirection != 0 ? State::run : State::idle);
        }
    }
    // A jump keeps its state in the air: fly is refused from jump.
    if (!grounded && prewGrounded && state != State::blink) {
        SetState(State::fly);
    }
    prewGrounded = grounded;

    sb::Vec2 v = Velocity();
    if (state == State::slip && v.y < -kSlipSpeed) {
        SetVelocity({v.x, -kSlipSpeed});
    }
    if (grounded && (attacking || superAttacking) && !attackPunching) {
        SetVelocity({0.0f, 0.0f});
    }
    v = Velocity();
    if (v.y < -data.maxFallSpeed) {
        SetVelocity({v.x, -data.maxFallSpeed});
    }
}

void PlayerController::RunRight() {
    if (rightPressed) {
        return;
    }
    rightPressed = true;
    RunRightSteps();
}

void PlayerController::RunLeft() {
    if (leftPressed) {
        return;
    }
    leftPressed = true;
    RunLeftSteps();
}

// The run request stands even when refused: in the air the hero steers.
void PlayerController::RunRightSteps() {
    runRight = true;
    runLeft = false;
    SetState(State::run);
    runDirection = 1;
    viewDirection = 1;
    FlipPlayer();
}

void PlayerController::RunLeftSteps() {
    runRight = false;
    runLeft = true;
    SetState(State::run);
    runDirection = -1;
    viewDirection = -1;
    FlipPlayer();
}

void PlayerController::StopRunRight() {
    if (!rightPressed) {
        return;
    }
    rightPressed = false;
    runRight = false;
    runDirection = 0;
    // The other hand may still hold its direction: the hero runs that way.
    if (leftPressed) {
        RunLeftSteps();
    }
    RunReleased();
}

void PlayerController::StopRunLeft() {
    if (!leftPressed) {
        return;
    }
    leftPressed = false;
    runLeft = false;
    runDirection = 0;
    if (rightPressed) {
        RunRightSteps();
    }
    RunReleased();
}

void PlayerController::RunReleased() {
    if (attacking) {
        return;
    }
    if (grounded && runDirection == 0) {
        SetState(State::idle);
    } else if (!grounded && state != State::slip) {
        SetState(State::fly);
    }
}

void PlayerController::Jump() {
    SetState(State::jump);
}

void PlayerController::JumpImpulse() {
    if (rigidbod) {
        rigidbod->SetKinematic(false);
        rigidbod->SetVelocity({0.0f, 0.0f});
        // A force for one physics step: a velocity change of jumpForce × step ÷ mass.
        rigidbod->AddForce({0.0f, data.jumpForce});
    }
    jumpCount += 1;
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_playerJump, 0.17f, 0.1f);
    }
}

void PlayerController::FinishJump() {
    jumpCount = 0;
    if (!attacking) {
        SetState(runDirection != 0 ? State::run : State::idle);
    }
}

void PlayerController::StartFall() {
    if (state != State::blink) {
        SetState(State::fly);
    }
}

void PlayerController::SetRun() {
    Trigger("run");
}
