/*
 * Ties the "Shot" animation event to the shared projectile code and gives standing shooters their
 * patrol, look round and attack cycle. BeginShot only starts the animation; the projectile leaves
 * when the event calls Shot, and FinishAttack then goes back to patrol or starts the wait for the
 * next attack.
 */
#include "game/enemies/ShooterBrain.h"

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/enemies/EnemyShot.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace {

// Seconds a standing shooter waits before it turns to look for a hero that slipped away.
constexpr float kLookRoundDelay = 0.4f;

}  // namespace

ShooterBrain::ShooterBrain() {
    RegisterCall("Shot", [this] { Shot(); });
}

void ShooterBrain::Read(sb::Fields& fields) {
    BrainBase::Read(fields);
    const bool named = fields.GetRef("shotPoint", shotPoint);
    // The first reading is the component's own definition; later ones are overrides.
    if (!read_ && !named) {
        fields.Error("no shotPoint: the enemy has nowhere to shoot from");
    }
    read_ = true;
}

void ShooterBrain::Shot() {
    if (data && controller) {
        FireEnemyShot(*this, shotPoint);
    }
}

void ShooterBrain::BeginShot() {
    attacking = true;
    if (animator) {
        animator->speed = data->attackSpeed_range;
    }
    controller->Attack(EnemyController::AttackType::range);
}

void ShooterBrain::FinishAttack() {
    ClearAttack();
    if (LevelLost()) {
        SetState(State::patrol);
        return;
    }
    // Stopped first so that a wait already running does not remain beside the new one.
    StopRoutine("AttackAfterDelay");
    StartRoutine("AttackAfterDelay");
}

void ShooterBrain::RegisterStandingRoutines() {
    RegisterRoutine("Patrol", [this] { return StandAndLook(); });
    RegisterRoutine("TryToFindTarget", [this] { return TryToFindTarget(); });
}

// A positive scale faces right. With the hero at 5, the enemy at 2 and scale -1, the result is
// true. An equal x counts as the hero being on the left.
bool ShooterBrain::FacesAwayFromHero() const {
    const float scale = gameObject()->LocalScale().x;
    const bool heroRight = HeroX() > X();
    return (heroRight && scale <= 0.0f) || (!heroRight && scale > 0.0f);
}

void ShooterBrain::StartTryToFindTarget() {
    StartRoutine(TryToFindTarget());
}

sb::Routine ShooterBrain::StandAndLook() {
    while (true) {
        co_await sb::WaitSeconds{data->patrolPause};
        controller->DoFlip();
    }
}

sb::Routine ShooterBrain::TryToFindTarget() {
    co_await sb::WaitSeconds{kLookRoundDelay};
    StartTurnAround();
}
