/*
 * Raises enemies at a steady interval and takes blows until its health runs out. Awake finds the
 * child parts and turns the patrol offsets into world positions, which RaiseOne later hands to
 * each enemy. StartSpawn and StopSpawn run and halt the raising routine by name. GetDamage plays
 * the effects of a blow, lowers health and calls DestroyCrypt, which ends the raising and disables
 * the component; that disabled state is what marks a ruin.
 */
#include "game/world/Crypt.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/enemies/EnemyBrain.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

Crypt::Crypt() {
    RegisterRoutine("SpawnEnemyCor", [this] { return SpawnEnemyCor(); });
}

void Crypt::Read(sb::Fields& fields) {
    fields.Get("health", health);
    fields.GetName("ruinedSprite", sb::NameKind::Sprite, ruinedSprite);
    fields.GetName("mobToSpawn", sb::NameKind::Template, mobToSpawn);
    fields.Get("spawnInterval", spawnInterval);
    fields.Get("patrolDistance", patrolDistance);
    fields.Get("stopPointRight", stopPointRight);
    fields.Get("stopPointLeft", stopPointLeft);
    fields.Get("spawnOffset", spawnOffset);
}

void Crypt::HashState(sb::StateHasher& hasher) const {
    hasher.Add(health);
}

void Crypt::Awake() {
    sb::GameObject* self = gameObject();
    if (sb::GameObject* picture = self->Child(kPictureChild)) {
        rend = picture->GetComponent<sb::SpriteRenderer>();
        anim = picture->GetComponent<sb::Animator>();
    }
    if (const sb::GameObject* dust = self->Child(kParticlesChild)) {
        ps = dust->GetComponent<sb::ParticleEffect>();
    }
    detectCol = self->Child(kDetectChild);
    hurtCol = self->Child(kHurtChild);
    const float x = self->Position().x;
    // Offsets become world x positions: a crypt at x = 10 with offsets 3 and -3 gives limits of 13
    // and 7. They are worked out once, so moving the crypt later does not shift them.
    stopRight = x + stopPointRight;
    stopLeft = x + stopPointLeft;
    CheckPartsAtRuntime(*this, *this);
}

// Reports each missing part separately rather than stopping at the first, so one run lists them
// all.
void Crypt::CheckParts(PartsReport& report) const {
    const sb::GameObject* self = gameObject();
    struct Zone {
        int child;
        const char* tag;
        const char* lack;
    };
    for (const Zone z : {Zone{kDetectChild, "crypt_detect", "it never knows the hero is near"},
                         Zone{kHurtChild, "crypt_hurt", "the hero's blade never finds it"}}) {
        const sb::GameObject* zone = self->Child(z.child);
        // The tag is checked along with the index, because children in the wrong order would put
        // the wrong zone in detectCol or hurtCol.
        if (!zone || zone->tag != z.tag) {
            report.Fault("no zone tagged \"" + std::string(z.tag) + "\" at child " +
                         std::to_string(z.child) + ": " + z.lack);
        }
    }
    const sb::GameObject* picture = self->Child(kPictureChild);
    if (!picture || !picture->GetComponent<sb::SpriteRenderer>()) {
        report.Fault("no picture at child 2 to show the ruin on");
    }
    const sb::GameObject* dust = self->Child(kParticlesChild);
    if (!dust || !dust->GetComponent<sb::ParticleEffect>()) {
        report.Fault("no particle effect on child 3 to play on a blow");
    }
    if (!report.HasTemplate(mobToSpawn)) {
        report.Fault("mobToSpawn names no template (\"" + mobToSpawn + "\"); it raises nothing");
    }
}

void Crypt::StartSpawn() {
    StartRoutine("SpawnEnemyCor");
}

void Crypt::StopSpawn() {
    StopRoutine("SpawnEnemyCor");
}

sb::Routine Crypt::SpawnEnemyCor() {
    while (true) {
        // Raising comes before the wait, so the first enemy appears without a delay.
        RaiseOne();
        co_await sb::WaitSeconds{spawnInterval};
    }
}

void Crypt::RaiseOne() {
    sb::GameObject* self = gameObject();
    // The template is looked up first; an unknown name leads to the log entry below, and the
    // routine carries on with its next wait.
    sb::GameObject* mob = ContentHasTemplate(mobToSpawn)
                              ? world().Instantiate(mobToSpawn, self->Position() + spawnOffset)
                              : nullptr;
    if (!mob) {
        // The key joins the crypt's name and the template, so the same failure is not logged again
        // at every interval.
        sb::Log::Once("Crypt.mob." + self->name + "." + mobToSpawn,
                      "Crypt on " + self->name + ": no template \"" + mobToSpawn +
                          "\" to raise; it raises nothing");
        return;
    }
    const sb::GameObject* hero = world().FindWithTag("Player");
    const bool heroRight = hero && hero->Position().x > self->Position().x;
    // An enemy is flipped when the hero is to the left, at the same x, or absent.
    if (!heroRight) {
        mob->FlipX();
    }
    if (EnemyBrain* brain = mob->GetComponent<EnemyBrain>()) {
        brain->SetPatrolLimits(patrolDistance, stopRight, stopLeft);
    }
}

void Crypt::GetDamage(float damage) {
    if (!enabled()) {
        return;  // a ruin
    }
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_cryptHit, 1.0f, 0.0f);
    }
    if (ps) {
        ps->Play();
    }
    if (CameraController::instance) {
        CameraController::instance->PlayEnemyHitShake();
    }
    if (anim) {
        anim->SetTrigger("hit");
    }
    health -= damage;
    // Anything below 1 counts as broken, so a fraction of health cannot keep the crypt standing.
    // With health 30 and blows of 10 it goes 20, 10, 0 and breaks on the third.
    if (health < 1.0f) {
        DestroyCrypt();
    }
}

void Crypt::DestroyCrypt() {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_cryptCrash, 1.0f, 0.0f);
    }
    if (hurtCol) {
        hurtCol->SetActive(false);
    }
    if (detectCol) {
        detectCol->SetActive(false);
    }
    // The hero keeps a list of crypts within reach of a blow; the ruin has to leave it here.
    if (PlayerController* hero = PlayerController::instance) {
        PlayerController::Unlist(hero->hitCrypt, this);
    }
    StopSpawn();
    // Without a ruin sprite the picture and its animation stay as they are.
    if (rend && !ruinedSprite.empty()) {
        // The crypt's animation would draw over the ruin with its next frame.
        if (anim) {
            anim->SetEnabled(false);
        }
        rend->SetSprite(ruinedSprite);
    }
    SetEnabled(false);
}
