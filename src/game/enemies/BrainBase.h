#pragma once

#include <string>
#include <vector>

#include "game/enemies/EnemyBrain.h"
#include "game/enemies/EnemyParts.h"
#include "platform/scene/Ref.h"

class CharacterEffect;
class EnemyController;
struct EnemyData;
namespace sb {
class Animator;
}

// The pattern every enemy and boss brain shares: the brain fields set up at creation, a state
// machine with a guard and an exit step, the hit rule (blocks from the front and from behind,
// critical hits, health, death, the weakening of an expendable shot), the death entry (souls,
// health bar, the body's death), the attack cycle and the routines "Patrol",
// "ReturnToStartPoint", "FollowPlayer", "TryFindPlayer", "FollowAfterDelay", "AttackAfterDelay"
// and the turn about. As it stands it is the walking melee enemy; a brain of another kind sets
// the knobs in its constructor and overrides the steps it does differently (see
// src/game/enemies/README.md).
//
// Authored fields read here: "data" (the kind's tuning file, "enemies/<kind>.json"),
// "patrolDistance", "stopPointRight", "stopPointLeft".
class BrainBase : public EnemyBrain, public NeedsParts {
public:
    // Every brain's states under one set of names; each brain uses those it has and its guard
    // refuses the others.
    enum class State {
        patrol = 0,
        follow = 1,
        returnToPatrol = 2,
        attack = 3,
        death = 4,
        tryFindPlayer,
        cast,
        summon,
        idle,
        teleport,
        attack_range,
        attack_melee,
    };

    // Which border test runs every frame.
    enum class BorderTest { none, unlessAttacking, always };

    // Log lines that some brains write and others do not.
    struct Logs {
        bool health = true;        // "healthToDeath=" and the health before each hit
        bool stops = false;        // "STOP_ALL" each time the brain stops its routines
        bool patrol = false;       // "START_PATROL" as "Patrol" starts
        bool follow = false;       // "START_FOLLOW" as "FollowPlayer" starts
        bool followDelay = false;  // "START_FOLLOWDELAY" as "FollowAfterDelay" starts
        bool turns = false;        // "START_TURNAROUND" and "FINISH_TURNAROUND"
        bool returns = false;      // "START_RETURN" and "FINISH_RETURN"
    };

    // What a brain of another kind sets differently, in its constructor.
    struct Knobs {
        Logs logs;
        BorderTest borders = BorderTest::unlessAttacking;
        // The routines StopBrainRoutines() ends by name; empty: all of them, named or not.
        std::vector<std::string> stopByName;
        // The lethal hit shows a boss bar at 0; the death entry hides it for good.
        bool bossBarAtZero = true;
        bool bossHidesBar = false;
        // "Patrol" walks between the borders instead of the patrol points, and walks on
        // whatever the state.
        bool patrolBetweenBorders = false;
        bool patrolIgnoresState = false;
        float returnDelay = 1.0f;  // seconds standing before "ReturnToStartPoint" walks
        bool turnStops = false;    // the body stands still before the turn about
    };

    static constexpr float kBorderMargin = 0.2f;
    static constexpr float kOvershootTime = 0.7f;
    static constexpr float kFollowDelay = 0.5f;

    BrainBase();
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    // The brain fields; a brain without its data or body says so and stands still.
    void Awake() override;
    void Update() override;

    // The pattern's sensor reactions; a brain of another kind overrides them.
    void SetDetectRange(bool detect) override;
    void SetAttackRange(PlayerController* playerController) override;
    // The hit rule; its steps that differ between kinds are the virtuals below.
    void GetDamage(float damage, ProjectileController* projectile) override;
    void SetPatrolLimits(float patrol, float right, float left) override;
    EnemyTraits Traits() const override;
    float Health() const override { return health; }
    // The sensors of its kind among its children (RequiredSensors) and the pools its body and
    // death take from (RequiredPools).
    void CheckParts(PartsReport& report) const override;

    // The attack cycle's animation events (see RegisterAttackEvents).
    virtual void HitPlayer();
    virtual void FinishAttack();

    // The state guard, the exit step and the entry, in that order; a refused request does
    // nothing.
    void SetState(State setState);
    virtual bool CanSetState(State setState) const;
    bool OutOfBorders() const;
    bool IsCritDamage();

    // The brain fields.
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
    sb::Ref<PlayerController> playerToHit;
    bool attacking = false;
    float startPos_X = 0.0f;
    sb::ObjectRef player;
    CharacterEffect* effect = nullptr;
    sb::Animator* animator = nullptr;
    float rightPoint = 0.0f;
    float leftPoint = 0.0f;

protected:
    // The exit step: leaving "patrol", "follow" or "returnToPatrol" stops its routine by name.
    virtual void ExitState();
    // The pattern's entries for patrol, follow, returnToPatrol, attack and death.
    virtual void EnterState(State setState);

    // The hit rule's steps. A hit is ignored while IgnoresHit(); FrontBlocked/BackBlocked
    // decide a block; OnBlocked follows a blocked hit (the pattern turns to a blow from behind
    // it did not see), OnWounded a survived one (it turns to an unseen melee blow), and
    // OnLethalHit the last one (it enters death). CanTurn() lets those turns happen.
    virtual bool IgnoresHit() const { return state == State::death; }
    virtual bool FrontBlocked() const;
    virtual bool BackBlocked() const;
    virtual void OnBlocked(bool fromBehind);
    virtual void OnWounded(bool byProjectile);
    virtual void OnLethalHit() { SetState(State::death); }
    virtual bool CanTurn() const { return true; }

    // Stops the brain's routines as the knobs say (by name or all), logging "STOP_ALL" if
    // asked.
    void StopBrainRoutines();
    // Stops the routines, then the death steps.
    void DeathEntry();
    // The death steps without the stop: souls from the pool "SoulSpawner", the health bar
    // hidden, the body's death.
    void DeathSteps();
    // Starts the turn about directly: after turnAroundDelay the x scale is negated. Stopping
    // routines by name never ends it. It is registered as "TurnAround" too, for brains that
    // start it by name.
    void StartTurnAround();
    // An attack's animation is over: not attacking, the playback speed back to 1.
    void ClearAttack();
    // The first steps at the end of an attack: no longer attacking, the playback speed back to
    // 1, home when the level is lost (false), else the routines stopped (true).
    bool EndAttack();
    // Registers the animation events "HitPlayer" and "FinishAttack".
    void RegisterAttackEvents();
    void PlaySound(const std::string& clip, float volume, float randomize) const;
    // The playback speed of the brain's animation: an action's pace, or 1 again after it.
    void SetAnimationSpeed(float speed);
    bool LevelLost() const;
    float X() const;
    float HeroX() const;

    // The pattern's routines, registered by name in the constructor; a brain replaces one by
    // registering its own under the same name.
    sb::Routine Patrol();
    sb::Routine ReturnToStartPoint();
    sb::Routine FollowPlayer();
    sb::Routine TryFindPlayer();
    sb::Routine FollowAfterDelay();
    sb::Routine AttackAfterDelay();
    sb::Routine TurnAround();

    // The tuning record's fields this brain reads; the record must give each of them
    // (checked as the "data" field is read, so --validate names the template and the record).
    virtual std::vector<std::string> RequiredData() const { return {}; }
    // The sensor children of its own type it cannot do without, and the pools it takes from;
    // both are checked by --validate and as the brain wakes.
    virtual std::vector<Detector::ColliderType> RequiredSensors() const { return {}; }
    virtual std::vector<std::string> RequiredPools() const { return {}; }
    // The pools of a walking body that bleeds, shows its hits and pays souls.
    static std::vector<std::string> BodyPools() {
        return {"BloodEffect", "DamageText", "SoulSpawner"};
    }

    Knobs knobs;

private:
    std::string dataPath_;
};
