/*
 * Runs an enemy as a state machine whose waiting and walking live in named coroutines. Sensor
 * calls, hits, animation events and the border test in Update request states through SetState,
 * which ends the old state's routine and enters the new state; the routines call SetState in turn
 * when their wait or walk is over. The walking routines give the body an order through controller
 * and then watch its x. An attack has no routine of its own: it lasts until FinishAttack, which
 * starts a delay leading to the next blow or to pursuit.
 */
#include "game/enemies/BrainBase.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/enemies/BrainRules.h"
#include "game/enemies/CharacterEffect.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/enemies/EnemyDataLibrary.h"
#include "game/level/MainManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/ui/NumberFormat.h"
#include "game/world/PoolManager.h"
#include "game/world/ProjectileController.h"
#include "game/world/SoulSpawner.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

// StartRoutine and StopRoutine use these strings, so a renamed entry must also change in
// EnterState, ExitState, FinishAttack, SetDetectRange and any stopByName list.
BrainBase::BrainBase() {
    RegisterRoutine("Patrol", [this] { return Patrol(); });
    RegisterRoutine("ReturnToStartPoint", [this] { return ReturnToStartPoint(); });
    RegisterRoutine("FollowPlayer", [this] { return FollowPlayer(); });
    RegisterRoutine("TryFindPlayer", [this] { return TryFindPlayer(); });
    RegisterRoutine("FollowAfterDelay", [this] { return FollowAfterDelay(); });
    RegisterRoutine("AttackAfterDelay", [this] { return AttackAfterDelay(); });
    RegisterRoutine("TurnAround", [this] { return TurnAround(); });
}

void BrainBase::RegisterAttackEvents() {
    RegisterCall("HitPlayer", [this] { HitPlayer(); });
    RegisterCall("FinishAttack", [this] { FinishAttack(); });
}

void BrainBase::Read(sb::Fields& fields) {
    EnemyDataLibrary::ReadField(fields, TypeName(), RequiredData(), data, dataPath_);
    fields.Get("patrolDistance", patrolDistance);
    fields.Get("stopPointRight", stopPointRight);
    fields.Get("stopPointLeft", stopPointLeft);
}

void BrainBase::HashState(sb::StateHasher& hasher) const {
    hasher.Add(static_cast<int>(state));
    hasher.Add(health);
    hasher.Add(attacking);
}

void BrainBase::Awake() {
    sb::GameObject* self = gameObject();
    controller = self->GetComponent<EnemyController>();
    animator = self->GetComponent<sb::Animator>();
    effect = self->GetComponent<CharacterEffect>();
    // Returning here leaves the borders at their defaults, so the component is switched off too;
    // otherwise Update could request a return and EnterState would use a missing controller.
    if (!data || !controller) {
        // Said once for each kind of enemy: a crypt or a summoner may bring many of them.
        const std::string line = std::string(TypeName()) + " on " + self->name + ": " +
                                 (!data ? "no enemy data" : "no EnemyController") +
                                 ", the enemy stands still";
        sb::Log::Once(line, line);
        SetEnabled(false);
        return;
    }
    startPos_X = X();
    player = world().FindWithTag("Player");
    health = data->health;
    if (effect && effect->isBoss) {
        effect->ShowHealthBar(health, health);
    }
    controller->data = data;
    // The stop points are offsets: an enemy placed at x 10 with 5 and -5 gets borders 15 and 5.
    // The patrol stretch reaches only leftwards, so a patrolDistance of 4 runs from 6 to 10.
    stopRight = X() + stopPointRight;
    stopLeft = X() + stopPointLeft;
    rightPoint = startPos_X;
    leftPoint = startPos_X - patrolDistance;
    CheckPartsAtRuntime(*this, *this);
}

void BrainBase::CheckParts(PartsReport& report) const {
    // Indexed by the number of the ColliderType, so the order must follow that enum.
    static constexpr const char* kSensorNames[] = {"detect box", "hit box", "hurt box"};
    for (Detector::ColliderType needed : RequiredSensors()) {
        bool found = false;
        // Both the brain type and the collider type must match, so a child sensor of another kind
        // of enemy does not count.
        for (const auto& child : gameObject()->Children()) {
            const Detector* sensor = child->GetComponent<Detector>();
            found =
                found || (sensor && sensor->type == BrainType() && sensor->colliderType == needed);
        }
        if (!found) {
            report.Fault(std::string("no child with a ") + kSensorNames[static_cast<int>(needed)] +
                         " Detector of its type; the enemy " +
                         (needed == Detector::ColliderType::hurtbox  ? "cannot be hit"
                          : needed == Detector::ColliderType::hitbox ? "never reaches the hero"
                                                                     : "never sees the hero"));
        }
    }
    for (const std::string& pool : RequiredPools()) {
        if (!report.HasPool(pool)) {
            report.Fault("the level's pools have no \"" + pool + "\", which it takes from");
        }
    }
}

// A body still outside while it walks home does not restart its return each frame, because
// CanSetState refuses returnToPatrol from itself.
void BrainBase::Update() {
    if (knobs.borders == BorderTest::none || !OutOfBorders()) {
        return;
    }
    if (knobs.borders == BorderTest::always || !attacking) {
        SetState(State::returnToPatrol);
    }
}

float BrainBase::X() const {
    return gameObject()->Position().x;
}

// Without a hero this gives the enemy's own x, so the walking loops in FollowPlayer end at once
// instead of waiting for a place to reach.
float BrainBase::HeroX() const {
    const sb::GameObject* hero = player.Get();
    return hero ? hero->Position().x : X();
}

bool BrainBase::OutOfBorders() const {
    return X() >= stopRight - kBorderMargin || X() <= stopLeft + kBorderMargin;
}

bool BrainBase::LevelLost() const {
    return MainManager::instance && MainManager::instance->state == MainManager::State::lose;
}

// Both stops are world positions here, not offsets. Awake writes the same two fields, so these
// values last only if set after it.
void BrainBase::SetPatrolLimits(float patrol, float right, float left) {
    patrolDistance = patrol;
    stopRight = right;
    stopLeft = left;
}

EnemyTraits BrainBase::Traits() const {
    EnemyTraits traits = EnemyBrain::Traits();
    if (data) {
        traits.frontBlock = data->frontBlock;
        traits.backBlock = data->backBlock;
        traits.shoots = traits.shoots || !data->projectileName.empty();
    }
    traits.boss = traits.boss || (effect && effect->isBoss);
    return traits;
}

void BrainBase::PlaySound(const std::string& clip, float volume, float randomize) const {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(clip, volume, randomize);
    }
}

void BrainBase::StopBrainRoutines() {
    if (knobs.stopByName.empty()) {
        StopAllRoutines();
    } else {
        for (const std::string& name : knobs.stopByName) {
            StopRoutine(name);
        }
    }
    if (knobs.logs.stops) {
        sb::Log::Write("STOP_ALL");
    }
}

// ---- States ----

bool BrainBase::CanSetState(State setState) const {
    // Death is final. Other states may follow themselves, and the pattern relies on it:
    // FollowPlayer re-enters follow to choose a side again, and AttackAfterDelay re-enters attack
    // for the next blow.
    if (state == State::death) {
        return false;
    }
    return !(state == State::returnToPatrol && setState == State::returnToPatrol);
}

// The field changes last, so ExitState can still read which routine to stop. An entry step that
// called SetState itself would have its result overwritten by the final assignment.
void BrainBase::SetState(State setState) {
    if (!CanSetState(setState)) {
        return;
    }
    ExitState();
    EnterState(setState);
    state = setState;
}

void BrainBase::ExitState() {
    switch (state) {
        case State::patrol:
            StopRoutine("Patrol");
            break;
        case State::follow:
            StopRoutine("FollowPlayer");
            break;
        case State::returnToPatrol:
            StopRoutine("ReturnToStartPoint");
            break;
        default:
            break;
    }
}

void BrainBase::EnterState(State setState) {
    switch (setState) {
        case State::patrol:
            StopBrainRoutines();
            StartRoutine("Patrol");
            break;
        case State::follow:
            StopBrainRoutines();
            StartRoutine("FollowPlayer");
            break;
        case State::returnToPatrol:
            StopBrainRoutines();
            controller->Idle();
            StartRoutine("ReturnToStartPoint");
            break;
        case State::attack:
            // The routines other than the one the exit step stopped keep running.
            attacking = true;
            SetAnimationSpeed(data->attackSpeed_melee);
            controller->Idle();
            controller->Attack(EnemyController::AttackType::melee);
            break;
        case State::death:
            DeathEntry();
            break;
        default:
            break;
    }
}

// Routines stop first so that a pending walk or delay does not order the body about after Death().
void BrainBase::DeathEntry() {
    StopBrainRoutines();
    DeathSteps();
}

void BrainBase::DeathSteps() {
    // A reward of 0 takes nothing from the pool, and a pool that gives no object costs the souls
    // but not the remaining death steps.
    if (data->soulReward > 0.0f) {
        if (sb::GameObject* burst =
                PoolManager::GetObject("SoulSpawner", gameObject()->Position(), 0.0f)) {
            if (SoulSpawner* spawner = burst->GetComponent<SoulSpawner>()) {
                spawner->SpawnSouls(data->soulReward);
            }
        }
    }
    if (effect) {
        if (knobs.bossHidesBar) {
            effect->BossHideHealthBar();
        } else {
            effect->HideHealthBar();
        }
    }
    controller->Death();
}

// ---- Sensors and the attack cycle ----

void BrainBase::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect) {
        // A hero already within the strike's reach (both boxes told in one step, in either
        // order) is struck, not followed.
        if (!playerToHit) {
            SetState(State::follow);
        }
    } else if (state != State::returnToPatrol) {
        // The state stays as it is and the body gets no new order, so it carries on with its last
        // one, such as a walk, until tryFindPlayerTime is over and TryFindPlayer sends it home. An
        // enemy already on its way home is left alone.
        StopBrainRoutines();
        StartRoutine("TryFindPlayer");
    }
}

// Null means the hero has left reach. That does not break off a blow under way: HitPlayer then
// finds nobody to hurt, and FinishAttack chooses pursuit.
void BrainBase::SetAttackRange(PlayerController* playerController) {
    playerToHit = playerController;
    if (playerController) {
        SetState(State::attack);
    }
}

void BrainBase::HitPlayer() {
    if (data->shakeCameraOnAttack && CameraController::instance) {
        CameraController::instance->PlayEnemyCritShake();
    }
    if (PlayerController* hero = playerToHit.Get()) {
        hero->ChangeHealth(data->damage_melee);
    }
}

void BrainBase::SetAnimationSpeed(float speed) {
    if (animator) {
        animator->speed = speed;
    }
}

void BrainBase::ClearAttack() {
    attacking = false;
    SetAnimationSpeed(1.0f);
}

// Entering attack did not stop every routine, so leftovers are cleared here; one of them could
// otherwise move the body or change the state during the delay that follows. Unless the level is
// lost, the state remains attack.
bool BrainBase::EndAttack() {
    ClearAttack();
    if (LevelLost()) {
        SetState(State::returnToPatrol);
        return false;
    }
    StopBrainRoutines();
    return true;
}

// Reach is read as the animation ends and not again after the delay, so a hero who steps away
// during attackInterval can still set off another blow.
void BrainBase::FinishAttack() {
    if (EndAttack()) {
        StartRoutine(playerToHit ? "AttackAfterDelay" : "FollowAfterDelay");
    }
}

// ---- The hit rule ----

bool BrainBase::IsCritDamage() {
    return brain_rules::IsCritDamage(world().random);
}

bool BrainBase::FrontBlocked() const {
    return data->frontBlock;
}

bool BrainBase::BackBlocked() const {
    return data->backBlock;
}

void BrainBase::OnBlocked(bool fromBehind) {
    if (fromBehind && !isDetectRange && CanTurn()) {
        StartTurnAround();
    }
}

void BrainBase::OnWounded(bool byProjectile) {
    if (!isDetectRange && !byProjectile && CanTurn()) {
        StartTurnAround();
    }
}

void BrainBase::GetDamage(float damage, ProjectileController* projectile) {
    if (IgnoresHit()) {
        return;
    }
    if (knobs.logs.health) {
        sb::Log::Write("healthToDeath=" + FormatNumber(health));
    }
    const Settings& s = DataManager::setting;
    const bool fromBehind = brain_rules::FaceSameWay(*gameObject(), player.Get());
    // A blocked hit returns before the critical draw, so it uses up no random number and costs no
    // health.
    if (fromBehind ? BackBlocked() : FrontBlocked()) {
        controller->GetDamageEffect(1, projectile, damage);
        OnBlocked(fromBehind);
        PlaySound(s.clip_shield, 1.0f, 0.0f);
        return;
    }
    PlaySound(s.clip_hit, 0.8f, 0.0f);
    int kind = 0;
    // Drawn for every unblocked hit, also when a shot cannot be critical.
    if (IsCritDamage() && !projectile) {
        damage = brain_rules::CritDamage(damage);
        kind = 2;
    }
    controller->GetDamageEffect(kind, projectile, damage);
    // Saved because the projectile is told the health it met, not what is left: a shot of 25
    // against health 10 leaves 0 here and passes on 10. Damage equal to the health is lethal.
    const float healthBefore = health;
    if (damage < health) {
        health -= damage;
        if (effect) {
            effect->ShowHealthBar(health, data->health);
        }
        OnWounded(projectile != nullptr);
    } else {
        health = 0.0f;
        if (knobs.bossBarAtZero && effect && effect->isBoss) {
            effect->ShowHealthBar(0.0f, data->health);
        }
        OnLethalHit();
    }
    if (projectile && projectile->isExpendable) {
        projectile->ChangeDamageInProjectile(healthBefore);
    }
}

// ---- Routines ----

sb::Routine BrainBase::Patrol() {
    if (knobs.logs.patrol) {
        sb::Log::Write("START_PATROL");
    }
    // Update's margin trips 0.2 before a border, so a patrol between the borders is sent home
    // before it can turn unless the border test is off.
    const bool borders = knobs.patrolBetweenBorders;
    const bool walkAnyway = knobs.patrolIgnoresState;
    controller->Idle();
    co_await sb::WaitSeconds{data->patrolPause};
    while (true) {
        if (walkAnyway || state != State::attack) {
            controller->WalkLeft();
        }
        while (X() > (borders ? stopLeft : leftPoint)) {
            co_await sb::EndOfFrame{};
        }
        controller->Idle();
        co_await sb::WaitSeconds{data->patrolPause};
        if (walkAnyway || state != State::attack) {
            controller->WalkRight();
        }
        while (X() < (borders ? stopRight : rightPoint)) {
            co_await sb::EndOfFrame{};
        }
        controller->Idle();
        co_await sb::WaitSeconds{data->patrolPause};
    }
}

// Either walk ends at startPos_X, the right end of the default patrol stretch, from where Patrol's
// first leg goes left. An enemy standing exactly there only waits out the delay.
sb::Routine BrainBase::ReturnToStartPoint() {
    if (knobs.logs.returns) {
        sb::Log::Write("START_RETURN");
    }
    co_await sb::WaitSeconds{knobs.returnDelay};
    if (X() > startPos_X) {
        if (state != State::attack) {
            controller->WalkLeft();
        }
        while (X() > startPos_X) {
            co_await sb::EndOfFrame{};
        }
    } else if (X() < startPos_X) {
        if (state != State::attack) {
            controller->WalkRight();
        }
        while (X() < startPos_X) {
            co_await sb::EndOfFrame{};
        }
    }
    if (knobs.logs.returns) {
        sb::Log::Write("FINISH_RETURN");
    }
    SetState(State::patrol);
}

// The side is chosen once per run, but HeroX() is read anew each frame, so a fleeing hero is
// chased until the enemy draws level. At equal x it heads right.
sb::Routine BrainBase::FollowPlayer() {
    if (knobs.logs.follow) {
        sb::Log::Write("START_FOLLOW");
    }
    if (X() > HeroX()) {
        controller->WalkLeft();
        while (X() > HeroX()) {
            co_await sb::EndOfFrame{};
        }
    } else {
        controller->WalkRight();
        while (X() < HeroX()) {
            co_await sb::EndOfFrame{};
        }
    }
    // The body keeps walking: the enemy overshoots the hero a little.
    co_await sb::WaitSeconds{kOvershootTime};
    // Entering follow from follow stops this very routine and starts a new one that picks the side
    // afresh, so this must stay the last step.
    SetState(State::follow);
}

sb::Routine BrainBase::TryFindPlayer() {
    co_await sb::WaitSeconds{data->tryFindPlayerTime};
    SetState(State::returnToPatrol);
}

sb::Routine BrainBase::FollowAfterDelay() {
    if (knobs.logs.followDelay) {
        sb::Log::Write("START_FOLLOWDELAY");
    }
    co_await sb::WaitSeconds{kFollowDelay};
    SetState(State::follow);
}

// The attacking flag is already down during this wait, so the default border test can send the
// enemy home before the next blow.
sb::Routine BrainBase::AttackAfterDelay() {
    controller->Idle();
    co_await sb::WaitSeconds{data->attackInterval};
    SetState(State::attack);
}

void BrainBase::StartTurnAround() {
    StartRoutine(TurnAround());
}

// There is no second look at the hero after the delay: unless the routine is stopped meanwhile,
// the enemy turns even if it has since noticed him.
sb::Routine BrainBase::TurnAround() {
    if (knobs.logs.turns) {
        sb::Log::Write("START_TURNAROUND");
    }
    co_await sb::WaitSeconds{data->turnAroundDelay};
    if (knobs.turnStops) {
        controller->Idle();
    }
    gameObject()->FlipX();
    if (knobs.logs.turns) {
        sb::Log::Write("FINISH_TURNAROUND");
    }
}
