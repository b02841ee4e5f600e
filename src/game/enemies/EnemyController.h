#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

struct EnemyData;
class ProjectileController;
namespace sb {
class Animator;
class SpriteRenderer;
}  // namespace sb

// The body every enemy and boss shares: it walks the object along x, keeps the animation in
// step with its locomotion state, turns the sprite, shows hits, slides away from the hero when
// hit, and carries out death. It starts nothing of its own: apart from moving and reporting to
// the level exit at its first frame, the brain on the same object calls everything.
// Authored fields: "killToExit", "mainBoss", "soundType" (none, skeleton, girl, zombie),
// "killToExitIcon" (id), "spriteToFadeOut" (ids).
class EnemyController : public sb::Component {
public:
    enum class State {
        idle = 0,
        walkRight = 1,
        walkLeft = 2,
        runRight = 3,
        runLeft = 4,
        attack_melee = 5,
        attack_range = 6,
        teleport = 7,
        death = 8,
        dive = 9,
        summon = 10,
        cast = 11,
    };
    enum class AttackType { melee = 0, range = 1 };
    enum class SoundType { none = 0, skeleton = 1, girl = 2, zombie = 3 };

    // Seconds the red tint of a hit stays on.
    static constexpr float kTintTime = 0.17f;

    EnemyController();
    const char* TypeName() const override { return "EnemyController"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetState(State setState);
    void Idle() { SetState(State::idle); }
    void WalkRight() { SetState(State::walkRight); }
    void WalkLeft() { SetState(State::walkLeft); }
    void RunRight() { SetState(State::runRight); }
    void RunLeft() { SetState(State::runLeft); }
    void Attack(AttackType type);
    void DoTeleport() { SetState(State::teleport); }
    void Dive() { SetState(State::dive); }
    void Summon() { SetState(State::summon); }
    void Cast() { SetState(State::cast); }
    void Flip();
    void DoFlip();
    void FlipToPlayer();
    // index 0: an ordinary hit, 1: blocked, 2: critical.
    void GetDamageEffect(int index, ProjectileController* projectile, float damage);
    void PushBack();
    void Death();
    void CheckOpenExit();
    void FinishAttackAnim();

    bool killToExit = false;
    bool mainBoss = false;
    SoundType soundType = SoundType::none;
    State state = State::idle;
    float moveDirection = 0.0f;
    float viewDirection = 1.0f;
    sb::ObjectRef killToExitIcon;
    float prewMoveDirection = 0.0f;
    std::vector<sb::ObjectRef> spriteToFadeOut;
    sb::Animator* animator = nullptr;
    sb::SpriteRenderer* rend = nullptr;
    sb::ObjectRef player;
    const EnemyData* data = nullptr;
    bool isPush = false;
    float speed = 0.0f;
    float direction = 0.0f;
    float getDamage = 0.0f;

private:
    sb::Routine GetDamageCor();
    sb::Routine PushCor();
    void SetBools(std::initializer_list<std::pair<const char*, bool>> bools);
    void Trigger(const char* name);

    int damageIndex_ = 0;  // the hit kind the next "GetDamageCor" shows
};
