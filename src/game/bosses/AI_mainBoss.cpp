/*
 * Runs the last boss's fight as a chain of routines and named calls. StartBattle starts the fire
 * cooldown and NextAction, which waits and then begins one spell or combo. The loop goes on only
 * through FinishAttack, which plays the next blow or, with attackList empty, starts NextAction
 * again. canFire and canMeteor are raised by the cooldown routines and cleared when their spell
 * begins. Death stops the routines and with them the loop.
 */
#include "game/bosses/AI_mainBoss.h"

#include "game/bosses/BossEffects.h"
#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/enemies/CharacterEffect.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace {

// Used when the tuning record has no spell cooldown (said once in the log).
constexpr float kFallbackCooldown = 8.0f;

}  // namespace

AI_mainBoss::AI_mainBoss() {
    knobs.borders = BorderTest::none;
    knobs.bossHidesBar = true;
    RegisterAttackEvents();
    RegisterRoutine("NextAction", [this] { return NextAction(); });
    RegisterRoutine("FireCooldown", [this] { return FireCooldown(); });
    RegisterRoutine("MeteorCooldown", [this] { return MeteorCooldown(); });
    RegisterCall("StartBattle", [this] { StartBattle(); });
    RegisterCall("CastSpell", [this] { CastSpell(); });
    RegisterCall("CastShakeCamera", [this] { CastShakeCamera(); });
    RegisterCall("PlaySmoke", [this] { PlaySmoke(); });
    // The lambdas below keep a reference to this static object, so it outlives the constructor's
    // local name.
    const Settings& s = DataManager::setting;
    RegisterCall("SoundHand", [this, &s] { PlaySound(s.clip_boss6_hand, 1.0f, 0.0f); });
    RegisterCall("SoundHit", [this, &s] { PlaySound(s.clip_boss6_hit, 1.0f, 0.2f); });
    RegisterCall("SoundFire", [this, &s] { PlaySound(s.clip_boss6_fire, 1.0f, 0.0f); });
    RegisterCall("SoundMeteorVoice",
                 [this, &s] { PlaySound(s.clip_boss6_meteorVoice, 1.0f, 0.0f); });
    RegisterCall("SoundDeath", [this, &s] { PlaySound(s.clip_boss6_death, 1.0f, 0.0f); });
}

void AI_mainBoss::Read(sb::Fields& fields) {
    BrainBase::Read(fields);
    // An empty name is caught before GetRef so that the error can say what is missing. An absent
    // field goes on to GetRef.
    if (const nlohmann::json* meteor = fields.Raw("ultimate_meteor");
        meteor && meteor->is_string() && meteor->get<std::string>().empty()) {
        fields.Error("ultimate_meteor: names no meteor object");
    } else {
        fields.GetRef("ultimate_meteor", ultimate_meteor);
    }
    fields.Get("canFire", canFire);
    fields.Get("canMeteor", canMeteor);
    // The cooldowns are judged only when these fields name a record and it was found, since data
    // can be null here.
    if (fields.Raw("data") && data &&
        (data->bossCastCooldown1 <= 0.0f || data->bossCastCooldown2 <= 0.0f)) {
        fields.Error(
            "data: the tuning record has no spell cooldowns (bossCastCooldown1 and "
            "bossCastCooldown2 > 0)");
    }
}

void AI_mainBoss::HashState(sb::StateHasher& hasher) const {
    hasher.Add(health);
    hasher.Add(canFire);
    hasher.Add(canMeteor);
    // The blows still waiting enter the hash by their number, not by their names.
    hasher.Add(static_cast<int>(attackList.size()));
}

void AI_mainBoss::Awake() {
    BrainBase::Awake();
    // A brain that is disabled after the base's Awake will not cast, so it says nothing. The flag
    // set here keeps CastSpell from logging the same lack again.
    if (enabled() && !ultimate_meteor) {
        sb::Log::Write("AI_mainBoss on " + gameObject()->name +
                       ": no meteor object, the meteor spell will make nothing");
        toldNoMeteor_ = true;
    }
}

void AI_mainBoss::Start() {
    Invoke("StartBattle", kBattleDelay);
}

void AI_mainBoss::Update() {
    // Developer keys: a combo or the fire spell at once.
    sb::Input& input = world().input();
    // The keys skip the pause and the readiness test but keep the rest: Fire still clears canFire
    // and starts the meteor cooldown.
    if (input.GetKeyDown("Keypad 0")) {
        Attack();
    }
    if (input.GetKeyDown("Keypad 1")) {
        Fire();
    }
}

float AI_mainBoss::Cooldown(float value, const char* name) {
    // Zero and below count as not set and give 8 s, while a small value such as 0.1 is used as it
    // is.
    if (value > 0.0f) {
        return value;
    }
    sb::Log::Write(std::string("AI_mainBoss on ") + gameObject()->name +
                   ": the tuning record has no " + name + ", waiting " +
                   std::to_string(static_cast<int>(kFallbackCooldown)) + " s");
    return kFallbackCooldown;
}

// ---- The loop ----

void AI_mainBoss::StartBattle() {
    sb::Log::Write("StartBattle");
    // Unless a flag is authored true, combos fill the time until this cooldown ends. The meteor
    // can only follow a fire spell, because only Fire starts its cooldown.
    StartRoutine("FireCooldown");
    StartRoutine("NextAction");
}

sb::Routine AI_mainBoss::NextAction() {
    sb::Log::Write("START ACTION");
    co_await sb::WaitSeconds{world().random.Range(kPauseMin, kPauseMax)};
    // When both spells are ready the meteor goes first and canFire stays true for a later turn.
    // The routine ends after one action.
    if (canMeteor) {
        Meteor();
    } else if (canFire) {
        Fire();
    } else {
        Attack();
    }
}

void AI_mainBoss::Meteor() {
    sb::Log::Write("METEOR");
    // Cleared at the start of the spell, so the next NextAction cannot choose it again before
    // MeteorCooldown has run.
    canMeteor = false;
    StartRoutine("FireCooldown");
    if (animator) {
        animator->SetTrigger("ultimate_meteor");
    }
}

void AI_mainBoss::Fire() {
    sb::Log::Write("FIRE");
    canFire = false;
    StartRoutine("MeteorCooldown");
    if (animator) {
        animator->SetTrigger("ultimate_fire");
    }
}

sb::Routine AI_mainBoss::FireCooldown() {
    co_await sb::WaitSeconds{Cooldown(data->bossCastCooldown1, "bossCastCooldown1")};
    // Only marks the spell as ready. It is cast when a later NextAction reaches its choice.
    canFire = true;
}

sb::Routine AI_mainBoss::MeteorCooldown() {
    co_await sb::WaitSeconds{Cooldown(data->bossCastCooldown2, "bossCastCooldown2")};
    canMeteor = true;
}

void AI_mainBoss::Attack() {
    sb::Log::Write("ATTACK");
    SetAttackCombo();
    PlayNextOfCombo();
}

void AI_mainBoss::SetAttackCombo() {
    attackList.clear();
    std::vector<int> pool = {1, 2, 3, 4};
    // Range leaves out its upper end for whole numbers, so the length is 2, 3 or 4. It must not
    // exceed the size of the pool, or the picks would run out.
    const int length = world().random.Range(2, 5);
    for (int i = 0; i < length; ++i) {
        const int pick = world().random.Range(0, static_cast<int>(pool.size()));
        attackList.push_back("attack_" + std::to_string(pool[static_cast<size_t>(pick)]));
        // Taking the pick out prevents repeats: from {1, 2, 3, 4}, pick 2 gives "attack_3" and
        // leaves {1, 2, 4}.
        pool.erase(pool.begin() + pick);
    }
}

void AI_mainBoss::PlayNextOfCombo() {
    if (attackList.empty()) {
        return;
    }
    if (animator) {
        animator->SetTrigger(attackList.front());
    }
    // A blow leaves the list as soon as it is triggered, so an empty list means that the last one
    // is already playing. With {attack_3, attack_1}, the first FinishAttack triggers attack_1 and
    // the second starts NextAction.
    attackList.erase(attackList.begin());
}

void AI_mainBoss::FinishAttack() {
    if (attackList.empty()) {
        StartRoutine("NextAction");
    } else {
        PlayNextOfCombo();
    }
}

void AI_mainBoss::SetAttackRange(PlayerController* playerController) {
    // Only remembers who is in reach. Unlike a sensor that changes state, it leaves the loop
    // alone.
    playerToHit = playerController;
}

// ---- Spells and effects ----

void AI_mainBoss::CastSpell() {
    if (sb::GameObject* meteor = ultimate_meteor.Get()) {
        // The spell switches on one authored object and makes no copy.
        meteor->SetActive(true);
    } else if (!toldNoMeteor_) {
        toldNoMeteor_ = true;
        sb::Log::Write("AI_mainBoss on " + gameObject()->name + ": no meteor object to cast");
    }
    sb::Log::Write("Cast");
}

void AI_mainBoss::CastShakeCamera() {
    boss_effects::SuperShake();
}

void AI_mainBoss::PlaySmoke() {
    boss_effects::PlaySmoke(gameObject()->Position());
}

// ---- Death ----

void AI_mainBoss::Death() {
    if (MainManager::instance) {
        // Started on the level controller and not on this brain, so the StopAllRoutines below does
        // not end it.
        MainManager::instance->StartRoutine("WinLastBossCor");
    }
    if (AudioManager::instance) {
        AudioManager::instance->StopMusic();
    }
    // Ends the cooldowns and any waiting NextAction, so no new action follows the death. It comes
    // before DeathSteps so that it cannot cut off a routine started there.
    StopAllRoutines();
    DeathSteps();
}
