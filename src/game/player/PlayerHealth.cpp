// The hero's health, knockback, the three timed status effects, both deaths, reset and revive.
#include <algorithm>
#include <cmath>

#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
#include "game/world/PoolManager.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace {

// A hit shows on the hero itself: its sprite flushes red for a moment.
constexpr sb::Color kHurtTint{1.0f, 0.3f, 0.3f, 1.0f};
// White is the neutral tint: the sprite shows in its own colours again.
constexpr sb::Color kNoTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kHurtFlashTime = 0.2f;

}  // namespace

// Looks up the health limit by upgrade level. The level is held to 0 to 5, so value_hp must have
// at least six entries; a saved level of 7 reads entry 5.
float PlayerController::MaxHealth() {
    const int level = std::clamp(DataManager::data.lvl_hp, 0, 5);
    return DataManager::setting.value_hp[static_cast<size_t>(level)];
}

// Adds a signed amount: negative hurts, positive heals. Death refuses both, while a blink or a
// shield refuses only damage. With health 30, a change of -40 gives -10, which is set to 0 and
// leads to Death; reaching exactly 0 is also fatal.
void PlayerController::ChangeHealth(float hp, ProjectileController* /*projectile*/) {
    if (state == State::death || (state == State::blink && hp < 0.0f)) {
        sb::Log::Write("blink && damage || death");
        return;
    }
    if (hp < 0.0f && isShield) {
        sb::Log::Write("shield && damage");
        return;
    }
    health += hp;
    // Only healing needs the upper limit. A change of 0 on a living hero falls to the next branch
    // and shows blood, but no red flash.
    if (hp > 0.0f) {
        health = std::min(health, MaxHealth());
    } else if (health > 0.0f) {
        PlayBlood();
        if (hp < 0.0f) {
            // The running flash is stopped first, so that its end cannot clear the tint of the
            // newer hit early.
            StopRoutine("HurtFlashCor");
            StartRoutine("HurtFlashCor");
        }
    } else {
        health = 0.0f;
        Death();
    }
    // This comes after Death as well, so the bar shows the final 0.
    if (UI_Manager::instance) {
        UI_Manager::instance->UpdateHealthBar(health, MaxHealth());
    }
}

// The effect's particles sit at the body's height in its template, as for the enemies.
void PlayerController::PlayBlood() {
    const sb::Vec2 at = gameObject()->Position();
    sb::GameObject* blood = PoolManager::GetObject("BloodEffect", at, 0.0f);
    if (!blood) {
        return;
    }
    // Turned half about the vertical axis when the hero faces left: a mirror in the plane.
    const float facing = gameObject()->LocalScale().x > 0.0f ? 1.0f : -1.0f;
    // The absolute value drops any mirroring the object already has, so the sign depends on the
    // hero's facing alone.
    blood->SetLocalScale({std::abs(blood->LocalScale().x) * facing, blood->LocalScale().y});
    // The particles are expected on the first child; without a child or an effect there, nothing
    // plays. The colour is set before Play so that the new particles start with it.
    sb::GameObject* child = blood->ChildCount() > 0 ? blood->Child(0) : nullptr;
    if (sb::ParticleEffect* effect = child ? child->GetComponent<sb::ParticleEffect>() : nullptr) {
        effect->startColor = data.bloodColor;
        effect->Play();
    }
}

void PlayerController::ShowHurt(bool hurt) {
    if (sprite_) {
        sprite_->color = hurt ? kHurtTint : kNoTint;
    }
}

sb::Routine PlayerController::HurtFlashCor() {
    ShowHurt(true);
    co_await sb::WaitSeconds{kHurtFlashTime};
    ShowHurt(false);
}

// Starts a knockback unless the hero is blinking or dead. The routine takes no arguments and reads
// these three fields on every pass, so they must be set before it starts.
void PlayerController::GetPunch(float speed, float duration, float direction) {
    if (state == State::blink || state == State::death) {
        return;
    }
    punchSpeed = speed;
    punchDuration = duration;
    punchDirection = direction;
    StartRoutine("DoPunchCor");
}

// Drives the horizontal speed once per frame. While isPunching is set, Update leaves the run speed
// alone and does not overwrite the push. Time is added before the velocity is set, so a duration
// of 0.1 with frames of 0.04 makes three passes, at 0.04, 0.08 and 0.12.
sb::Routine PlayerController::DoPunchCor() {
    isPunching = true;
    float elapsed = 0.0f;
    while (elapsed <= punchDuration) {
        elapsed += world().clock.DeltaTime();
        sb::Vec2 v{punchSpeed * punchDirection, Velocity().y};
        // The factor scales both components, so on a moving platform the vertical speed changes
        // too.
        if (OnMovingPlatform()) {
            v = v * kPlatformFactor;
        }
        SetVelocity(v);
        co_await sb::EndOfFrame{};
    }
    // The hero stops dead on both axes, and only then does Update get control of the run speed
    // back.
    SetVelocity({0.0f, 0.0f});
    isPunching = false;
}

// The routine is started by name, so its duration goes through nextEffectDuration_. Shield,
// DoubleDamage and Frozen share that field, so it must be written right before each start.
void PlayerController::Shield(float duration) {
    nextEffectDuration_ = duration;
    StartRoutine("ShieldCor");
}

void PlayerController::DoubleDamage(float duration) {
    nextEffectDuration_ = duration;
    StartRoutine("DoubleDamageCor");
}

void PlayerController::Frozen(float time) {
    nextEffectDuration_ = time;
    StartRoutine("FrozenCor");
}

// The icon blinks for the last 2.4 seconds: three times 0.3 s off and 0.5 s on.
sb::Routine PlayerController::ShieldCor(float duration) {
    isShield = true;
    ShowShield(true);
    // The three blinks take 3 × 0.8 = 2.4 seconds, so a shield of 10 seconds waits 7.6 here. The
    // total matches the duration only from 2.4 seconds upwards. The visual on the hero stays on
    // throughout, and damage is refused until the last line.
    co_await sb::WaitSeconds{duration - 2.4f};
    for (int i = 0; i < 3; ++i) {
        if (UI_Manager::instance) {
            UI_Manager::instance->ShowShieldIcon(false);
        }
        co_await sb::WaitSeconds{0.3f};
        if (UI_Manager::instance) {
            UI_Manager::instance->ShowShieldIcon(true);
        }
        co_await sb::WaitSeconds{0.5f};
    }
    ShowShield(false);
    isShield = false;
}

sb::Routine PlayerController::DoubleDamageCor(float duration) {
    isDoubleDamage = true;
    Show_DD(true);
    // Same timing as the shield: the bonus stays active while its icon blinks and ends with the
    // third blink.
    co_await sb::WaitSeconds{duration - 2.4f};
    for (int i = 0; i < 3; ++i) {
        if (UI_Manager::instance) {
            UI_Manager::instance->ShowDoubleDamageIcon(false);
        }
        co_await sb::WaitSeconds{0.3f};
        if (UI_Manager::instance) {
            UI_Manager::instance->ShowDoubleDamageIcon(true);
        }
        co_await sb::WaitSeconds{0.5f};
    }
    Show_DD(false);
    isDoubleDamage = false;
}

// Holds the hero still for the given time. Update returns early in the frozen state and keeps the
// horizontal speed at zero. If a death stops this routine during the wait, input stays off until
// Revive turns it on.
sb::Routine PlayerController::FrozenCor(float time) {
    SetState(State::frozen);
    MainManager::isInput = false;
    runDirection = 0;
    co_await sb::WaitSeconds{time};
    isFrozen = false;
    MainManager::isInput = true;
    SetState(runDirection != 0 ? State::run : State::idle);
    // A freeze can cut an attack or a knockback short. Left set, the attack flags would pin a
    // grounded hero in Update, and isPunching would block the run speed.
    attacking = false;
    attackPunching = false;
    superAttacking = false;
    isPunching = false;
}

void PlayerController::ShowShield(bool show) {
    if (sb::GameObject* visual = ChildAt(kShieldChild)) {
        visual->SetActive(show);
    }
    if (UI_Manager::instance) {
        UI_Manager::instance->ShowShieldIcon(show);
    }
}

void PlayerController::Show_DD(bool show) {
    if (sb::GameObject* visual = ChildAt(kDoubleDamageChild)) {
        visual->SetActive(show);
    }
    if (UI_Manager::instance) {
        UI_Manager::instance->ShowDoubleDamageIcon(show);
    }
}

// Routines are stopped before the reset, so no effect or knockback can go on to change the cleared
// fields. The death state comes last and makes ChangeHealth and GetPunch refuse further calls.
void PlayerController::Death() {
    fellToDeath = false;
    StopAllRoutines();
    ResetPlayer();
    SetState(State::death);
    // Enemy sensors look for the hurtbox layer; a dead hero is no longer found.
    SetHurtboxLayer("Ground");
    if (MainManager::instance) {
        MainManager::instance->Death(3.0f);
    }
}

// Shares the stop and reset with Death, but passes a shorter time and leaves the state and the
// hurtbox layer as they are. fellToDeath stays set until Revive or Death clears it.
void PlayerController::FallDeath() {
    fellToDeath = true;
    StopAllRoutines();
    ResetPlayer();
    if (MainManager::instance) {
        MainManager::instance->Death(1.0f);
    }
}

// Clears controls, effects, attacks and contacts for both deaths and for Revive. Health, state,
// position and speed are not touched; Revive restores those itself.
void PlayerController::ResetPlayer() {
    runRight = false;
    runLeft = false;
    rightPressed = false;
    leftPressed = false;
    if (sb::GameObject* visual = ChildAt(kShieldChild)) {
        visual->SetActive(false);
    }
    if (sb::GameObject* visual = ChildAt(kDoubleDamageChild)) {
        visual->SetActive(false);
    }
    viewDirection = 1;
    canBlink = true;
    canUltimate = true;
    if (UI_Manager::instance) {
        UI_Manager::instance->ResetBlink();
        UI_Manager::instance->ResetUltimate();
    }
    isPunching = false;
    attackPunching = false;
    isShield = false;
    isDoubleDamage = false;
    ShowShield(false);
    Show_DD(false);
    isFrozen = false;
    attacking = false;
    // With both ground flags true, the next Update sees neither a landing nor a take-off if the
    // probe finds ground; if it finds none, the hero goes over to fly.
    grounded = true;
    walled = false;
    superAttacking = false;
    prewGrounded = true;
    attackCount = 0;
    jumpCount = 0;
    runDirection = 0;
    // The lists hold what the attack's reach overlapped before the reset; emptied, they carry no
    // old targets into the next life.
    hitEnemy.clear();
    hitTrapSwitch.clear();
    hitArmSwitch.clear();
    hitCrypt.clear();
    hitCrystal.clear();
    // A death stops the blink before it lets go of the body; left held, the revived hero
    // could neither fall nor jump.
    EndBlinkHold();
    // A death may cut a hurt flash short.
    ShowHurt(false);
}

// Brings the hero back at the given position with full health. The reset comes first, since it
// clears what the later steps build on, and the hurtbox layer undoes the change made by Death.
void PlayerController::Revive(sb::Vec2 pos) {
    sb::Log::Write("Revive");
    isRevive = true;
    ResetPlayer();
    SetHurtboxLayer("Hurtbox");
    gameObject()->SetPosition(pos);
    // The speed of a fall would carry the hero on from where it rises.
    SetVelocity({0.0f, 0.0f});
    fellToDeath = false;
    // Leaving the death state lets ChangeHealth and GetPunch work again.
    SetState(State::idle);
    health = MaxHealth();
    if (UI_Manager::instance) {
        UI_Manager::instance->ResetHealthBar(health);
    }
    if (MainManager::instance) {
        MainManager::instance->SetState(MainManager::State::game);
    }
    isRevive = false;
    // Needed when the hero died frozen, because the stopped FrozenCor never gave input back.
    MainManager::isInput = true;
}
