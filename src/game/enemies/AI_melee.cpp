#include "game/enemies/AI_melee.h"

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

void AI_melee::Read(sb::Fields& fields) {
    if (fields.Get("data", dataPath_)) {
        std::string error;
        data = EnemyDataLibrary::Find(dataPath_, &error);
        if (!data) {
            fields.Error("enemy data \"" + dataPath_ + "\" cannot be used: " + error);
        }
    }
    fields.Get("patrolDistance", patrolDistance);
    fields.Get("stopPointRight", stopPointRight);
    fields.Get("stopPointLeft", stopPointLeft);
}

void AI_melee::HashState(sb::StateHasher& hasher) const {
    hasher.Add(static_cast<int>(state));
    hasher.Add(health);
    hasher.Add(attacking);
}

AI_melee::AI_melee() {
    RegisterRoutine("Patrol", [this] { return Patrol(); });
    RegisterRoutine("ReturnToStartPoint", [this] { return ReturnToStartPoint(); });
    RegisterRoutine("FollowPlayer", [this] { return FollowPlayer(); });
    RegisterRoutine("TryFindPlayer", [this] { return TryFindPlayer(); });
    RegisterRoutine("FollowAfterDelay", [this] { return FollowAfterDelay(); });
    RegisterRoutine("AttackAfterDelay", [this] { return AttackAfterDelay(); });
    RegisterCall("HitPlayer", [this] { HitPlayer(); });
    RegisterCall("FinishAttack", [this] { FinishAttack(); });
    const Settings& s = DataManager::setting;
    RegisterCall("SuccubusHitSound", [this, &s] { PlaySound(s.clip_hitSuccubus, 1.0f, 0.0f); });
    RegisterCall("ZombieHitSound", [this, &s] { PlaySound(s.clip_boss2_jump, 0.7f, 0.0f); });
    RegisterCall("SwingSound", [this, &s] { PlaySound(s.clip_swing, 0.7f, 0.2f); });
    RegisterCall("SoundDogHit", [this, &s] { PlaySound(s.clip_dogHit, 0.5f, 0.0f); });
}

void AI_melee::Awake() {
    sb::GameObject* self = gameObject();
    controller = self->GetComponent<EnemyController>();
    animator = self->GetComponent<sb::Animator>();
    effect = self->GetComponent<CharacterEffect>();
    if (!data || !controller) {
        sb::Log::Write("AI_melee on " + self->name + ": " +
                       (!data ? "no enemy data" : "no EnemyController") +
                       ", the enemy stands still");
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
    stopRight = X() + stopPointRight;
    stopLeft = X() + stopPointLeft;
    rightPoint = startPos_X;
    leftPoint = startPos_X - patrolDistance;
}

void AI_melee::Start() {
    SetState(State::patrol);
}

void AI_melee::Update() {
    if (OutOfBorders() && !attacking) {
        SetState(State::returnToPatrol);
    }
}

float AI_melee::X() const {
    return gameObject()->Position().x;
}

float AI_melee::HeroX() const {
    return player ? player->Position().x : X();
}

bool AI_melee::OutOfBorders() const {
    return X() >= stopRight - kBorderMargin || X() <= stopLeft + kBorderMargin;
}

void AI_melee::SetPatrolLimits(float patrol, float right, float left) {
    patrolDistance = patrol;
    stopRight = right;
    stopLeft = left;
}

void AI_melee::PlaySound(const std::string& clip, float volume, float randomize) {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(clip, volume, randomize);
    }
}

bool AI_melee::CanSetState(State setState) const {
    if (state == State::death) {
        return false;
    }
    return !(state == State::returnToPatrol && setState == State::returnToPatrol);
}

void AI_melee::ExitState() {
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
        case State::attack:
        case State::death:
            break;
    }
}

void AI_melee::SetState(State setState) {
    if (!CanSetState(setState)) {
        return;
    }
    ExitState();
    switch (setState) {
        case State::patrol:
            StopAllRoutines();
            StartRoutine("Patrol");
            break;
        case State::follow:
            StopAllRoutines();
            StartRoutine("FollowPlayer");
            break;
        case State::returnToPatrol:
            StopAllRoutines();
            controller->Idle();
            StartRoutine("ReturnToStartPoint");
            break;
        case State::attack:
            attacking = true;
            if (animator) {
                animator->speed = data->attackSpeed_melee;
            }
            controller->Idle();
            controller->Attack(EnemyController::AttackType::melee);
            break;
        case State::death:
            DeathEntry();
            break;
    }
    state = setState;
}

void AI_melee::DeathEntry() {
    StopAllRoutines();
    if (data->soulReward > 0.0f) {
        if (sb::GameObject* burst =
                PoolManager::GetObject("SoulSpawner", gameObject()->Position(), 0.0f)) {
            if (SoulSpawner* spawner = burst->GetComponent<SoulSpawner>()) {
                spawner->SpawnSouls(data->soulReward);
            }
        }
    }
    if (effect) {
        effect->HideHealthBar();
    }
    controller->Death();
}

void AI_melee::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect) {
        SetState(State::follow);
    } else if (state != State::returnToPatrol) {
        StopAllRoutines();
        StartRoutine("TryFindPlayer");
    }
}

void AI_melee::SetAttackRange(PlayerController* playerController) {
    playerToHit = playerController;
    if (playerController) {
        SetState(State::attack);
    }
}

void AI_melee::HitPlayer() {
    if (data->shakeCameraOnAttack) {
        if (CameraController::instance) {
            CameraController::instance->PlayEnemyCritShake();
        }
    }
    if (playerToHit) {
        playerToHit->ChangeHealth(data->damage_melee);
    }
}

void AI_melee::FinishAttack() {
    attacking = false;
    if (animator) {
        animator->speed = 1.0f;
    }
    if (MainManager::instance && MainManager::instance->state == MainManager::State::lose) {
        SetState(State::returnToPatrol);
        return;
    }
    StopAllRoutines();
    StartRoutine(playerToHit ? "AttackAfterDelay" : "FollowAfterDelay");
}

void AI_melee::GetDamage(float damage, ProjectileController* projectile) {
    if (state == State::death) {
        return;
    }
    sb::Log::Write("healthToDeath=" + FormatNumber(health));
    const Settings& s = DataManager::setting;
    const bool fromBehind = brain_rules::FaceSameWay(*gameObject(), player);
    if (fromBehind && data->backBlock) {
        controller->GetDamageEffect(1, projectile, damage);
        if (!isDetectRange) {
            StartRoutine(TurnAround());
        }
        PlaySound(s.clip_shield, 1.0f, 0.0f);
        return;
    }
    if (!fromBehind && data->frontBlock) {
        controller->GetDamageEffect(1, projectile, damage);
        PlaySound(s.clip_shield, 1.0f, 0.0f);
        return;
    }
    PlaySound(s.clip_hit, 0.8f, 0.0f);
    int kind = 0;
    // Drawn for every unblocked hit, also when a shot cannot be critical.
    if (brain_rules::IsCritDamage(world().random) && !projectile) {
        damage = brain_rules::CritDamage(damage);
        kind = 2;
    }
    controller->GetDamageEffect(kind, projectile, damage);
    const float healthBefore = health;
    if (damage < health) {
        health -= damage;
        if (effect) {
            effect->ShowHealthBar(health, data->health);
        }
        if (!isDetectRange && !projectile) {
            StartRoutine(TurnAround());
        }
    } else {
        health = 0.0f;
        if (effect && effect->isBoss) {
            effect->ShowHealthBar(0.0f, data->health);
        }
        SetState(State::death);
    }
    if (projectile && projectile->isExpendable) {
        projectile->ChangeDamageInProjectile(healthBefore);
    }
}

sb::Routine AI_melee::Patrol() {
    controller->Idle();
    co_await sb::WaitSeconds{data->patrolPause};
    while (true) {
        if (state != State::attack) {
            controller->WalkLeft();
        }
        while (X() > leftPoint) {
            co_await sb::EndOfFrame{};
        }
        controller->Idle();
        co_await sb::WaitSeconds{data->patrolPause};
        if (state != State::attack) {
            controller->WalkRight();
        }
        while (X() < rightPoint) {
            co_await sb::EndOfFrame{};
        }
        controller->Idle();
        co_await sb::WaitSeconds{data->patrolPause};
    }
}

sb::Routine AI_melee::ReturnToStartPoint() {
    co_await sb::WaitSeconds{kReturnDelay};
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
    SetState(State::patrol);
}

sb::Routine AI_melee::FollowPlayer() {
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
    SetState(State::follow);
}

sb::Routine AI_melee::TryFindPlayer() {
    co_await sb::WaitSeconds{data->tryFindPlayerTime};
    SetState(State::returnToPatrol);
}

sb::Routine AI_melee::FollowAfterDelay() {
    co_await sb::WaitSeconds{kFollowDelay};
    SetState(State::follow);
}

sb::Routine AI_melee::AttackAfterDelay() {
    controller->Idle();
    co_await sb::WaitSeconds{data->attackInterval};
    SetState(State::attack);
}

sb::Routine AI_melee::TurnAround() {
    co_await sb::WaitSeconds{data->turnAroundDelay};
    gameObject()->localScale.x = -gameObject()->localScale.x;
}
