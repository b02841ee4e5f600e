// The hero's life cycle and its state machine: admission, entry actions, the common end of
// animations, the smoke puff and turning.
#include "game/player/PlayerController.h"

#include <cmath>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerDataLoader.h"
#include "game/ui/UI_Manager.h"
#include "game/world/PoolManager.h"
#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

// Set in Awake and cleared in OnDestroy; outside that span it is null, so users check it first.
PlayerController* PlayerController::instance = nullptr;

namespace {

// Without an AudioManager in the scene the sound is dropped and the caller carries on.
void PlaySound(const std::string& clip, float volume, float randomize) {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(clip, volume, randomize);
    }
}

}  // namespace

// The loader replaces `data` only on success, so after a faulty file the record keeps the values
// it had. The faults are passed on as errors of this component's own fields.
void PlayerController::Read(sb::Fields& fields) {
    if (fields.Get("data", dataPath)) {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        if (!LoadPlayerData(sb::ContentPath(dataPath), data, errors, warnings)) {
            for (const std::string& e : errors) {
                fields.Error(e);
            }
        }
        for (const std::string& w : warnings) {
            fields.Warning(w);
        }
    }
    fields.GetRef("groundCheck", groundCheck);
    // Only names are stored here; Awake turns them into the layer mask, so Read has to come first.
    fields.Get("ground", groundLayers_);
    fields.GetRef("PS_blinkGroud", PS_blinkGroud);
    fields.GetRef("PS_blinkFly", PS_blinkFly);
    fields.GetRefs("splashAnim", splashObjects_);
    fields.GetRef("sparkAnim", sparkAnim);
}

// Only these six values count: two heroes that differ in, say, `attacking` or `superAttacking`
// alone feed the hasher the same input.
void PlayerController::HashState(sb::StateHasher& hasher) const {
    hasher.Add(static_cast<int>(state));
    hasher.Add(health);
    hasher.Add(jumpCount);
    hasher.Add(runDirection);
    hasher.Add(viewDirection);
    hasher.Add(grounded);
}

// The names the hero's clips call, registered at construction so the content checks see them.
PlayerController::PlayerController() {
    // The strings are what the clips refer to, so a renamed method must keep its old string or the
    // clips must change with it.
    RegisterCall("FinishJump", [this] { FinishJump(); });
    RegisterCall("StartFall", [this] { StartFall(); });
    RegisterCall("SetRun", [this] { SetRun(); });
    RegisterCall("FinishAnimation", [this] { FinishAnimation(); });
    RegisterCall("FinishAttack1", [this] { FinishAttack1(); });
    RegisterCall("FinishAttack2", [this] { FinishAttack2(); });
    RegisterCall("FinishAttack3", [this] { FinishAttack3(); });
    RegisterCall("FinishAttack2Air", [this] { FinishAttack2Air(); });
    RegisterCall("FinishCombo", [this] { FinishCombo(); });
    RegisterCall("DoAttackCor", [this] { DoAttackCor(); });
    RegisterCall("HitEnemy", [this] { HitEnemy(); });
    RegisterCall("ShotUltimateShuriken", [this] { ShotUltimateShuriken(); });
    RegisterCall("Splash1", [this] { Splash1(); });
    RegisterCall("Splash2", [this] { Splash2(); });
    RegisterCall("Splash3", [this] { Splash3(); });
    RegisterCall("SoundSplash1", [this] { SoundSplash1(); });
    RegisterCall("SoundSplash2", [this] { SoundSplash2(); });
    RegisterCall("SoundSplash3", [this] { SoundSplash3(); });
    RegisterCall("SoundBlink", [this] { SoundBlink(); });
    RegisterCall("SoundUlta", [this] { SoundUlta(); });
}

void PlayerController::Awake() {
    instance = this;
    rigidbod = gameObject()->GetComponent<sb::Rigidbody>();
    animator = gameObject()->GetComponent<sb::Animator>();
    sprite_ = gameObject()->GetComponent<sb::SpriteRenderer>();
    shotPoint = ChildAt(kShotPointChild);
    ground = world().physics().LayerMask(groundLayers_);
    // Bounded by both sizes: with two authored ids the third slot stays null, and a fourth id is
    // ignored.
    for (size_t i = 0; i < splashAnim.size() && i < splashObjects_.size(); ++i) {
        splashAnim[i] =
            splashObjects_[i] ? splashObjects_[i]->GetComponent<sb::Animator>() : nullptr;
    }

    RegisterRoutine("DoPunchCor", [this] { return DoPunchCor(); });
    RegisterRoutine("HurtFlashCor", [this] { return HurtFlashCor(); });
    // The shield, double-damage and frozen routines share this one field. A caller has to store
    // its duration right before starting its own routine, or it would run with the length of
    // another effect.
    RegisterRoutine("ShieldCor", [this] { return ShieldCor(nextEffectDuration_); });
    RegisterRoutine("DoubleDamageCor", [this] { return DoubleDamageCor(nextEffectDuration_); });
    RegisterRoutine("FrozenCor", [this] { return FrozenCor(nextEffectDuration_); });
    RegisterRoutine("DoBlinkCor", [this] { return DoBlinkCor(); });
    // The same name is also registered as a clip call in the constructor. There it runs the method
    // DoAttackCor, here it makes the routine DoAttackRoutine.
    RegisterRoutine("DoAttackCor", [this] { return DoAttackRoutine(); });
    RegisterRoutine("BlinkCooldown", [this] { return BlinkCooldown(); });
    RegisterRoutine("UltimateCooldown", [this] { return UltimateCooldown(); });
}

void PlayerController::OnDestroy() {
    // If another hero has already taken the pointer in its Awake, the old one must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void PlayerController::Start() {
    lastGround = gameObject()->Position();
    health = MaxHealth();
    if (UI_Manager::instance) {
        UI_Manager::instance->ResetHealthBar(health);
    }
    SetHurtboxLayer("Hurtbox");
}

// Gives null past the end: with 11 children, index 10 is found and index 11 is not. Negative
// indexes are not checked.
sb::GameObject* PlayerController::ChildAt(int index) const {
    return index < gameObject()->ChildCount() ? gameObject()->Child(index) : nullptr;
}

void PlayerController::SetHurtboxLayer(const char* layer) {
    if (sb::GameObject* hurtbox = ChildAt(kHurtboxChild)) {
        hurtbox->SetLayer(world().physics().LayerByName(layer));
    }
}

void PlayerController::Trigger(const char* name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

// A stop, a run, a fall or a jump asked for in a state whose clip had no use for it leaves its
// trigger set (a blink in the air ends by asking for a fall; a jump and a throw may come in one
// frame); an action clip would then be cut off by it at once, its end events would never come
// and the hero would stay in the action for good. An action starts with none of them pending.
void PlayerController::DropStaleMoveTriggers() {
    if (animator) {
        // The same four triggers that EnterState sets for idle, run, fly and jump. The reset has
        // to come before the action sets its own trigger.
        for (const char* move : {"idle", "run", "fly", "jump"}) {
            animator->ResetTrigger(move);
        }
    }
}

void PlayerController::SetAnimBool(const char* name, bool value) {
    if (animator) {
        animator->SetBool(name, value);
    }
}

bool PlayerController::AnimBool(const char* name) const {
    return animator && animator->GetBool(name);
}

// Any parent counts as a platform, so a hero placed under a plain grouping object would be treated
// as riding.
bool PlayerController::OnMovingPlatform() const {
    return gameObject()->Parent() != nullptr;
}

sb::Vec2 PlayerController::Velocity() const {
    return rigidbod ? rigidbod->Velocity() : sb::Vec2{};
}

void PlayerController::SetVelocity(sb::Vec2 v) {
    if (rigidbod) {
        rigidbod->SetVelocity(v);
    }
}

// The general refusals come first and the rule of the single target last. Nothing is changed here,
// so it can be asked without switching.
bool PlayerController::CanSwitchState(State target) const {
    if (state == State::death && !isRevive) {
        return false;
    }
    // A second jump re-enters the jump; any other repeat is refused.
    if (target == state && target != State::jump) {
        return false;
    }
    // Death is no exception here, so `superAttacking` has to be cleared before any switch, as
    // FinishAnimation does.
    if (superAttacking) {
        return false;
    }
    // No entry action clears `isFrozen`; until it is reset elsewhere, death is the only way out.
    if (isFrozen && target != State::death) {
        return false;
    }
    switch (target) {
        case State::idle:
            return grounded;
        case State::run:
            return grounded && !walled && !attacking;
        case State::jump:
            // In the air a count of 0 or 1 still admits a jump, while 2 refuses it until the hero
            // is grounded or the count is reset.
            return (grounded || jumpCount <= 1) && !attacking;
        case State::fly:
            // A jumping hero in the air therefore stays in jump when FinishAnimation asks for fly.
            return state != State::jump && !attacking;
        case State::slip:
            return !grounded && state != State::idle && state != State::run && !attacking;
        case State::blink:
            return state != State::slip && !attacking;
        case State::shuriken:
            return !walled && !attacking;
        // No condition on `attacking` here, so a combo can go from one step to the next while it
        // is set.
        case State::startAttack:
        case State::attack1:
        case State::attack2:
        case State::attack3:
        case State::death:
        case State::frozen:
            return true;
    }
    // Reached only by a value that names no state, since each case above returns.
    return false;
}

// A refused request changes nothing and reports nothing. For an admitted one from run to jump,
// `prewState` becomes run, the spark goes out, the jump's entry runs and `state` becomes jump
// last.
void PlayerController::SetState(State target) {
    if (!CanSwitchState(target)) {
        return;
    }
    prewState = state;
    if (sparkAnim) {
        sparkAnim->SetBool("spark", false);
    }
    // The entry runs while `state` still holds the state being left.
    EnterState(target);
    // Written after the entry, so it also overrides a state that a nested SetState has set
    // meanwhile.
    state = target;
}

void PlayerController::Landed() {
    PlaySound(DataManager::setting.clip_playerGrounded, 1.0f, 0.0f);
    PlaySmoke();
}

void PlayerController::EnterState(State target) {
    // Slip is not counted, so coming off a wall onto the ground makes no landing sound or puff.
    const bool fromAir = state == State::jump || state == State::fly;
    switch (target) {
        case State::idle:
            // Ends the permission to leave death that CanSwitchState grants while this flag is
            // set.
            isRevive = false;
            if (fromAir) {
                Landed();
            }
            Trigger("idle");
            break;
        case State::run:
            if (fromAir) {
                Landed();
            }
            Trigger("run");
            if (sparkAnim) {
                sparkAnim->SetBool("spark", true);
            }
            break;
        case State::jump:
            // Slip needs its own check because it resets the count to 0: a jump off a wall would
            // otherwise puff like one from the ground.
            if (jumpCount == 0 && state != State::jump && state != State::fly &&
                state != State::slip) {
                PlaySmoke();
            }
            attacking = false;
            JumpImpulse();
            Trigger("jump");
            break;
        case State::fly:
            Trigger("fly");
            break;
        case State::slip:
            // Touching a wall gives the air jumps back.
            jumpCount = 0;
            Trigger("slip");
            break;
        case State::blink:
            DropStaleMoveTriggers();
            Trigger(grounded ? "blink" : "blinkFly");
            StartRoutine("DoBlinkCor");
            break;
        case State::startAttack:
            DropStaleMoveTriggers();
            if (grounded) {
                Trigger("startAttack");
            } else {
                // Unlike the trigger used on the ground, this bool stays set until it is set to
                // false.
                SetAnimBool("startAttack_air", true);
            }
            break;
        case State::attack1:
            // `grounded` is read anew at each step, so a combo begun in the air goes on with the
            // ground clip after landing.
            SetAnimBool(grounded ? "attack1" : "attack1_air", true);
            break;
        case State::attack2:
            SetAnimBool(grounded ? "attack2" : "attack2_air", true);
            break;
        case State::attack3:
            SetAnimBool("attack3", true);
            break;
        case State::shuriken:
            // Input stays off and further switches stay refused until FinishAnimation undoes both
            // this and the next line.
            MainManager::isInput = false;
            superAttacking = true;
            DropStaleMoveTriggers();
            Trigger("superAttack");
            break;
        case State::death:
            PlaySound(DataManager::setting.clip_deathGG, 1.0f, 0.0f);
            attackCount = 0;
            // Has to be cleared before FinishAnimation, because run and fly are refused while it
            // is set. A hero struck down in attack1 with `runDirection` 1 passes through run, then
            // ends in death.
            attacking = false;
            // May itself switch to idle, run or fly first; the death still follows.
            FinishAnimation();
            Trigger("death");
            break;
        case State::frozen:
            isFrozen = true;
            Trigger("frozen");
            break;
    }
}

void PlayerController::FinishAnimation() {
    MainManager::isInput = true;
    // Must precede the SetState calls below, which would otherwise all be refused. On the ground a
    // `runDirection` of -1 or 1 then asks for run and 0 for idle.
    superAttacking = false;
    if (!grounded) {
        SetState(State::fly);
    } else {
        SetState(runDirection != 0 ? State::run : State::idle);
    }
}

void PlayerController::PlaySmoke() {
    // The hero's origin is at its feet, where the puff rises from.
    if (sb::GameObject* smoke =
            PoolManager::GetObject("SmokeEffect", gameObject()->Position(), 0.0f)) {
        if (sb::Animator* puff = smoke->GetComponentInChildren<sb::Animator>()) {
            puff->SetTrigger("smoke");
        }
    }
}

void PlayerController::FlipPlayer() {
    // The hero keeps its facing while frozen; a changed `viewDirection` shows at the first call
    // after that.
    if (isFrozen) {
        return;
    }
    const sb::Vec2 scale = gameObject()->LocalScale();
    // The absolute value makes repeated calls harmless: a width of -1.5 with direction 1 becomes
    // 1.5 and stays so. `viewDirection` must be 1 or -1, as 0 would flatten the hero to no width.
    gameObject()->SetLocalScale({std::abs(scale.x) * static_cast<float>(viewDirection), scale.y});
    // The blink trails point backwards.
    const float turn = viewDirection <= 0 ? 180.0f : 0.0f;
    // Either trail may be unset or lack the effect without keeping the other from turning.
    for (sb::GameObject* trail : {PS_blinkFly, PS_blinkGroud}) {
        if (sb::ParticleEffect* effect =
                trail ? trail->GetComponent<sb::ParticleEffect>() : nullptr) {
            effect->startRotationY = turn;
        }
    }
}
