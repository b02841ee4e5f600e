/*
 * A patrolling summoner that acts on two independent cooldowns. For each action a "can" flag says
 * its cooldown is over and a "must" flag says the action is wanted; sensor calls, FinishAttack and
 * the cooldown routines test them and ask for the summon or attack state. Entering such a state
 * clears the wish and starts the cooldown, while the effect itself comes from SummonSkeletons or
 * PunchPlayer, called as animation events. Losing sight of the hero sends it home.
 */
#include "game/enemies/AI_shaman.h"

#include "game/data/DataManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/level/MainManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/world/PoolManager.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

AI_shaman::AI_shaman() {
    state = State::returnToPatrol;
    knobs.borders = BorderTest::none;
    // The two cooldown routines are left out of this list on purpose: one cut off in its wait
    // would leave canPush or canSummon false.
    knobs.stopByName = {"Patrol", "ReturnToStartPoint", "TurnAround"};
    knobs.bossBarAtZero = false;
    RegisterRoutine("PushCooldownCor", [this] { return PushCooldownCor(); });
    RegisterRoutine("SummonCooldownCor", [this] { return SummonCooldownCor(); });
    RegisterAttackEvents();
    RegisterCall("SummonSkeletons", [this] { SummonSkeletons(); });
    RegisterCall("PunchPlayer", [this] { PunchPlayer(); });
    const Settings& s = DataManager::setting;
    RegisterCall("SoundSpawn", [this, &s] { PlaySound(s.clip_spawn, 1.0f, 0.0f); });
    RegisterCall("SoundPush", [this, &s] { PlaySound(s.clip_harpyAttack, 1.0f, 0.0f); });
}

void AI_shaman::Read(sb::Fields& fields) {
    BrainBase::Read(fields);
    fields.Get("canSummon", canSummon);
    fields.Get("canPush", canPush);
}

void AI_shaman::HashState(sb::StateHasher& hasher) const {
    // The four flags decide the next action, so two shamans alike in everything else may still
    // behave differently.
    BrainBase::HashState(hasher);
    hasher.Add(canSummon);
    hasher.Add(canPush);
    hasher.Add(mustPush);
    hasher.Add(mustSummon);
}

void AI_shaman::Awake() {
    // The subscription is keyed by this object and must be removed in OnDestroy, or a lost level
    // would call into a destroyed shaman.
    MainManager::OnLose.Add(this, [this] { OnPlayerDeath(); });
    BrainBase::Awake();
}

void AI_shaman::OnDestroy() {
    MainManager::OnLose.Remove(this);
}

void AI_shaman::Start() {
    SetState(State::patrol);
}

bool AI_shaman::HeroDead() const {
    const PlayerController* hero = PlayerController::instance;
    // A missing hero counts as not dead.
    return hero && hero->state == PlayerController::State::death;
}

bool AI_shaman::CanSetState(State setState) const {
    switch (setState) {
        case State::patrol:
        case State::returnToPatrol:
        case State::attack:
        case State::summon:
        case State::idle:
        case State::death:
            // States outside this list, such as a chase or a search, are refused outright; the
            // listed ones must still pass the shared guard.
            return BrainBase::CanSetState(setState);
        default:
            return false;
    }
}

void AI_shaman::ExitState() {
    if (HeroDead()) {
        return;
    }
    // Here state is still the one being left, and only its own routine is stopped, so the
    // cooldowns keep counting.
    if (state == State::returnToPatrol) {
        StopRoutine("ReturnToStartPoint");
    } else if (state == State::patrol) {
        StopRoutine("Patrol");
    }
}

void AI_shaman::Act(float speed) {
    // Common opening of both actions: mark the attack as running, set the animation's pace and
    // halt the body before the caller starts the action itself.
    attacking = true;
    SetAnimationSpeed(speed);
    controller->Idle();
}

void AI_shaman::EnterState(State setState) {
    switch (setState) {
        case State::patrol:
        case State::returnToPatrol:
            BrainBase::EnterState(setState);  // its routines stopped by name, as the knobs say
            break;
        case State::attack:
            // The wish is used up on entry. FinishAttack or a hero coming into reach raises it
            // again, and PushCooldownCor reads it when the wait ends.
            mustPush = false;
            Act(data->attackSpeed_melee);
            controller->Attack(EnemyController::AttackType::melee);
            // The cooldown counts from the start of the blow, not its end: with a cooldown of 5 s
            // and a swing of 1 s, 4 s remain after the swing.
            StartRoutine("PushCooldownCor");
            break;
        case State::summon:
            mustSummon = false;
            Act(data->attackSpeed_melee);
            controller->Summon();
            StartRoutine("SummonCooldownCor");
            break;
        case State::idle:
            StopBrainRoutines();
            ClearAttack();
            controller->Idle();
            break;
        case State::death:
            // Every routine ends, the cooldowns too.
            StopAllRoutines();
            DeathSteps();
            break;
        default:
            break;
    }
}

void AI_shaman::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect) {
        // Idle comes first to end the walk and clear any attack before an action is chosen.
        SetState(State::idle);
        // Raised even when the cooldown is still running, so that SummonCooldownCor can summon
        // later if the hero is still in sight.
        mustSummon = true;
        if (canSummon) {
            SetState(State::summon);
        }
        if (mustPush && canPush && playerToHit) {
            SetState(State::attack);
        }
    } else if (state != State::returnToPatrol) {
        SetState(State::returnToPatrol);
    }
}

void AI_shaman::SetAttackRange(PlayerController* playerController) {
    playerToHit = playerController;
    if (playerController) {
        // Remembered even when the push is not ready. If the hero enters 2 s into a 3 s cooldown,
        // PushCooldownCor pushes at 3 s, provided the hero is still in reach.
        mustPush = true;
        if (canPush) {
            SetState(State::attack);
        }
    }
}

sb::Routine AI_shaman::PushCooldownCor() {
    canPush = false;
    co_await sb::WaitSeconds{data->pushCooldown};
    canPush = true;
    if (mustPush && playerToHit) {
        SetState(State::attack);
    }
}

sb::Routine AI_shaman::SummonCooldownCor() {
    canSummon = false;
    co_await sb::WaitSeconds{data->summonCooldown};
    canSummon = true;
    // A summon needs only sight of the hero, where the push above needs reach.
    if (mustSummon && isDetectRange) {
        SetState(State::summon);
    }
}

void AI_shaman::FinishAttack() {
    if (!EndAttack()) {
        return;
    }
    if (!isDetectRange) {
        SetState(State::returnToPatrol);
        return;
    }
    // Both wishes are renewed whatever the cooldowns say, so an action that is not ready now
    // starts from its own routine when its wait is over.
    mustPush = true;
    mustSummon = true;
    if (canSummon) {
        SetState(State::summon);
    }
    if (canPush && playerToHit) {
        SetState(State::attack);
    }
}

void AI_shaman::SummonSkeletons() {
    if (!data) {
        return;
    }
    sb::GameObject* self = gameObject();
    const sb::Vec2 at = self->Position();
    sb::GameObject* pair[2] = {nullptr, nullptr};
    const float sides[2] = {kSummonSide, -kSummonSide};
    for (int i = 0; i < 2; ++i) {
        // The name is checked before the template is instantiated, and a missing one leaves a null
        // that the later loop skips. A shaman at x 10 places the pair at 13 and 7.
        pair[i] = ContentHasTemplate(data->summonMob)
                      ? world().Instantiate(data->summonMob,
                                            at + sb::Vec2{sides[i], data->summonHeightOffset})
                      : nullptr;
        if (!pair[i]) {
            // The key holds the template's name, so repeated summons report the same missing
            // template once.
            sb::Log::Once("AI_shaman.summon." + data->summonMob,
                          "AI_shaman on " + self->name + ": no template \"" + data->summonMob +
                              "\" to summon; it summons nothing");
        }
    }
    for (float side : sides) {
        PoolManager::GetObject("SpawnEffect", at + sb::Vec2{side, 0.0f}, 0.0f);
    }
    const float heroX = HeroX();
    for (sb::GameObject* creature : pair) {
        if (!creature) {
            continue;
        }
        // The summoned never hold the exit shut.
        if (EnemyController* body = creature->GetComponent<EnemyController>()) {
            body->killToExit = false;
        }
        // They rise facing the hero, as the dead a crypt or a spawner brings do.
        if (heroX < creature->Position().x) {
            creature->FlipX();
        }
    }
}

void AI_shaman::PunchPlayer() {
    // Reach is checked again when the blow lands, so a hero that has stepped out of it is neither
    // pushed nor hurt.
    PlayerController* hero = playerToHit.Get();
    if (!hero) {
        return;
    }
    // The push leads away from the shaman: at 10 with the hero at 8 it is -1. At equal x it goes
    // right.
    const float direction = X() > hero->gameObject()->Position().x ? -1.0f : 1.0f;
    hero->GetPunch(data->pushSpeed, data->pushTime, direction);
    hero->ChangeHealth(data->pushDamage);
}

void AI_shaman::CheckParts(PartsReport& report) const {
    BrainBase::CheckParts(report);
    if (data && !report.HasTemplate(data->summonMob)) {
        report.Fault("its tuning's summonMob names no template (\"" + data->summonMob +
                     "\"); it summons nothing");
    }
}

void AI_shaman::OnPlayerDeath() {
    // With both facts cleared, a cooldown that ends later starts nothing, and a FinishAttack that
    // completes leads home. The state itself is not changed here.
    isDetectRange = false;
    playerToHit = nullptr;
}

std::vector<std::string> AI_shaman::RequiredData() const {
    return {"health",         "attackSpeed_melee", "soulReward",        "frontBlock",
            "backBlock",      "moveSpeed",         "patrolPause",       "turnAroundDelay",
            "pushDamage",     "pushCooldown",      "pushTime",          "pushSpeed",
            "summonCooldown", "summonMob",         "summonHeightOffset"};
}
