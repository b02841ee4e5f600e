// The hero's combo presses and the ends of its hits, the lunge, the blink and the ultimate
// press with their cooldowns, and the slash effects and sounds the clips call.
#include <algorithm>
#include <cmath>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/enemies/Detector.h"
#include "game/level/MainManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
#include "game/world/ArmSwitch.h"
#include "game/world/Crypt.h"
#include "game/world/Crystal.h"
#include "game/world/PoolManager.h"
#include "game/world/ProjectileController.h"
#include "game/world/TrapSwitch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

float TableValue(const Settings::ValueTable& table, int level) {
    return table[static_cast<size_t>(std::clamp(level, 0, 5))];
}

void PlaySound(const std::string& clip) {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(clip, 1.0f, 0.0f);
    }
}

void ShowTrail(sb::GameObject* trail, bool on) {
    if (!trail) {
        return;
    }
    trail->SetActive(on);
    if (sb::ParticleEffect* effect = trail->GetComponent<sb::ParticleEffect>()) {
        if (on) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

}  // namespace

void PlayerController::Attack() {
    if (superAttacking) {
        return;
    }
    attackCount += 1;
    if (animator) {
        animator->speed = data.attackSpeed;
    }
    switch (attackCount) {
        case 1:
            SetState(attacking ? State::attack1 : State::startAttack);
            attacking = true;
            break;
        case 2:
            SetState(State::attack2);
            if (!grounded) {
                attackCount = 0;
            }
            break;
        case 3:
            SetState(State::attack3);
            attackCount = 0;
            break;
        default:
            break;
    }
}

void PlayerController::EndCombo() {
    attackCount = 0;
    attacking = false;
    FinishAnimation();
}

void PlayerController::FinishAttack1() {
    if (animator) {
        animator->speed = 1.0f;
    }
    SetAnimBool("attack1", false);
    SetAnimBool("attack1_air", false);
    // The opening air hit has no trigger to be used up: its flag ends with the hit, or every
    // later jump would open with it again.
    SetAnimBool("startAttack_air", false);
    if (AnimBool("attack2") || AnimBool("attack2_air")) {
        return;
    }
    EndCombo();
}

void PlayerController::FinishAttack2() {
    if (animator) {
        animator->speed = 1.0f;
    }
    SetAnimBool("attack2", false);
    SetAnimBool("attack2_air", false);
    if (grounded && AnimBool("attack3")) {
        return;
    }
    SetAnimBool("attack3", false);
    EndCombo();
}

void PlayerController::FinishAttack3() {
    if (animator) {
        animator->speed = 1.0f;
    }
    SetAnimBool("attack3", false);
    if (AnimBool("attack1")) {
        return;
    }
    EndCombo();
}

void PlayerController::FinishAttack2Air() {
    if (animator) {
        animator->speed = 1.0f;
    }
    SetAnimBool("attack2_air", false);
    EndCombo();
}

void PlayerController::FinishCombo() {
    EndCombo();
}

void PlayerController::DoAttackCor() {
    StartRoutine("DoAttackCor");
}

// The forward lunge of a hit, set after the per-frame step that holds a grounded attacker.
sb::Routine PlayerController::DoAttackRoutine() {
    float elapsed = 0.0f;
    const float direction = gameObject()->LocalScale().x < 0.0f ? -1.0f : 1.0f;
    while (elapsed <= data.attackPunchDuration) {
        elapsed += world().clock.DeltaTime();
        sb::Vec2 v{data.attackPunchSpeed * direction, Velocity().y};
        if (OnMovingPlatform()) {
            v = v * kPlatformFactor;
        }
        SetVelocity(v);
        co_await sb::EndOfFrame{};
    }
    SetVelocity({0.0f, 0.0f});
}

// The moment a hit lands. Everything overlapped at this moment is hit once, from copies of the
// lists: a target that breaks or dies during the hit may leave its list, and that must not make
// the one after it miss.
void PlayerController::HitEnemy() {
    float damage = TableValue(DataManager::setting.value_damage, DataManager::data.lvl_damage);
    if (isDoubleDamage) {
        damage *= 2.0f;
    }
    const std::vector<sb::Ref<Detector>> enemies = hitEnemy;
    for (const sb::Ref<Detector>& ref : enemies) {
        if (Detector* enemy = ref.Get()) {
            enemy->GetDamage(damage, nullptr);
        }
    }
    const std::vector<sb::Ref<TrapSwitch>> traps = hitTrapSwitch;
    for (const sb::Ref<TrapSwitch>& ref : traps) {
        if (TrapSwitch* trap = ref.Get()) {
            trap->SwitchTrap();
        }
    }
    const std::vector<sb::Ref<ArmSwitch>> arms = hitArmSwitch;
    for (const sb::Ref<ArmSwitch>& ref : arms) {
        if (ArmSwitch* arm = ref.Get()) {
            arm->EnableAnimation();
        }
    }
    const std::vector<sb::Ref<Crystal>> crystals = hitCrystal;
    for (const sb::Ref<Crystal>& ref : crystals) {
        if (Crystal* crystal = ref.Get()) {
            crystal->GetDamage(damage);
        }
    }
    const std::vector<sb::Ref<Crypt>> crypts = hitCrypt;
    for (const sb::Ref<Crypt>& ref : crypts) {
        if (Crypt* crypt = ref.Get()) {
            crypt->GetDamage(damage);
        }
    }
}

// The ultimate's clip lets go of the shuriken: it flies the way the hero faces, and its damage
// is the bought ultimate damage, never doubled.
void PlayerController::ShotUltimateShuriken() {
    const sb::Vec2 at = shotPoint ? shotPoint->Position() : gameObject()->Position();
    sb::GameObject* shot = PoolManager::GetObject("UltimateShuriken", at, 0.0f);
    if (!shot) {
        return;
    }
    const float facing = gameObject()->LocalScale().x > 0.0f ? 1.0f : -1.0f;
    shot->SetLocalScale({std::abs(shot->LocalScale().x) * facing, shot->LocalScale().y});
    if (ProjectileController* projectile = shot->GetComponent<ProjectileController>()) {
        projectile->speed = data.ultaSpeed;
        projectile->damage =
            TableValue(DataManager::setting.value_ultaDamage, DataManager::data.lvl_ultimateDamage);
        projectile->currDamage = projectile->damage;
        projectile->direction = {facing, 0.0f};
    }
    if (CameraController::instance) {
        CameraController::instance->PlayEnemyCritShake();
    }
}

void PlayerController::Splash1() {
    if (splashAnim[0]) {
        splashAnim[0]->SetTrigger("splash_1");
    }
}

void PlayerController::Splash2() {
    if (splashAnim[1]) {
        splashAnim[1]->SetTrigger("splash_2");
    }
}

void PlayerController::Splash3() {
    if (splashAnim[2]) {
        splashAnim[2]->SetTrigger("splash_3");
    }
}

void PlayerController::SoundSplash1() {
    PlaySound(DataManager::setting.clip_swing1);
}
void PlayerController::SoundSplash2() {
    PlaySound(DataManager::setting.clip_swing2);
}
void PlayerController::SoundSplash3() {
    PlaySound(DataManager::setting.clip_swing3);
}
void PlayerController::SoundBlink() {
    PlaySound(DataManager::setting.clip_blink);
}
void PlayerController::SoundUlta() {
    PlaySound(DataManager::setting.clip_ulta);
}

// The cooldown and the HUD reload start even when the blink is refused: the blink is spent.
void PlayerController::Blink() {
    if (!canBlink || attacking) {
        return;
    }
    SetState(State::blink);
    StartRoutine("BlinkCooldown");
    if (UI_Manager::instance) {
        UI_Manager::instance->StartRoutine("ReloadBlinkEffect");
    }
}

void PlayerController::SuperAttack() {
    if (!canUltimate || attacking || walled) {
        return;
    }
    SetState(State::shuriken);
    StartRoutine("UltimateCooldown");
    if (UI_Manager::instance) {
        UI_Manager::instance->StartRoutine("ReloadUltimateEffect");
    }
}

sb::Routine PlayerController::DoBlinkCor() {
    MainManager::isInput = false;
    float elapsed = 0.0f;
    const float height = gameObject()->Position().y;
    const float facing = gameObject()->LocalScale().x < 0.0f ? -1.0f : 1.0f;
    float step = facing * data.blinkSpeed * world().clock.DeltaTime();
    if (OnMovingPlatform()) {
        step *= kPlatformFactor;
    }
    if (rigidbod) {
        rigidbod->SetFreezeY(true);
        rigidbod->SetFreezeRotation(true);
    }
    ShowTrail(grounded ? PS_blinkGroud : PS_blinkFly, true);
    while (elapsed <= data.blinkDuration) {
        elapsed += world().clock.DeltaTime();
        // The blink passes through enemies and danger but stops at a wall: moved into the
        // ground, the hero would be stuck inside it.
        const float room = BlinkRoom(step);
        gameObject()->SetPosition({gameObject()->Position().x + room, height});
        if (std::fabs(room) < std::fabs(step)) {
            break;
        }
        co_await sb::EndOfFrame{};
    }
    EndBlinkHold();
    SetVelocity({0.0f, 0.0f});
    FinishAnimation();
}

float PlayerController::BlinkRoom(float step) const {
    const sb::BoxCollider* body = gameObject()->GetComponent<sb::BoxCollider>();
    if (!body || step == 0.0f) {
        return step;
    }
    const sb::Vec2 feet = gameObject()->Position();
    const float halfWidth = body->Size().x * std::fabs(gameObject()->LocalScale().x) / 2.0f;
    const float dir = step > 0.0f ? 1.0f : -1.0f;
    float room = step;
    const float bottom = feet.y + body->Offset().y - body->Size().y / 2.0f;
    // Knees, waist and head: a ledge or rising ground at any of them stops the dash. A slope
    // counts as much as a wall: the blink holds its height, so it would carry the hero into
    // the hillside, where the ground has no inside to stand on and the hero falls out of the
    // level.
    for (float h : {0.25f, 0.5f, 0.9f}) {
        const float y = bottom + body->Size().y * h;
        sb::RaycastHit hit;
        if (world().physics().Raycast({feet.x, y}, {feet.x + step + dir * halfWidth, y}, ground,
                                      hit) &&
            std::fabs(hit.normal.x) > 0.5f) {
            const float free = std::max(0.0f, hit.distance - halfWidth - 0.02f);
            if (free < std::fabs(room)) {
                room = dir * free;
            }
        }
    }
    return room;
}

// Lets go of the body's height and puts the trails out.
void PlayerController::EndBlinkHold() {
    ShowTrail(PS_blinkGroud, false);
    ShowTrail(PS_blinkFly, false);
    if (rigidbod) {
        rigidbod->SetFreezeY(false);
    }
}

sb::Routine PlayerController::BlinkCooldown() {
    canBlink = false;
    co_await sb::WaitSeconds{
        TableValue(DataManager::setting.value_blinkCD, DataManager::data.lvl_blinkCD)};
    canBlink = true;
}

sb::Routine PlayerController::UltimateCooldown() {
    canUltimate = false;
    co_await sb::WaitSeconds{
        TableValue(DataManager::setting.value_ultaCD, DataManager::data.lvl_ultimateCD)};
    canUltimate = true;
}
