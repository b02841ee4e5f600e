#include "game/world/FinishLevelZone.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/ui/UI_Manager.h"
#include "platform/Animator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/StateHasher.h"

MethodList FinishLevelZone::OnOpenDoor;
FinishLevelZone* FinishLevelZone::instance = nullptr;

void FinishLevelZone::Read(sb::Fields& fields) {
    fields.GetRef("exitBlock", exitBlock);
    fields.Get("canExit", canExit);
    fields.Get("isBoss", isBoss);
    fields.Get("enemyMustDieCount", enemyMustDieCount);
}

void FinishLevelZone::HashState(sb::StateHasher& hasher) const {
    hasher.Add(canExit);
    hasher.Add(enemyMustDieCount);
}

void FinishLevelZone::Awake() {
    instance = this;
    // The notification always has a listener.
    OnOpenDoor.Add(this, [this] { Nothing(); });
    RegisterCall("FinishOpenDoor", [this] { FinishOpenDoor(); });
}

void FinishLevelZone::OnDestroy() {
    OnOpenDoor.Remove(this);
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
        exitBlock->SetActive(!open);
        canExit = open;
        if (open) {
            sb::Log::Write("Open Door");
            OnOpenDoor.Raise();
        }
    } else if (open && !isStartSet) {
        sb::GameObject* door = gameObject()->Parent();
        if (sb::Animator* doorAnim = door ? door->GetComponent<sb::Animator>() : nullptr) {
            doorAnim->SetEnabled(true);
        }
        if (AudioManager::instance) {
            AudioManager::instance->PlayClip(DataManager::setting.clip_openDoor, 1.0f, 0.0f);
        }
        Invoke("FinishOpenDoor", kDoorOpenSeconds);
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
