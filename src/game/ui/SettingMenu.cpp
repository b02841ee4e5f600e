/*
 * Shows the sound, music and language settings and changes them through their managers. Each
 * switch first asks the manager, then redraws from DataManager::data and the LangManager texts, so
 * the popup keeps no copy of the settings. It can open from a level or from the main menu, so the
 * screens it relabels are looked up through their instance and skipped when there is none.
 */
#include "game/ui/SettingMenu.h"

#include <algorithm>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/ui/MainMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/Tutor.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SettingMenu* SettingMenu::instance = nullptr;

namespace {

void ReadSwitchPictures(sb::Fields& f, const char* key, std::vector<std::string>& out) {
    // A list of the wrong length is reported and emptied; ShowSwitch then leaves the icon with the
    // picture it has.
    if (f.GetNames(key, sb::NameKind::Sprite, out) && out.size() != 2) {
        f.ErrorAt(f.Place(key), "expected two pictures, off then on");
        out.clear();
    }
}

// Entry 0 is the off picture, entry 1 the on picture.
// A save may hold a switch value outside 0..1: it shows as the nearest end, as it sounds.
void ShowSwitch(sb::Image* icon, const std::vector<std::string>& pictures, int on) {
    if (icon && !pictures.empty()) {
        // An empty list is ruled out first because last would be -1, an invalid upper bound for
        // clamp. With two pictures a stored 3 shows entry 1 and a stored -1 shows entry 0.
        const int last = static_cast<int>(pictures.size()) - 1;
        icon->sprite = pictures[static_cast<size_t>(std::clamp(on, 0, last))];
    }
}

}  // namespace

void SettingMenu::Read(sb::Fields& f) {
    f.GetRef("objToActivateOnClose", objToActivateOnClose);
    f.GetRef("soundIcon", soundIcon);
    f.GetRef("musicIcon", musicIcon);
    ReadSwitchPictures(f, "soundSprite", soundSprite);
    ReadSwitchPictures(f, "musicSprite", musicSprite);
    f.GetRef("titleText", titleText);
    f.GetRef("soundText", soundText);
    f.GetRef("musicText", musicText);
    f.GetRef("langText", langText);
    f.GetRef("langButtonText", langButtonText);
    f.GetRef("soundButton", soundButton);
    f.GetRef("musicButton", musicButton);
    f.GetRef("langButton", langButton);
    f.GetRef("closeButton", closeButton);
}

void SettingMenu::Awake() {
    instance = this;
    WireClick(soundButton, [this] { SwitchSound(); });
    WireClick(musicButton, [this] { SwitchMusic(); });
    WireClick(langButton, [this] { SwitchLang(); });
    WireClick(closeButton, [this] { Close(); });
}

void SettingMenu::OnEnable() {
    // Opened from either menu: the switches and labels as they are now.
    UpdatePopup();
}

void SettingMenu::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void SettingMenu::UpdatePopup() {
    ShowSwitch(soundIcon, soundSprite, DataManager::data.sound);
    ShowSwitch(musicIcon, musicSprite, DataManager::data.music);
    SetLabel(titleText, LangManager::setting);
    SetLabel(soundText, LangManager::sound);
    SetLabel(musicText, LangManager::music);
    SetLabel(langText, LangManager::lang);
    // The button shows the language value as it stands in the record, not a translated text.
    SetLabel(langButtonText, DataManager::data.lang);
}

void SettingMenu::SwitchSound() {
    if (AudioManager::instance) {
        AudioManager::instance->SwitchSound();
    }
    UpdatePopup();
}

void SettingMenu::SwitchMusic() {
    if (AudioManager::instance) {
        AudioManager::instance->SwitchMusic();
    }
    UpdatePopup();
}

void SettingMenu::SwitchLang() {
    if (LangManager::instance) {
        LangManager::instance->SwitchLang();
    }
    UpdatePopup();
    // PauseMenu hides itself when it opens the settings but stays registered from Awake until
    // OnDestroy, so its labels change here while it is out of sight.
    if (PauseMenu::instance) {
        PauseMenu::instance->UpdatePopup();
    }
    if (MainMenu::instance) {
        MainMenu::instance->UpdatePopup();
    }
    if (Tutor::instance) {
        Tutor::instance->UpdateTutorial();
    }
}

void SettingMenu::Close() {
    // The panel is optional, and Show passes over a null one.
    Show(objToActivateOnClose, true);
    gameObject()->SetActive(false);
}
