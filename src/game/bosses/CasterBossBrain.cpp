/*
 * Adds a spell on a cooldown to the walking boss's states. canCast tells that the cooldown has run
 * out, mustCast that a cast is owed, and casting that one is under way. Noticing the hero or
 * finishing a blow makes a cast owed, and it starts then or when CastCooldownCor ends. FinishCast
 * must be called to end it, since until then CanSetState refuses every state but death. A delay
 * routine then leads to a blow or a chase.
 */
#include "game/bosses/CasterBossBrain.h"

#include "game/bosses/BossEffects.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

CasterBossBrain::CasterBossBrain() {
    knobs.logs.followDelay = true;
    // A new routine that a change of state has to cut off must be added to this list.
    knobs.stopByName = {"Patrol",           "ReturnToStartPoint", "FollowPlayer", "TryFindPlayer",
                        "FollowAfterDelay", "AttackAfterDelay",   "TurnAround"};
    RegisterRoutine("CastCooldownCor", [this] { return CastCooldownCor(); });
    RegisterRoutine("AttackAfterDelay", [this] { return AttackAfterDelay(); });
    RegisterRoutine("FollowAfterDelay", [this] { return FollowAfterDelay(); });
    RegisterCall("FinishCast", [this] { FinishCast(); });
    RegisterCall("CastShakeCamera", [this] { CastShakeCamera(); });
    RegisterCall("PlaySmoke", [this] { PlaySmoke(); });
}

void CasterBossBrain::Read(sb::Fields& fields) {
    BossBrain::Read(fields);
    fields.Get("frontBlock", frontBlock);
    fields.Get("backBlock", backBlock);
    fields.GetName("UltimateObj", sb::NameKind::Template, UltimateObj);
    fields.GetRefs("Aura", Aura);
    if (fields.Raw("data") && data && data->bossCastCooldown1 <= 0.0f) {
        fields.Error("data: the tuning record has no cast cooldown (bossCastCooldown1 > 0)");
    }
}

void CasterBossBrain::HashState(sb::StateHasher& hasher) const {
    BossBrain::HashState(hasher);
    hasher.Add(casting);
    hasher.Add(mustCast);
    hasher.Add(canCast);
}

EnemyTraits CasterBossBrain::Traits() const {
    // The traits are put together from the current flags at each call, so a shield raised during
    // the fight counts from the next call on.
    EnemyTraits traits = BossBrain::Traits();
    traits.frontBlock = traits.frontBlock || frontBlock;
    traits.backBlock = traits.backBlock || backBlock;
    return traits;
}

float CasterBossBrain::Cooldown() {
    if (data->bossCastCooldown1 > 0.0f) {
        return data->bossCastCooldown1;
    }
    // This runs for every cooldown, so the flag keeps the log to one line.
    if (!toldNoCooldown_) {
        toldNoCooldown_ = true;
        sb::Log::Write(std::string(TypeName()) + " on " + gameObject()->name +
                       ": the tuning record has no cast cooldown, casting every " +
                       std::to_string(static_cast<int>(kFallbackCooldown)) + " s");
    }
    return kFallbackCooldown;
}

// ---- States ----

bool CasterBossBrain::CanSetState(State setState) const {
    // In the delay after FinishCast the state is still cast but casting is false, so the base's
    // rule decides again.
    if (state == State::cast && casting && setState != State::death) {
        return false;
    }
    return BossBrain::CanSetState(setState);
}

void CasterBossBrain::EnterState(State setState) {
    if (setState != State::cast) {
        BossBrain::EnterState(setState);
        return;
    }
    controller->Idle();
    // A delay left running could otherwise ask for a blow or a chase during the cast.
    StopBrainRoutines();
    sb::Log::Write(CastLog());
    // The debt is paid here. Without this, the end of the cooldown would start another cast that
    // no sighting or blow had asked for.
    mustCast = false;
    casting = true;
    if (animator) {
        animator->speed = 1.0f;
    }
    controller->Cast();
    // The cooldown runs from the start of each cast.
    StartRoutine("CastCooldownCor");
}

void CasterBossBrain::StartBattle() {
    BossBrain::StartBattle();
    // The cooldown starts with canCast false, so the first cast comes a full cooldown after the
    // battle's start at the earliest.
    StartRoutine("CastCooldownCor");
}

sb::Routine CasterBossBrain::CastCooldownCor() {
    canCast = false;
    co_await sb::WaitSeconds{Cooldown()};
    canCast = true;
    // A debt that came due during the cooldown is paid here if the hero is in sight. Otherwise
    // canCast stays true and the next sighting casts at once.
    if (mustCast && isDetectRange) {
        SetState(State::cast);
    }
}

// ---- Sensors and the cycle ----

void CasterBossBrain::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect && battleStarted) {
        // Set even when the boss can only chase for now, so that the end of the cooldown breaks
        // into the chase with a cast.
        mustCast = true;
        SetState(canCast ? State::cast : State::follow);
    } else if (state != State::returnToPatrol) {
        StopBrainRoutines();
        StartRoutine("TryFindPlayer");
    }
}

void CasterBossBrain::FinishAttack() {
    if (!EndAttack()) {
        return;
    }
    if (!isDetectRange || casting) {
        // Out of sight the boss stands where it struck until a sensor or the cooldown moves it.
        return;
    }
    // Set before the test so that a cooldown ending during the delay below can still start the
    // cast, which then stops the delay.
    mustCast = true;
    if (canCast) {
        SetState(State::cast);
    } else {
        // With the hero in reach the boss strikes again after attackInterval, otherwise it resumes
        // the chase after kFollowDelay.
        StartRoutine(playerToHit ? "AttackAfterDelay" : "FollowAfterDelay");
    }
}

void CasterBossBrain::FinishCast() {
    if (animator) {
        animator->speed = 1.0f;
    }
    // Must come before the SetState below, which CanSetState would refuse while casting is true.
    casting = false;
    if (LevelLost()) {
        SetState(State::returnToPatrol);
        return;
    }
    StopBrainRoutines();
    // The state stays "cast" through the delay.
    StartRoutine(playerToHit ? "AttackAfterDelay" : "FollowAfterDelay");
}

sb::Routine CasterBossBrain::AttackAfterDelay() {
    controller->Idle();
    co_await sb::WaitSeconds{data->attackInterval};
    // Tested again after the wait, so a cast begun meanwhile is not asked to change state.
    if (!casting) {
        SetState(State::attack);
    }
}

sb::Routine CasterBossBrain::FollowAfterDelay() {
    sb::Log::Write("START_FOLLOWDELAY");
    co_await sb::WaitSeconds{kFollowDelay};
    if (!casting) {
        SetState(State::follow);
    }
}

// ---- The hit rule ----

bool CasterBossBrain::FrontBlocked() const {
    return data->frontBlock || frontBlock;
}

bool CasterBossBrain::BackBlocked() const {
    return data->backBlock || backBlock;
}

// ---- The cast's events ----

void CasterBossBrain::CastShakeCamera() {
    boss_effects::SuperShake();
}

void CasterBossBrain::PlaySmoke() {
    boss_effects::PlaySmoke(gameObject()->Position());
}

void CasterBossBrain::MakeUltimate(sb::Vec2 offset) {
    const sb::Vec2 at = gameObject()->Position();
    // The offset is not mirrored by the boss's facing: at (10, 2), an offset of (-4.5, -2.47)
    // gives (5.5, -0.47).
    if (world().Instantiate(UltimateObj, {at.x + offset.x, at.y + offset.y})) {
        return;
    }
    // A failed copy leaves the cast itself running, and only the first failure is logged.
    if (!toldNoUltimate_) {
        toldNoUltimate_ = true;
        sb::Log::Write(std::string(TypeName()) + " on " + gameObject()->name +
                       ": no ultimate template \"" + UltimateObj + "\", the cast makes nothing");
    }
}
