#include "game/ui/UI_Manager.h"

#include <algorithm>
#include <cmath>

#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/ControlBindings.h"
#include "game/ui/NumberFormat.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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
    f.GetRef("runLeftButton", runLeftButton);
    f.GetRef("runRightButton", runRightButton);
    f.GetRef("jumpButton", jumpButton);
    f.GetRef("attackButton", attackButton);
    f.GetRef("blinkButton", blinkButton);
    f.GetRef("superButton", superButton);
    f.GetRef("pauseButton", pauseButton);
}

void UI_Manager::Awake() {
    instance = this;
    RegisterRoutine("HealthBarAnimation", [this] { return HealthBarAnimation(); });
    RegisterRoutine("ScreenFadeOutCor", [this] { return ScreenFadeOutCor(); });
    RegisterRoutine("ScreenFadeInCor", [this] { return ScreenFadeInCor(); });
    RegisterRoutine("ReloadBlinkEffect", [this] {
        const float cooldown = DataManager::setting.value_blinkCD[static_cast<size_t>(
            std::clamp(DataManager::data.lvl_blinkCD, 0, 5))];
        return ReloadEffect(blinkReload, cooldown, 20);
    });
    RegisterRoutine("ReloadUltimateEffect", [this] {
        const float cooldown = DataManager::setting.value_ultaCD[static_cast<size_t>(
            std::clamp(DataManager::data.lvl_ultimateCD, 0, 5))];
        return ReloadEffect(ultimateReload, cooldown, 100);
    });
    BindButtons();
}

// Run buttons act while held: the press starts the run, letting go stops it.
void UI_Manager::BindButtons() {
    if (runRightButton) {
        runRightButton->onPress = [this] { Button_RunRight(); };
        runRightButton->onRelease = [this] { Button_StopRunRight(); };
    }
    if (runLeftButton) {
        runLeftButton->onPress = [this] { Button_RunLeft(); };
        runLeftButton->onRelease = [this] { Button_StopRunLeft(); };
    }
    if (jumpButton) {
        jumpButton->onPress = [this] { Button_Jump(); };
    }
    if (attackButton) {
        attackButton->onPress = [this] { Button_Attack(); };
    }
    if (blinkButton) {
        blinkButton->onPress = [this] { Button_Blink(); };
    }
    if (superButton) {
        superButton->onPress = [this] { Button_SuperAttack(); };
    }
    if (pauseButton) {
        pauseButton->onClick = [this] { PauseGame(); };
    }
}

void UI_Manager::Update() {
    if (world().input().FocusLostThisFrame()) {
        PauseOnFocusLoss();
    }
    ReadKeys();
}

// A player called away (a phone call, another app, another window) comes back to the pause
// popup rather than to a fight that went on without them. Not when something already holds
// the game and waits for them: a story, a dialogue or the pause itself (time stopped), an ad,
// or the revive offer.
void UI_Manager::PauseOnFocusLoss() {
    const sb::GameClock& clock = world().clock;
    if (clock.timeScale == 0.0f || clock.Held() ||
        (RevivePopup && RevivePopup->ActiveInHierarchy())) {
        return;
    }
    PauseGame();
}

// The keyboard in the order the desktop build has always tested it, then a game controller.
void UI_Manager::ReadKeys() {
    using namespace Controls;
    const sb::Input& input = world().input();
    for (const bool pad : {false, true}) {
        auto down = [&](const ControlBinding& c) { return input.GetKeyDown(pad ? c.pad : c.key); };
        auto up = [&](const ControlBinding& c) { return input.GetKeyUp(pad ? c.pad : c.key); };
        if (down(kRunRight)) {
            Button_RunRight();
        }
        if (down(kRunLeft)) {
            Button_RunLeft();
        }
        if (up(kRunRight)) {
            Button_StopRunRight();
        }
        if (up(kRunLeft)) {
            Button_StopRunLeft();
        }
        if (down(kJump)) {
            Button_Jump();
        }
        if (down(kBlink)) {
            Button_Blink();
        }
        if (down(kAttack)) {
            Button_Attack();
        }
        if (down(kSuper)) {
            Button_SuperAttack();
        }
        if (!pad && input.GetKeyDown("R") && MainManager::instance) {
            MainManager::instance->RestartLevel();
        }
    }
    // Escape and the back key pause through the pause button (BackKey).
    if (input.GetKeyDown(kPause.pad)) {
        PauseGame();
    }
}

// The level's input gate, and the screen is the game's: not while an ad covers it, nor while
// the pause popup is open (a level that starts under a pause opens the gate all the same).
bool UI_Manager::ControlsOpen() const {
    return MainManager::isInput && !world().clock.Held() &&
           !(PausePopup && PausePopup->ActiveInHierarchy());
}

void UI_Manager::Button_RunRight() {
    if (ControlsOpen() && PlayerController::instance) {
        PlayerController::instance->RunRight();
    }
}

void UI_Manager::Button_StopRunRight() {
    if (PlayerController::instance) {
        PlayerController::instance->StopRunRight();
    }
}

void UI_Manager::Button_RunLeft() {
    if (ControlsOpen() && PlayerController::instance) {
        PlayerController::instance->RunLeft();
    }
}

void UI_Manager::Button_StopRunLeft() {
    if (PlayerController::instance) {
        PlayerController::instance->StopRunLeft();
    }
}

void UI_Manager::Button_Jump() {
    if (ControlsOpen() && PlayerController::instance) {
        PlayerController::instance->Jump();
    }
}

void UI_Manager::Button_Blink() {
    if (ControlsOpen() && PlayerController::instance) {
        PlayerController::instance->Blink();
    }
}

void UI_Manager::Button_Attack() {
    if (ControlsOpen() && PlayerController::instance) {
        PlayerController::instance->Attack();
    }
}

void UI_Manager::Button_SuperAttack() {
    if (ControlsOpen() && PlayerController::instance) {
        PlayerController::instance->SuperAttack();
    }
}

// The level's state stays as it is; leaving the pause is the popup's business.
void UI_Manager::PauseGame() {
    if (!PausePopup) {
        // Without a popup there would be no way back: nothing pauses.
        sb::Log::Once("hud-no-pause-popup",
                      "the HUD has no pause popup; the pause button does nothing");
        return;
    }
    PausePopup->SetActive(true);
    MainManager::isInput = false;
    world().clock.timeScale = 0.0f;
}

void UI_Manager::ResetBlink() {
    StopRoutine("ReloadBlinkEffect");
    if (blinkReload) {
        blinkReload->fill = 1.0f;
    }
}

void UI_Manager::ResetUltimate() {
    StopRoutine("ReloadUltimateEffect");
    if (ultimateReload) {
        ultimateReload->fill = 1.0f;
    }
}

// The indicator fills stepwise over one cooldown, starting with one step shown.
sb::Routine UI_Manager::ReloadEffect(sb::Image* indicator, float cooldown, int steps) {
    if (indicator) {
        indicator->fill = 0.0f;
    }
    float amount = 0.0f;
    for (int i = 0; i < steps; ++i) {
        amount += 1.0f / static_cast<float>(steps);
        if (indicator) {
            indicator->fill = amount;
        }
        co_await sb::WaitSeconds{cooldown / static_cast<float>(steps)};
    }
    if (indicator) {
        indicator->fill = 1.0f;
    }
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
    // The end of a level wins over the opening fade still running: both move the same panel.
    StopRoutine("ScreenFadeOutCor");
    StartRoutine("ScreenFadeInCor");
}

// The fade from black runs on real time: a boss dialogue, a story or a pause that stops the
// game at the level's first frame shows over the level, not over a black screen. The fade to
// black stays on game time, so a pause holds the exit where it is.
sb::Routine UI_Manager::ScreenFadeOutCor() {
    if (!fadePanel_image) {
        co_return;
    }
    fadePanel_image->gameObject()->SetActive(true);
    fadePanel_image->color = {0.0f, 0.0f, 0.0f, 1.0f};
    while (fadePanel_image->color.a > 0.0f) {
        co_await sb::EndOfFrame{};
        fadePanel_image->color.a -= fadeSpeed * world().clock.UnscaledDeltaTime();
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
