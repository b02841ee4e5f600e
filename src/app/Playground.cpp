#include "app/Playground.h"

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

void Playground::HashState(StateHasher& hasher) const {
    hasher.Add(blinks);
    hasher.Add(russian);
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
            russian = !russian;
            ShowLanguage();
        };
    }
    ShowLanguage();
}

void Playground::ShowLanguage() {
    if (languageLabel_) {
        languageLabel_->text = russian ? "Язык: русский" : "Language: English";
    }
}

}  // namespace sb
