#include "game/ui/UI_Manager.h"

#include <algorithm>
#include <cmath>

#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/ui/NumberFormat.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/World.h"

UI_Manager* UI_Manager::instance = nullptr;

void UI_Manager::Read(sb::Fields& f) {
    f.GetRef("PausePopup", PausePopup);
    f.GetRef("RevivePopup", RevivePopup);
    f.GetRef("blinkReload", blinkReload);
    f.GetRef("ultimateReload", ultimateReload);
    f.GetRef("healthBar", healthBar);
    f.GetRef("healthBarAnim", healthBarAnim);
    f.GetRef("healthText", healthText);
    f.Get("fadeSpeed", fadeSpeed);
    f.GetRef("fadePanel_image", fadePanel_image);
    f.GetRef("soulText", soulText);
    f.GetRef("enemyMustKillText", enemyMustKillText);
    f.GetRef("lvlText", lvlText);
    f.GetRef("shieldIcon", shieldIcon);
    f.GetRef("doubleDamageIcon", doubleDamageIcon);
}

void UI_Manager::Awake() {
    instance = this;
    RegisterRoutine("HealthBarAnimation", [this] { return HealthBarAnimation(); });
    RegisterRoutine("ScreenFadeOutCor", [this] { return ScreenFadeOutCor(); });
    RegisterRoutine("ScreenFadeInCor", [this] { return ScreenFadeInCor(); });
}

void UI_Manager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void UI_Manager::UpdateHealthBar(float c, float h) {
    currHeath = c;
    health = h;
    StopRoutine("HealthBarAnimation");
    StartRoutine("HealthBarAnimation");
    if (healthBar) {
        healthBar->fill = c / h;
    }
    if (healthText) {
        healthText->text = FormatHealth(c);
    }
}

void UI_Manager::ResetHealthBar(float h) {
    currHeath = h;
    health = h;
    StopRoutine("HealthBarAnimation");
    if (healthBar) {
        healthBar->fill = 1.0f;
    }
    if (healthBarAnim) {
        healthBarAnim->fill = 1.0f;
    }
    if (healthText) {
        healthText->text = FormatNumber(h);
    }
}

sb::Routine UI_Manager::HealthBarAnimation() {
    while (healthBarAnim && healthBarAnim->fill != currHeath / health) {
        const float target = currHeath / health;
        const float step = 0.3f * world().clock.DeltaTime();
        const float fill = healthBarAnim->fill;
        healthBarAnim->fill =
            fill < target ? std::min(target, fill + step) : std::max(target, fill - step);
        co_await sb::NextFrame{};
    }
}

void UI_Manager::UpdateSoulText() {
    if (soulText) {
        soulText->text = FormatNumber(DataManager::data.souls);
    }
}

void UI_Manager::UpdateEnemyMustKillText(float count) {
    if (enemyMustKillText) {
        enemyMustKillText->text = FormatNumber(count);
    }
}

void UI_Manager::UpdateLvlText(const std::string& lvl) {
    if (lvlText) {
        lvlText->text = lvl;
    }
}

void UI_Manager::ShowShieldIcon(bool show) {
    if (shieldIcon) {
        shieldIcon->SetActive(show);
    }
}

void UI_Manager::ShowDoubleDamageIcon(bool show) {
    if (doubleDamageIcon) {
        doubleDamageIcon->SetActive(show);
    }
}

void UI_Manager::ShowRevivePopup(bool show) {
    if (RevivePopup) {
        RevivePopup->SetActive(show);
    }
    MainManager::isInput = !show;
}

void UI_Manager::ScreenFadeOut() {
    StartRoutine("ScreenFadeOutCor");
}

void UI_Manager::ScreenFadeIn() {
    StartRoutine("ScreenFadeInCor");
}

sb::Routine UI_Manager::ScreenFadeOutCor() {
    if (!fadePanel_image) {
        co_return;
    }
    fadePanel_image->gameObject()->SetActive(true);
    fadePanel_image->color = {0.0f, 0.0f, 0.0f, 1.0f};
    while (fadePanel_image->color.a > 0.0f) {
        co_await sb::EndOfFrame{};
        fadePanel_image->color.a -= fadeSpeed * world().clock.DeltaTime();
    }
    fadePanel_image->gameObject()->SetActive(false);
}

sb::Routine UI_Manager::ScreenFadeInCor() {
    if (!fadePanel_image) {
        co_return;
    }
    fadePanel_image->gameObject()->SetActive(true);
    while (fadePanel_image->color.a < 1.0f) {
        co_await sb::EndOfFrame{};
        fadePanel_image->color.a += fadeSpeed * world().clock.DeltaTime();
    }
    if (MainManager::instance) {
        MainManager::instance->LoadFinishLVL();
    }
}
