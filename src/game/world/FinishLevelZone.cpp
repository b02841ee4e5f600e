/*
 * Decides when the level exit opens and completes the level when the hero touches it.
 * CheckOpenExit tests the count of enemies left to kill through OpenExit, then refreshes the count
 * on screen. Opening sets canExit and raises OnOpenDoor, which spawners use to stop; with a block
 * this happens at once, otherwise after a delay through FinishOpenDoor.
 */
#include "game/world/FinishLevelZone.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/ui/UI_Manager.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/services/Log.h"

MethodList FinishLevelZone::OnOpenDoor;
FinishLevelZone* FinishLevelZone::instance = nullptr;

FinishLevelZone::FinishLevelZone() {
    RegisterCall("FinishOpenDoor", [this] { FinishOpenDoor(); });
}

void FinishLevelZone::Read(sb::Fields& fields) {
    fields.GetRef("exitBlock", exitBlock);
    fields.Get("canExit", canExit);
    fields.Get("isBoss", isBoss);
}

void FinishLevelZone::HashState(sb::StateHasher& hasher) const {
    hasher.Add(canExit);
    hasher.Add(enemyMustDieCount);
}

void FinishLevelZone::Awake() {
    instance = this;
    // The notification always has a listener, even in a level without spawners.
    OnOpenDoor.Add(this, [this] { Nothing(); });
}

void FinishLevelZone::OnDestroy() {
    OnOpenDoor.Remove(this);
    // Cleared only if it still points here, so a zone that has since taken over as instance is
    // kept.
    if (instance == this) {
        instance = nullptr;
    }
}

void FinishLevelZone::OnTriggerEnter(const sb::Contact& contact) {
    if (contact.otherTag == "player_hurtbox" && canExit && MainManager::instance) {
        MainManager::instance->CompleteLVL();
    }
}

void FinishLevelZone::CheckOpenExit(bool isStartSet) {
    OpenExit(isStartSet);
    if (UI_Manager::instance) {
        UI_Manager::instance->UpdateEnemyMustKillText(enemyMustDieCount);
    }
}

void FinishLevelZone::OpenExit(bool isStartSet) {
    const bool open = enemyMustDieCount <= 0.0f;
    if (exitBlock) {
        // With a block, its visibility and canExit both follow the count, overriding the authored
        // canExit.
        exitBlock->SetActive(!open);
        canExit = open;
        if (open) {
            sb::Log::Write("Open Door");
            // Without a block, a start-up call with a zero count changes nothing and leaves
            // canExit as authored.
            OnOpenDoor.Raise();
        }
    } else if (open && !isStartSet) {
        // The last enemy that had to die is dead: the door opens, and lets the hero through
        // once its animation has played.
        sb::GameObject* door = gameObject()->Parent();
        if (sb::Animator* anim = door ? door->GetComponent<sb::Animator>() : nullptr) {
            anim->SetEnabled(true);
        }
        if (AudioManager::instance) {
            AudioManager::instance->PlayClip(DataManager::setting.clip_openDoor, 1.0f, 0.0f);
        }
        // canExit stays as it was for these 1.5 seconds, so the animation can play before
        // FinishOpenDoor lets the hero through.
        Invoke("FinishOpenDoor", kDoorOpenTime);
    }
    if (open && isBoss && AudioManager::instance) {
        AudioManager::instance->FadeMusic();
    }
}

void FinishLevelZone::FinishOpenDoor() {
    canExit = true;
    sb::Log::Write("Open Door");
    OnOpenDoor.Raise();
}
