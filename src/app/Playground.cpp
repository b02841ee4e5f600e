/*
 * A small test scene joining an animation call, particles and the language switch. The clip's
 * "Blink" call counts a blink and emits particles, while the button switches the language and
 * refreshes the label. Missing references are tolerated, so the scene works without its particles,
 * button or label.
 */
#include "app/Playground.h"

#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "platform/content/Fields.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sb {

void Playground::Read(Fields& fields) {
    fields.GetRef("particles", particles_);
    fields.GetRef("languageButton", languageButton_);
    fields.GetRef("languageLabel", languageLabel_);
}

// Adds the blink count and the language to the state hash, so runs that differ in either feed it
// different values.
void Playground::HashState(StateHasher& hasher) const {
    hasher.Add(blinks);
    hasher.Add(DataManager::data.lang == LangManager::kRussian);
}

Playground::Playground() {
    // The blob's clip calls this at the frame where it squeezes.
    RegisterCall("Blink", [this] {
        ++blinks;
        if (particles_) {
            particles_->Emit(12);
        }
    });
}

void Playground::Start() {
    if (languageButton_) {
        languageButton_->onClick = [this] {
            // The label is refreshed even without a LangManager, and then shows the language
            // already stored.
            if (LangManager::instance) {
                LangManager::instance->SwitchLang();
            }
            ShowLanguage();
        };
    }
    ShowLanguage();
}

// The language can also change in the pause popup's settings.
void Playground::Update() {
    ShowLanguage();
}

void Playground::ShowLanguage() {
    if (languageLabel_) {
        // Read from the saved data each time, so no copy kept here can go stale.
        const bool russian = DataManager::data.lang == LangManager::kRussian;
        languageLabel_->text = russian ? "Язык: русский" : "Language: English";
    }
}

}  // namespace sb
