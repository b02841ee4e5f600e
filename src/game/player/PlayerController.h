#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/player/PlayerData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace sb {
class Animator;
class GameObject;
class Rigidbody;
class SpriteRenderer;
}  // namespace sb

class Detector;
class TrapSwitch;
class ArmSwitch;
class Crystal;
class Crypt;
class ProjectileController;

// The hero: its state machine (every change goes through SetState and its admission rule),
// the per-frame physics step, the run, jump and turn controls, health and the status effects,
// both deaths, the reset and the revive, and the combo, blink and ultimate presses.
//
// Authored fields: "data" (the tuning file under content/, "player.json"), "groundCheck"
// (id of the point under the feet), "ground" (layer names the ground probe sees),
// "PS_blinkGroud", "PS_blinkFly" (ids of the blink trails), "splashAnim" (ids of the three slash
// effects), "sparkAnim" (id of the running spark).
// Children by index: 0 the hurtbox, 10 the shot point, 11 the shield visual, 12 the
// double-damage visual.
class PlayerController : public sb::Component {
public:
    enum class State {
        idle = 0,
        run = 1,
        jump = 2,
        fly = 3,
        slip = 4,
        blink = 5,
        startAttack = 6,
        attack1 = 7,
        attack2 = 8,
        attack3 = 9,
        shuriken = 10,
        death = 11,
        frozen = 12,
    };

    static constexpr float kGroundProbeRadius = 0.17f;
    static constexpr float kSlipSpeed = 0.3f;
    // Knockback, lunge and blink move this much slower on a moving platform.
    static constexpr float kPlatformFactor = 0.3f;
    static constexpr int kHurtboxChild = 0;
    static constexpr int kShotPointChild = 10;
    static constexpr int kShieldChild = 11;
    static constexpr int kDoubleDamageChild = 12;

    PlayerController();
    const char* TypeName() const override { return "PlayerController"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // State machine.
    void SetState(State target);
    bool CanSwitchState(State target) const;
    void FinishAnimation();
    void PlaySmoke();
    void FlipPlayer();

    // Controls (the HUD).
    void RunRight();
    void StopRunRight();
    void RunLeft();
    void StopRunLeft();
    void Jump();
    void Attack();
    void Blink();
    void SuperAttack();

    // Animation events of the movement clips.
    void FinishJump();
    void StartFall();
    void SetRun();

    // Animation events of the combat clips.
    void FinishAttack1();
    void FinishAttack2();
    void FinishAttack3();
    void FinishAttack2Air();
    void FinishCombo();
    void DoAttackCor();
    void HitEnemy();
    void ShotUltimateShuriken();
    void Splash1();
    void Splash2();
    void Splash3();
    void SoundSplash1();
    void SoundSplash2();
    void SoundSplash3();
    void SoundBlink();
    void SoundUlta();

    // Health and status effects. Damage is a negative amount.
    void ChangeHealth(float hp, ProjectileController* projectile = nullptr);
    void GetPunch(float speed, float duration, float direction);
    void Shield(float duration);
    void DoubleDamage(float duration);
    void Frozen(float time);
    void Death();
    void FallDeath();
    void ResetPlayer();
    void Revive(sb::Vec2 pos);
    void ShowShield(bool show);
    void Show_DD(bool show);
    // The upgraded maximum health, read at each use.
    static float MaxHealth();

    // Whether the hero rides a moving platform (is parented under one).
    bool OnMovingPlatform() const;
    sb::Animator* GetAnimator() const { return animator; }
    sb::Rigidbody* GetBody() const { return rigidbod; }

    static PlayerController* instance;

    State state = State::idle;
    State prewState = State::idle;
    float health = 0.0f;
    bool runRight = false;
    bool runLeft = false;
    bool rightPressed = false;
    bool leftPressed = false;
    bool grounded = false;
    bool walled = false;
    bool attacking = false;
    // What the hero's blade overlaps now (kept by its hit box): enemy hurt boxes, switches,
    // crystals and crypts. Any of them may be destroyed while listed.
    std::vector<sb::Ref<Detector>> hitEnemy;
    std::vector<sb::Ref<TrapSwitch>> hitTrapSwitch;
    std::vector<sb::Ref<ArmSwitch>> hitArmSwitch;
    std::vector<sb::Ref<Crystal>> hitCrystal;
    std::vector<sb::Ref<Crypt>> hitCrypt;
    // Takes something broken off one of the hit lists (its first entry).
    template <class T>
    static void Unlist(std::vector<sb::Ref<T>>& list, const T* item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->Get() == item) {
                list.erase(it);
                return;
            }
        }
    }
    bool attackPunching = false;
    bool superAttacking = false;
    bool isPunching = false;
    bool isRevive = false;
    bool isShield = false;
    bool isDoubleDamage = false;
    int attackCount = 0;
    int jumpCount = 0;
    int runDirection = 0;
    int viewDirection = 1;
    bool canBlink = true;
    bool canUltimate = true;
    bool prewGrounded = true;
    bool isFrozen = false;
    PlayerData data;
    sb::GameObject* groundCheck = nullptr;
    uint32_t ground = 0;
    sb::GameObject* PS_blinkGroud = nullptr;
    sb::GameObject* PS_blinkFly = nullptr;
    std::array<sb::Animator*, 3> splashAnim{};
    sb::Animator* sparkAnim = nullptr;
    sb::Rigidbody* rigidbod = nullptr;
    sb::Animator* animator = nullptr;
    sb::GameObject* shotPoint = nullptr;
    float punchDuration = 0.0f;
    float punchSpeed = 0.0f;
    float punchDirection = 0.0f;
    // Where a revive after a fall puts the hero: the last still ground it stood on (its place at
    // the start until then); and whether its last death was a fall.
    sb::Vec2 lastGround;
    bool fellToDeath = false;

    std::string dataPath = "player.json";

private:
    void EnterState(State target);
    void Trigger(const char* name);
    void DropStaleMoveTriggers();
    void SetAnimBool(const char* name, bool value);
    bool AnimBool(const char* name) const;
    void Landed();
    void RunLeftSteps();
    void RunRightSteps();
    void RunReleased();
    void JumpImpulse();
    void EndCombo();
    void EndBlinkHold();
    void SetVelocity(sb::Vec2 v);
    sb::Vec2 Velocity() const;
    sb::GameObject* ChildAt(int index) const;
    void SetHurtboxLayer(const char* layer);
    void PlayBlood();
    void ShowHurt(bool hurt);
    sb::Routine HurtFlashCor();
    sb::Routine DoPunchCor();
    sb::Routine ShieldCor(float duration);
    sb::Routine DoubleDamageCor(float duration);
    sb::Routine FrozenCor(float time);
    sb::Routine DoBlinkCor();
    // How far of `step` along x the blink can go before the hero's body meets a wall.
    float BlinkRoom(float step) const;
    sb::Routine DoAttackRoutine();
    sb::Routine BlinkCooldown();
    sb::Routine UltimateCooldown();

    std::vector<std::string> groundLayers_{"Ground"};
    sb::SpriteRenderer* sprite_ = nullptr;
    std::vector<sb::GameObject*> splashObjects_;
    // Arguments of the routines started by name, read as they start.
    float nextEffectDuration_ = 0.0f;
};
