/*
 * Gives authored animations named calls that switch a list of objects on or off and play boss
 * sounds. The constructor binds each name to a method, so a name used in an animation must match
 * its string exactly. Both switching calls go through SetAll, and the sounds go through the local
 * Play, which stays silent while no AudioManager exists.
 */
#include "game/world/Activator.h"

#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace {
void Play(const std::string& clip) {
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(clip, 1.0f, 0.0f);
    }
}
}  // namespace

Activator::Activator() {
    RegisterCall("Activate", [this] { Activate(); });
    RegisterCall("Desactivate", [this] { Desactivate(); });
    RegisterCall("SoundBoss2Axe", [this] { SoundBoss2Axe(); });
    RegisterCall("SoundBoss4Frost", [this] { SoundBoss4Frost(); });
    RegisterCall("SoundBoss5Cast", [this] { SoundBoss5Cast(); });
}

void Activator::Read(sb::Fields& fields) {
    fields.GetRefs("objectToActivate", objectToActivate);
}

void Activator::SetAll(bool active) {
    for (const sb::ObjectRef& ref : objectToActivate) {
        // A reference that finds no object is skipped, so the rest of the list is still switched.
        if (sb::GameObject* o = ref.Get()) {
            o->SetActive(active);
        }
    }
}

void Activator::Activate() {
    SetAll(true);
}

void Activator::Desactivate() {
    SetAll(false);
}

void Activator::SoundBoss2Axe() {
    Play(DataManager::setting.clip_boss2_axes);
}

void Activator::SoundBoss4Frost() {
    Play(DataManager::setting.clip_boss4_frost);
}

void Activator::SoundBoss5Cast() {
    Play(DataManager::setting.clip_boss2_jump);
}
