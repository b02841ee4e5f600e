#pragma once

#include <string>

#include "game/enemies/EnemyBrain.h"
#include "platform/scene/Math.h"

class CharacterEffect;
class EnemyController;
struct EnemyData;
namespace sb {
class Animator;
}

// The brain of the walking melee enemies: patrols its stretch, follows the hero it notices,
// strikes when the hero is in reach, turns about when hit from outside its sight, goes home when
// it loses the hero or strays past its borders, and dies when its health is spent.
// Authored fields: "data" (tuning record under content/, "enemies/skeleton.json"),
// "patrolDistance", "stopPointRight", "stopPointLeft".
class AI_melee : public EnemyBrain {
public:
    enum class State { patrol = 0, follow = 1, returnToPatrol = 2, attack = 3, death = 4 };

    // How far inside a border the enemy turns for home.
    static constexpr float kBorderMargin = 0.2f;
    static constexpr float kOvershootTime = 0.7f;
    static constexpr float kFollowDelay = 0.5f;
    static constexpr float kReturnDelay = 1.0f;

    AI_melee();
    const char* TypeName() const override { return "AI_melee"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    Detector::Type BrainType() const override { return Detector::Type::melee; }
    void SetDetectRange(bool detect) override;
    void SetAttackRange(PlayerController* playerController) override;
    void GetDamage(float damage, ProjectileController* projectile) override;
    void SetPatrolLimits(float patrol, float right, float left) override;

    // Animation events of the attack clip.
    void HitPlayer();
    void FinishAttack();

    void SetState(State setState);
    bool CanSetState(State setState) const;
    bool OutOfBorders() const;

    EnemyController* controller = nullptr;
    float patrolDistance = 0.0f;
    float stopPointRight = 0.0f;
    float stopPointLeft = 0.0f;
    float stopRight = 0.0f;
    float stopLeft = 0.0f;
    const EnemyData* data = nullptr;
    State state = State::follow;
    float health = 0.0f;
    bool isDetectRange = false;
    PlayerController* playerToHit = nullptr;
    bool attacking = false;
    float startPos_X = 0.0f;
    sb::GameObject* player = nullptr;
    CharacterEffect* effect = nullptr;
    sb::Animator* animator = nullptr;
    float rightPoint = 0.0f;
    float leftPoint = 0.0f;

private:
    void ExitState();
    void DeathEntry();
    float X() const;
    float HeroX() const;
    void PlaySound(const std::string& clip, float volume, float randomize);

    sb::Routine Patrol();
    sb::Routine ReturnToStartPoint();
    sb::Routine FollowPlayer();
    sb::Routine TryFindPlayer();
    sb::Routine FollowAfterDelay();
    sb::Routine AttackAfterDelay();
    sb::Routine TurnAround();

    std::string dataPath_;
};
