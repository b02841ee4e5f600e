#include "game/world/Crystal.h"

#include <algorithm>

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
    for (int index : kCrystalPath) {
        crystal = crystal ? crystal->Child(index) : nullptr;
    }
    anim = crystal ? crystal->GetComponent<sb::Animator>() : nullptr;
    const sb::GameObject* shards = self->Child(kParticlesChild);
    ps = shards ? shards->GetComponent<sb::ParticleEffect>() : nullptr;
    if (!hurtCol || !crystal || !ps) {
        sb::Log::Once("Crystal.parts." + self->name,
                      "Crystal on " + self->name + ": " +
                          (!hurtCol   ? "no box collider"
                           : !crystal ? "no crystal at child 0/0/0"
                                      : "no particle effect on child 1") +
                          "; it breaks without it");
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
    if (health < 1.0f) {
        DestroyCrystal();
    }
}

void Crystal::DestroyCrystal() {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_crystalCrash, 1.0f, 0.0f);
    }
    if (hurtCol) {
        hurtCol->SetEnabled(false);
    }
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
        auto at = std::find_if(hero->hitCrystal.begin(), hero->hitCrystal.end(),
                               [this](const sb::Ref<Crystal>& r) { return r.Get() == this; });
        if (at != hero->hitCrystal.end()) {
            hero->hitCrystal.erase(at);
        }
    }
    SetEnabled(false);
}
