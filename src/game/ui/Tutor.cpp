/*
 * Fills a list of labels with the tutorial lines, once at Start and again when SettingMenu
 * switches the language.
 */
#include "game/ui/Tutor.h"

#include "game/data/LangManager.h"
#include "game/ui/ScreenWiring.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

Tutor* Tutor::instance = nullptr;

void Tutor::Read(sb::Fields& f) {
    if (f.GetRefs("tutorText", tutorTextObjects_) &&
        tutorTextObjects_.size() > LangManager::tutor.size()) {
        f.ErrorAt(f.Place("tutorText"),
                  "at most " + std::to_string(LangManager::tutor.size()) +
                      " texts, one per tutorial line; the rest stay as authored");
    }
}

void Tutor::Awake() {
    instance = this;
    // An object without a Text keeps its place as nullptr, so label i still gets line i; SetLabel
    // skips the null.
    tutorText = ComponentsOf<sb::Text>(tutorTextObjects_);
}

void Tutor::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void Tutor::Start() {
    UpdateTutorial();
}

void Tutor::UpdateTutorial() {
    // The shorter of the two lists ends the loop.
    for (size_t i = 0; i < tutorText.size() && i < LangManager::tutor.size(); ++i) {
        SetLabel(tutorText[i], LangManager::tutor[i]);
    }
}
