#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Image;
class Text;
}  // namespace sb

// The HUD of a level: the touch controls, the indicators over the level, the full-screen fade
// and the popups. The controls reach the hero only while the level's input gate is open, except
// that letting go of a run control always stops the run. The keyboard and a game controller
// drive the same handlers. Losing the app's focus pauses the level.
// Authored fields: "PausePopup", "RevivePopup", "blinkReload", "ultimateReload", "healthBar",
// "healthBarAnim", "healthText", "fadeSpeed", "fadePanel_image", "soulText",
// "enemyMustKillText", "lvlText", "shieldIcon", "doubleDamageIcon" (ids of screen objects);
// the buttons "runLeftButton", "runRightButton", "jumpButton", "attackButton", "blinkButton",
// "superButton", "pauseButton".
class UI_Manager : public sb::Component {
public:
    const char* TypeName() const override { return "UI_Manager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Button_RunRight();
    void Button_StopRunRight();
    void Button_RunLeft();
    void Button_StopRunLeft();
    void Button_Jump();
    void Button_Blink();
    void Button_Attack();
    void Button_SuperAttack();
    void PauseGame();

    void UpdateHealthBar(float currHeath, float health);
    void ResetHealthBar(float health);
    void UpdateSoulText();
    void UpdateEnemyMustKillText(float count);
    void UpdateLvlText(const std::string& lvl);
    void ShowShieldIcon(bool show);
    void ShowDoubleDamageIcon(bool show);
    void ShowRevivePopup(bool show);
    void ScreenFadeOut();
    void ScreenFadeIn();
    void ResetBlink();
    void ResetUltimate();

    static UI_Manager* instance;

    sb::GameObject* PausePopup = nullptr;
    sb::GameObject* RevivePopup = nullptr;
    sb::Image* blinkReload = nullptr;
    sb::Image* ultimateReload = nullptr;
    sb::Image* healthBar = nullptr;
    sb::Image* healthBarAnim = nullptr;
    sb::Text* healthText = nullptr;
    float fadeSpeed = 1.0f;
    sb::Image* fadePanel_image = nullptr;
    sb::Text* soulText = nullptr;
    sb::Text* enemyMustKillText = nullptr;
    sb::Text* lvlText = nullptr;
    sb::GameObject* shieldIcon = nullptr;
    sb::GameObject* doubleDamageIcon = nullptr;

    sb::Button* runLeftButton = nullptr;
    sb::Button* runRightButton = nullptr;
    sb::Button* jumpButton = nullptr;
    sb::Button* attackButton = nullptr;
    sb::Button* blinkButton = nullptr;
    sb::Button* superButton = nullptr;
    sb::Button* pauseButton = nullptr;

private:
    bool ControlsOpen() const;
    void PauseOnFocusLoss();
    void BindButtons();
    void ReadKeys();
    sb::Routine ReloadEffect(sb::Image* indicator, float cooldown, int steps);
    sb::Routine HealthBarAnimation();
    sb::Routine ScreenFadeOutCor();
    sb::Routine ScreenFadeInCor();

    float currHeath = 0.0f;
    float health = 0.0f;
};
