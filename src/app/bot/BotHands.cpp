/*
 * Turns the bot's actions into injected touches at button centres. Running is a held touch,
 * remembered between calls with its position; the other actions press and lift a second finger at
 * once, leaving the hold alone.
 */
#include "app/bot/BotHands.h"

#include "app/bot/BotView.h"
#include "game/ui/UI_Manager.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"

namespace sb {
namespace {

Vec2 Middle(const Button& button) {
    const ScreenRect r = button.Rect();
    return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
}

}  // namespace

void BotHands::HoldRun(int dir, const BotView& view) {
    UI_Manager* hud = UI_Manager::instance;
    Button* button = nullptr;
    if (hud && dir != 0) {
        button = dir > 0 ? hud->runRightButton : hud->runLeftButton;
    }
    const bool heroGotIt = dir > 0 ? view.rightHeld : view.leftHeld;
    // An unchanged direction keeps its touch while the hero registers it or the input gate is
    // shut; with the gate open and nothing registered, the finger lifts and presses again.
    if (dir == heldDir_ && (dir == 0 || heroGotIt || !view.inputOpen)) {
        return;
    }
    if (heldDir_ != 0) {
        // Lifts where the press was made, even if the button has since moved.
        Up(kRunFinger, heldAt_);
        heldDir_ = 0;
    }
    if (button && button->IsActiveAndEnabled()) {
        heldAt_ = Middle(*button);
        Down(kRunFinger, heldAt_);
        // Set only after a real press, so without a usable button it stays 0 and the next call
        // tries again.
        heldDir_ = dir;
    }
}

void BotHands::Tap(Button* button) {
    if (!button) {
        return;
    }
    const Vec2 at = Middle(*button);
    Down(kTapFinger, at);
    Up(kTapFinger, at);
}

void BotHands::TapJump() {
    if (UI_Manager::instance) {
        Tap(UI_Manager::instance->jumpButton);
    }
}

void BotHands::TapAttack() {
    if (UI_Manager::instance) {
        Tap(UI_Manager::instance->attackButton);
    }
}

void BotHands::TapBlink() {
    if (UI_Manager::instance) {
        Tap(UI_Manager::instance->blinkButton);
    }
}

void BotHands::TapSuper() {
    if (UI_Manager::instance) {
        Tap(UI_Manager::instance->superButton);
    }
}

void BotHands::LiftAll() {
    if (heldDir_ != 0) {
        Up(kRunFinger, heldAt_);
        heldDir_ = 0;
    }
}

void BotHands::Down(int finger, Vec2 at) {
    world_.input().InjectTouch(finger, true, at);
}

void BotHands::Up(int finger, Vec2 at) {
    world_.input().InjectTouch(finger, false, at);
}

}  // namespace sb
