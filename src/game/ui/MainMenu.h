#pragma once

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

// The main menu of the scene "Menu": play (the level after the highest completed one), level
// select, the upgrade shop, the settings, quit; developer keys G (unlock all) and T (the
// "Test" scene).
// Authored fields: "menu", "upgrade", "setting" (the main panel and the two popups);
// "playButtonText", "selectButtonText", "upgradeButtonText", "settingButtonText",
// "exitButtonText" (labels); "playButton", "selectButton", "upgradeButton", "settingButton",
// "exitButton" (the buttons that call the operations).
class MainMenu : public sb::Component {
public:
    const char* TypeName() const override { return "MainMenu"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdatePopup();
    void StartGame();
    void SelectLVL();
    void Upgrade();
    void Setting();
    void Exit();
    void UnlockAll();

    static MainMenu* instance;

    sb::GameObject* menu = nullptr;
    sb::GameObject* upgrade = nullptr;
    sb::GameObject* setting = nullptr;
    sb::Text* playButtonText = nullptr;
    sb::Text* selectButtonText = nullptr;
    sb::Text* upgradeButtonText = nullptr;
    sb::Text* settingButtonText = nullptr;
    sb::Text* exitButtonText = nullptr;

    sb::Button* playButton = nullptr;
    sb::Button* selectButton = nullptr;
    sb::Button* upgradeButton = nullptr;
    sb::Button* settingButton = nullptr;
    sb::Button* exitButton = nullptr;
};
