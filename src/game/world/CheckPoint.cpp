/*
 * Marks a checkpoint as reached when the hero's hurt box first touches it, showing the crystal and
 * playing a sound.
 */
#include "game/world/CheckPoint.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

void CheckPoint::Read(sb::Fields& fields) {
    fields.GetRef("crystal", crystal);
}

void CheckPoint::OnTriggerEnter(const sb::Contact& contact) {
    if (contact.otherTag == "player_hurtbox" && !isEnabled) {
        EnableCheckpoint();
    }
}

// Does not test isEnabled itself; the trigger does, so a direct call replays the sound.
void CheckPoint::EnableCheckpoint() {
    if (crystal) {
        crystal->SetActive(true);
    }
    isEnabled = true;
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_checkpoint, 1.0f, 0.0f);
    }
}
