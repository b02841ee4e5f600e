/*
 * Wears a crystal down blow by blow and releases souls when it breaks. Awake gathers the collider,
 * the visible crystal, its animation and the shards, and any of them may be null afterwards.
 * GetDamage plays the feedback, lowers health and hands over to DestroyCrystal, which hides only
 * the inner crystal and disables the component, so the object itself stays in the level.
 */
#include "game/world/Crystal.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/world/PoolManager.h"
#include "game/world/SoulSpawner.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/services/Log.h"

void Crystal::Read(sb::Fields& fields) {
    fields.Get("health", health);
    fields.Get("soulReward", soulReward);
}

void Crystal::HashState(sb::StateHasher& hasher) const {
    hasher.Add(health);
}

void Crystal::Awake() {
    sb::GameObject* self = gameObject();
    hurtCol = self->GetComponent<sb::BoxCollider>();
    crystal = self;
    // Walks down one child per index; a missing step leaves crystal null and the remaining steps
    // keep it null.
    for (int index : kCrystalPath) {
        crystal = crystal ? crystal->Child(index) : nullptr;
    }
    anim = crystal ? crystal->GetComponent<sb::Animator>() : nullptr;
    const sb::GameObject* shards = self->Child(kParticlesChild);
    ps = shards ? shards->GetComponent<sb::ParticleEffect>() : nullptr;
    CheckPartsAtRuntime(*this, *this);
}

void Crystal::CheckParts(PartsReport& report) const {
    const sb::GameObject* self = gameObject();
    if (!self->GetComponent<sb::BoxCollider>()) {
        report.Fault("no box collider of its own: the hero's blade never finds it");
    }
    const sb::GameObject* look = self;
    for (int index : kCrystalPath) {
        look = look ? look->Child(index) : nullptr;
    }
    if (!look) {
        report.Fault("no crystal at child 0/0/0 to hide when it breaks");
    }
    const sb::GameObject* shards = self->Child(kParticlesChild);
    if (!shards || !shards->GetComponent<sb::ParticleEffect>()) {
        report.Fault("no particle effect on child 1 to play on a blow");
    }
    // The pool belongs to the level rather than to this object, so a crystal with all its own
    // parts can still fail here.
    if (!report.HasPool("SoulSpawner")) {
        report.Fault("the level's pools have no \"SoulSpawner\" for its souls");
    }
}

void Crystal::GetDamage(float damage) {
    // A broken crystal has left the hero's list; nothing else hits it.
    if (!enabled()) {
        return;
    }
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_crystalHit, 1.0f, 0.0f);
    }
    if (CameraController::instance) {
        CameraController::instance->PlayEnemyHitShake();
    }
    if (ps) {
        ps->Play();
    }
    health -= damage;
    if (anim) {
        anim->SetTrigger("hit");
    }
    // Health below 1 breaks it: 10 health and blows of 4 leave 6, then 2, then -2, so the third
    // blow shatters it.
    if (health < 1.0f) {
        DestroyCrystal();
    }
}

void Crystal::DestroyCrystal() {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_crystalCrash, 1.0f, 0.0f);
    }
    // Only the collider is disabled, because it sits on the crystal's own root object, which must
    // stay active for the rock to remain.
    if (hurtCol) {
        hurtCol->SetEnabled(false);
    }
    // The souls come from a pooled burst placed at the crystal; if the pool gives none, the
    // crystal still breaks but pays no reward.
    if (sb::GameObject* burst =
            PoolManager::GetObject("SoulSpawner", gameObject()->Position(), 0.0f)) {
        if (SoulSpawner* spawner = burst->GetComponent<SoulSpawner>()) {
            spawner->SpawnSouls(soulReward);
        }
    }
    if (crystal) {
        crystal->SetActive(false);
    }
    if (PlayerController* hero = PlayerController::instance) {
        PlayerController::Unlist(hero->hitCrystal, this);
    }
    SetEnabled(false);
}
