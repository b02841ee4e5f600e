/*
 * Carries out what a brain orders: movement, animation, hit display, push-back and death. SetState
 * turns an order into a signed moveDirection and animator parameters, and Update turns that into a
 * change of x on each frame unless a push is running. GetDamageEffect shows a hit and may start
 * the push, whose routine raises isPush for Update to read. Death plays the ending and settles the
 * count of enemies that lock the exit, which Start raised. Movement and blood need the tuning in
 * `data`; without it the enemy stands still.
 */
#include "game/enemies/EnemyController.h"

#include <cmath>
#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/enemies/EnemyBrain.h"
#include "game/enemies/EnemyData.h"
#include "game/player/CameraController.h"
#include "game/ui/NumberFormat.h"
#include "game/world/DamageText.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/PoolManager.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"

namespace {

// Ordered like SoundType, because Read casts the index: "girl" at index 2 becomes SoundType::girl.
// The loop bound there must grow with this table.
constexpr const char* kSoundTypeNames[] = {"none", "skeleton", "girl", "zombie"};

const sb::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const sb::Color kHitTint{1.0f, 0.0f, 0.0f, 0.8f};
const sb::Color kBlockBlue{0.3f, 0.55f, 1.0f, 1.0f};
const sb::Color kCritRed{1.0f, 0.15f, 0.1f, 1.0f};

}  // namespace

void EnemyController::Read(sb::Fields& fields) {
    fields.Get("killToExit", killToExit);
    fields.Get("mainBoss", mainBoss);
    std::string sound;
    if (fields.Get("soundType", sound)) {
        bool known = false;
        for (int i = 0; i < 4; ++i) {
            if (sound == kSoundTypeNames[i]) {
                soundType = static_cast<SoundType>(i);
                known = true;
            }
        }
        if (!known) {
            fields.Error("unknown soundType \"" + sound + "\"");
        }
    }
    fields.GetRef("killToExitIcon", killToExitIcon);
    fields.GetRefs("spriteToFadeOut", spriteToFadeOut);
}

// Speed and direction are left out because Update works them out again from these values, the
// tuning and the positions.
void EnemyController::HashState(sb::StateHasher& hasher) const {
    hasher.Add(static_cast<int>(state));
    hasher.Add(moveDirection);
    hasher.Add(isPush);
}

EnemyController::EnemyController() {
    // The strings are the handles that StartRoutine, StopRoutine and Invoke use later, so a
    // renamed routine must change in both places.
    RegisterRoutine("GetDamageCor", [this] { return GetDamageCor(); });
    RegisterRoutine("PushCor", [this] { return PushCor(); });
    RegisterCall("CheckOpenExit", [this] { CheckOpenExit(); });
    RegisterCall("FinishAttackAnim", [this] { FinishAttackAnim(); });
}

void EnemyController::Awake() {
    // Either component may be missing; later uses test for null, so such an enemy still moves and
    // dies.
    animator = gameObject()->GetComponent<sb::Animator>();
    rend = gameObject()->GetComponent<sb::SpriteRenderer>();
    player = world().FindWithTag("Player");
}

void EnemyController::Start() {
    FinishLevelZone* exit = FinishLevelZone::instance;
    if (killToExit && exit) {
        // Raised before the CheckOpenExit call below, so that the zone already counts this enemy.
        // The matching decrement is in this class's own CheckOpenExit.
        exit->enemyMustDieCount += 1.0f;
    }
    if (sb::GameObject* icon = killToExitIcon.Get()) {
        icon->SetActive(killToExit);
    }
    // Enemies that do not lock the exit make this call too.
    if (exit) {
        exit->CheckOpenExit(true);
    }
}

void EnemyController::Update() {
    if (!data) {
        return;
    }
    sb::GameObject* self = gameObject();
    // A push overrides the walking order without erasing it: moveDirection stays, and walking
    // resumes when isPush drops.
    if (isPush) {
        speed = data->pushBackSpeed;
        const sb::GameObject* hero = player.Get();
        const float heroX = hero ? hero->Position().x : self->Position().x;
        // Away from the hero: an enemy at x 5 with the hero at x 3 slides right. With equal
        // positions, or with no hero, it slides left.
        direction = self->Position().x > heroX ? 1.0f : -1.0f;
    } else {
        // moveDirection can exceed 1 in size because running folds the multiplier into it. With
        // moveSpeed 3 and runMultiplier 2, running left gives -2 * 3, or 6 units a second to the
        // left.
        direction = moveDirection;
        speed = data->moveSpeed;
    }
    sb::Vec2 pos = self->Position();
    pos.x += direction * speed * world().clock.DeltaTime();
    self->SetPosition(pos);
}

void EnemyController::SetBools(std::initializer_list<std::pair<const char*, bool>> bools) {
    if (!animator) {
        return;
    }
    for (const auto& [name, value] : bools) {
        animator->SetBool(name, value);
    }
}

void EnemyController::Trigger(const char* name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

// Lasting states set animator bools, while one-shot states fire a trigger and leave the bools
// alone. A repeated state is not filtered out: the trigger fires again, and death would count
// another kill, so death must be entered once per enemy.
void EnemyController::SetState(State setState) {
    const float run = data ? data->runMultiplier : 1.0f;
    switch (setState) {
        case State::idle:
            moveDirection = 0.0f;
            SetBools({{"walk", false}, {"run", false}, {"dive", false}, {"idle", true}});
            break;
        case State::walkRight:
        case State::walkLeft:
            moveDirection = setState == State::walkRight ? 1.0f : -1.0f;
            // Only walking and running change viewDirection; the other states keep the last
            // facing. It must be set before Flip, which reads it.
            viewDirection = moveDirection;
            Flip();
            SetBools({{"idle", false}, {"run", false}, {"walk", true}});
            break;
        case State::runRight:
        case State::runLeft:
            viewDirection = setState == State::runRight ? 1.0f : -1.0f;
            moveDirection = viewDirection * run;
            Flip();
            SetBools({{"idle", false}, {"walk", false}, {"run", true}});
            break;
        case State::attack_melee:
            moveDirection = 0.0f;
            Trigger("attack_melee");
            break;
        case State::attack_range:
            moveDirection = 0.0f;
            Trigger("attack_range");
            break;
        case State::teleport:
            moveDirection = 0.0f;
            Trigger("teleport");
            break;
        case State::death:
            moveDirection = 0.0f;
            DataManager::data.currKills += 1.0f;
            Trigger("death");
            break;
        case State::dive:
            moveDirection = 0.0f;
            SetBools({{"idle", false}, {"walk", false}, {"run", false}, {"dive", true}});
            break;
        case State::summon:
            moveDirection = 0.0f;
            Trigger("spell");
            break;
        case State::cast:
            moveDirection = 0.0f;
            Trigger("cast");
            break;
    }
    state = setState;
}

void EnemyController::Attack(AttackType type) {
    SetState(type == AttackType::range ? State::attack_range : State::attack_melee);
}

void EnemyController::Flip() {
    sb::Vec2 s = gameObject()->LocalScale();
    // Taking the absolute value first makes the result depend on viewDirection alone, so repeated
    // calls do not toggle: a scale of -2 with view 1 becomes 2 and stays 2.
    gameObject()->SetLocalScale({std::abs(s.x) * viewDirection, s.y});
}

void EnemyController::DoFlip() {
    gameObject()->FlipX();
}

void EnemyController::FlipToPlayer() {
    const sb::GameObject* hero = player.Get();
    if (!hero) {
        return;
    }
    sb::Vec2 s = gameObject()->LocalScale();
    // Sets the facing through the scale only and leaves viewDirection as it was, so the next walk
    // or run turns the sprite by its own direction again. At equal x the enemy faces left.
    s.x = gameObject()->Position().x < hero->Position().x ? std::abs(s.x) : -std::abs(s.x);
    gameObject()->SetLocalScale(s);
}

// Rounds the damage for display, sprays blood unless the hit was blocked, pushes the enemy and
// restarts the number and tint routine. In the default rounding mode 2.5 shows as 2 and 3.5 as 4.
// Health is not touched here.
void EnemyController::GetDamageEffect(int index, ProjectileController* projectile, float damage) {
    // Halves go to the even neighbour.
    getDamage = std::nearbyint(damage);
    if (index != 1 && data) {
        if (sb::GameObject* blood =
                PoolManager::GetObject("BloodEffect", gameObject()->Position(), 0.0f)) {
            // Blood sprays away from the hero: mirrored when the hero faces right.
            const sb::GameObject* hero = player.Get();
            const bool heroFacesRight = hero && hero->LossyScale().x > 0.0f;
            // The absolute value drops any mirroring the object already had, so the side depends
            // on the hero alone.
            blood->SetLocalScale({std::abs(blood->LocalScale().x) * (heroFacesRight ? -1.0f : 1.0f),
                                  blood->LocalScale().y});
            sb::GameObject* first = blood->ChildCount() > 0 ? blood->Child(0) : nullptr;
            if (sb::ParticleEffect* ps =
                    first ? first->GetComponent<sb::ParticleEffect>() : nullptr) {
                ps->startColor = data->bloodColor;
                ps->Play();
            }
        }
    }
    const EnemyBrain* brain = gameObject()->GetComponent<EnemyBrain>();
    const bool shieldman = brain && brain->BrainType() == Detector::Type::shieldman;
    // Shieldmen hold their ground, and a projectile pushes nobody; only melee hits on the other
    // kinds do.
    if (!shieldman && !projectile) {
        PushBack();
    }
    // The old routine must end first, or it would whiten the sprite too early: with hits at 0 and
    // 0.1 seconds, it would clear the second tint at 0.17 instead of 0.27.
    StopRoutine("GetDamageCor");
    // The routine takes no arguments, so the hit kind travels in this member and must be set
    // before the start.
    damageIndex_ = index;
    StartRoutine("GetDamageCor");
}

sb::Routine EnemyController::GetDamageCor() {
    const int index = damageIndex_;
    sb::GameObject* number = PoolManager::GetObject(
        "DamageText", gameObject()->Position() + sb::Vec2{0.0f, 0.75f}, 0.0f);
    // The label sits two levels below the pooled object. If any link is missing the text is
    // skipped, but tint and shake still happen.
    sb::GameObject* holder = number && number->ChildCount() > 0 ? number->Child(0) : nullptr;
    sb::GameObject* labelObject = holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
    sb::Text* label = labelObject ? labelObject->GetComponent<sb::Text>() : nullptr;
    if (labelObject) {
        // A critical hit enlarges the label, and a pooled object may come back with that size, so
        // the scale starts from 1 again.
        labelObject->SetLocalScale({1.0f, 1.0f});
        if (DamageText* floater = number->GetComponent<DamageText>()) {
            // The text heads for a point 4 units up and up to 3 units to either side, which
            // spreads the numbers of quick hits.
            floater->target =
                labelObject->Position() + sb::Vec2{world().random.Range(-3.0f, 3.0f), 4.0f};
        }
    }
    const bool tinted = index == 0 || index == 2;
    if (tinted && rend) {
        rend->color = kHitTint;
    }
    if (index == 0) {
        if (CameraController::instance) {
            CameraController::instance->PlayEnemyHitShake();
        }
        if (label) {
            label->color = kWhite;
            label->text = FormatNumber(getDamage);
        }
    } else if (index == 1) {
        if (label) {
            label->color = kBlockBlue;
            label->text = "BLOCK";
        }
    } else if (index == 2) {
        if (CameraController::instance) {
            CameraController::instance->PlayEnemyCritShake();
        }
        if (label) {
            label->color = kCritRed;
            label->text = FormatNumber(getDamage);
            // From the scale of 1 set above, this gives 1.6.
            labelObject->SetLocalScale(labelObject->LocalScale() * 1.6f);
        }
    }
    co_await sb::WaitSeconds{kTintTime};
    // Runs after a block as well. A block that arrives during a tint has stopped the routine that
    // would have cleared it, so this reset does it instead.
    if (rend) {
        rend->color = kWhite;
    }
}

void EnemyController::PushBack() {
    // A new push replaces the running one, so the full pushBackTime counts from the latest hit.
    StopRoutine("PushCor");
    StartRoutine("PushCor");
}

sb::Routine EnemyController::PushCor() {
    sb::Log::Write("StartPush");
    isPush = true;
    co_await sb::WaitSeconds{data ? data->pushBackTime : 0.0f};
    isPush = false;
    sb::Log::Write("FinishPush");
}

void EnemyController::Death() {
    if (AudioManager* audio = AudioManager::instance) {
        const Settings& s = DataManager::setting;
        switch (soundType) {
            case SoundType::none:
                break;
            case SoundType::skeleton:
                audio->PlayClip(s.clip_deathSkeleton, 0.5f, 0.1f);
                break;
            case SoundType::girl:
                audio->PlayClip(s.clip_deathGirl, 0.6f, 0.1f);
                break;
            case SoundType::zombie:
                audio->PlayClip(s.clip_deathZombie, 0.7f, 0.1f);
                break;
        }
    }
    // This also adds the kill to the player's data.
    SetState(State::death);

    sb::GameObject* self = gameObject();
    // The final boss keeps the children before position 3 and after 7 (its authored remains).
    for (int i = 0; i < self->ChildCount(); ++i) {
        if (!mainBoss || (i >= 3 && i <= 7)) {
            self->Child(i)->SetActive(false);
        }
    }
    for (const sb::ObjectRef& ref : spriteToFadeOut) {
        if (sb::GameObject* sprite = ref.Get()) {
            // Must follow the loop above: a sprite that is also a child was just hidden there and
            // has to be shown again for its 3-second fade.
            sprite->SetActive(true);
            sb::Tweens::FadeAlpha(sprite, 0.0f, 3.0f);
        }
    }
    const EnemyBrain* boss3 = nullptr;
    for (EnemyBrain* brain : self->GetComponents<EnemyBrain>()) {
        if (brain->BrainType() == Detector::Type::boss3) {
            boss3 = brain;
        }
    }
    for (EnemyBrain* brain : self->GetComponents<EnemyBrain>()) {
        // Brains that return false here, such as those that act on after death, stay enabled.
        if (brain->DisabledAtDeath()) {
            brain->SetEnabled(false);
            break;
        }
    }
    if (killToExit) {
        // The third boss holds the exit shut for 2 more seconds; for the others it is updated at
        // once.
        if (boss3) {
            Invoke("CheckOpenExit", 2.0f);
        } else {
            CheckOpenExit();
        }
    }
    SetEnabled(false);
}

void EnemyController::CheckOpenExit() {
    if (sb::GameObject* icon = killToExitIcon.Get()) {
        icon->SetActive(false);
    }
    if (FinishLevelZone* exit = FinishLevelZone::instance) {
        // Takes back what Start added, so it must run once for each enemy that was counted.
        exit->enemyMustDieCount -= 1.0f;
        exit->CheckOpenExit(false);
    }
}

void EnemyController::FinishAttackAnim() {
    sb::Log::Write("FinishAnim");
}
