/*
 * Maps an authored sound name to a SoundType, then on the first EnableAnimation call starts the
 * animator and plays the matching clip from the settings.
 */
#include "game/world/TriggerSwitch.h"

#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/services/Log.h"

namespace {
// The order must match the values of SoundType, because Read casts the index found here straight
// to the enum. A new sound needs a name, an enum value, a higher loop limit and a clip below.
constexpr const char* kSoundNames[] = {"none", "bell", "key", "grob"};
}

void TriggerSwitch::Read(sb::Fields& fields) {
    fields.GetRef("animToEnable", animToEnable);
    std::string sound;
    if (fields.Get("soundType", sound)) {
        bool known = false;
        for (int i = 0; i < 4; ++i) {
            if (sound == kSoundNames[i]) {
                soundType = static_cast<SoundType>(i);
                known = true;
            }
        }
        if (!known) {
            fields.Error("unknown soundType \"" + sound + "\"");
        }
    }
}

void TriggerSwitch::HashState(sb::StateHasher& hasher) const {
    hasher.Add(turned);
}

void TriggerSwitch::EnableAnimation() {
    if (turned) {
        return;
    }
    // Set even when there is no animator or sound, so the switch is spent either way.
    turned = true;
    sb::Log::Write(gameObject()->name);
    if (animToEnable) {
        animToEnable->SetEnabled(true);
    }
    const Settings& s = DataManager::setting;
    // `none` ends as a null pointer, which skips the playback.
    const std::string* clip = soundType == SoundType::bell   ? &s.clip_bell
                              : soundType == SoundType::key  ? &s.clip_key
                              : soundType == SoundType::grob ? &s.clip_grob
                                                             : nullptr;
    if (clip && AudioManager::instance) {
        AudioManager::instance->PlayClip(*clip, 1.0f, 0.0f);
    }
}
