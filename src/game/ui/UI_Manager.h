#pragma once

#include <string>

#include "platform/Component.h"

namespace sb {
class Image;
class Text;
}  // namespace sb

// The HUD of a level: indicators over the level, the full-screen fade and the popups.
// Authored fields: "PausePopup", "RevivePopup", "blinkReload", "ultimateReload", "healthBar",
// "healthBarAnim", "healthText", "fadeSpeed", "fadePanel_image", "soulText",
// "enemyMustKillText", "lvlText", "shieldIcon", "doubleDamageIcon" (ids of screen objects).
class UI_Manager : public sb::Component {
public:
    const char* TypeName() const override { return "UI_Manager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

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

private:
    sb::Routine HealthBarAnimation();
    sb::Routine ScreenFadeOutCor();
    sb::Routine ScreenFadeInCor();

    float currHeath = 0.0f;
    float health = 0.0f;
};
