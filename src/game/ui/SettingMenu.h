#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Image;
class Text;
}  // namespace sb

// The settings popup, reached from the main menu and from the pause popup: sound, music and
// language switches. A language switch relabels every open screen of the scene.
// Authored fields: "objToActivateOnClose" (optional: the panel shown again on close);
// "soundIcon", "musicIcon" (images); "soundSprite", "musicSprite" (two pictures each: off,
// on); "titleText", "soundText", "musicText", "langText", "langButtonText" (labels);
// "soundButton", "musicButton", "langButton", "closeButton".
class SettingMenu : public sb::Component {
public:
    const char* TypeName() const override { return "SettingMenu"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdatePopup();
    void SwitchSound();
    void SwitchMusic();
    void SwitchLang();
    void Close();

    static SettingMenu* instance;

    sb::GameObject* objToActivateOnClose = nullptr;
    sb::Image* soundIcon = nullptr;
    sb::Image* musicIcon = nullptr;
    std::vector<std::string> soundSprite;
    std::vector<std::string> musicSprite;
    sb::Text* titleText = nullptr;
    sb::Text* soundText = nullptr;
    sb::Text* musicText = nullptr;
    sb::Text* langText = nullptr;
    sb::Text* langButtonText = nullptr;

    sb::Button* soundButton = nullptr;
    sb::Button* musicButton = nullptr;
    sb::Button* langButton = nullptr;
    sb::Button* closeButton = nullptr;
};
