#pragma once

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

// The pause popup of a level (opened by the HUD): continue, the settings, the level select,
// the main menu.
// Authored fields: "SettingPopup" (the settings popup object); "continueText", "settingText",
// "selectLVL_Text", "toMenuText" (labels); "continueButton", "settingButton",
// "selectLVLButton", "toMenuButton".
class PauseMenu : public sb::Component {
public:
    const char* TypeName() const override { return "PauseMenu"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdatePopup();
    void Continue();
    void Setting();
    void SelectLVL();
    void ToMenu();

    static PauseMenu* instance;

    sb::GameObject* SettingPopup = nullptr;
    sb::Text* continueText = nullptr;
    sb::Text* settingText = nullptr;
    sb::Text* selectLVL_Text = nullptr;
    sb::Text* toMenuText = nullptr;

    sb::Button* continueButton = nullptr;
    sb::Button* settingButton = nullptr;
    sb::Button* selectLVLButton = nullptr;
    sb::Button* toMenuButton = nullptr;
};
