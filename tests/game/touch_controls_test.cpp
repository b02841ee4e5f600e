// The level's touch controls as a phone player meets them: where the buttons sit on the
// narrowest and the widest screens, and a thumb that is already down when a level starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenScene.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"

namespace {

struct Control {
    const char* name;
    sb::Button* UI_Manager::*button;
    float minSize;  // the drawn size it has always had: targets never shrink
    bool leftThumb;
};

const Control kControls[] = {
    {"run left", &UI_Manager::runLeftButton, 170, true},
    {"run right", &UI_Manager::runRightButton, 170, true},
    {"jump", &UI_Manager::jumpButton, 170, false},
    {"attack", &UI_Manager::attackButton, 190, false},
    {"blink", &UI_Manager::blinkButton, 150, false},
    {"super", &UI_Manager::superButton, 150, false},
};

// The buttons are drawn round, nested where they can be.
bool Overlap(const sb::ScreenRect& a, const sb::ScreenRect& b) {
    const float dx = (a.x + a.w / 2) - (b.x + b.w / 2);
    const float dy = (a.y + a.h / 2) - (b.y + b.h / 2);
    const float reach = (a.w + b.w) / 4;
    return dx * dx + dy * dy < reach * reach;
}

// The hero heads right: what lies ahead of it (enemies, the exit, potions, switches) is in the
// upper part of the field, so no control may reach there, not even with its touch margin.
TEST(TouchControls, SitLowAroundTheThumbsAndLeaveTheUpperFieldClear) {
    for (int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        ScreenScene s("en", "", width);
        s.Open("LVL 1-1");
        UI_Manager& hud = *UI_Manager::instance;
        std::vector<sb::ScreenRect> drawn;
        for (const Control& c : kControls) {
            SCOPED_TRACE(c.name);
            sb::Button* button = hud.*c.button;
            ASSERT_NE(button, nullptr);
            const sb::ScreenRect r = button->Rect();
            EXPECT_GE(r.w, c.minSize);
            EXPECT_GE(r.h, c.minSize);
            EXPECT_GE(button->touchMargin, 22.0f);
            EXPECT_GE(r.y - button->touchMargin, 720.0f * 0.5f) << "reaches into the upper half";
            EXPECT_LE(r.y + r.h, 720.0f) << "off the bottom";
            if (c.leftThumb) {
                EXPECT_LE(r.x + r.w, width * 0.35f);
            } else {
                EXPECT_GE(r.x, width * 0.5f);
                EXPECT_LE(r.x + r.w, static_cast<float>(width));
            }
            for (const sb::ScreenRect& other : drawn) {
                EXPECT_FALSE(Overlap(r, other)) << "drawn over another control";
            }
            drawn.push_back(r);
        }
    }
}

sb::InputEvent Finger(sb::InputEvent::Kind kind, const sb::Button& on) {
    const sb::ScreenRect r = on.Rect();
    sb::InputEvent e;
    e.kind = kind;
    e.pointer = 5;
    e.position = {r.x + r.w / 2, r.y + r.h / 2};
    return e;
}

// The thumb goes down on the run button while the opening story is still on screen, and stays
// there while the other hand skips the story and the level fades in: the hero runs once the
// fade is gone.
TEST(TouchControls, AThumbAlreadyOnRunWhenTheLevelStartsRunsTheHero) {
    ScreenScene s("en");
    s.Open("LVL 1-1");
    ASSERT_TRUE(s.Shown("StoryPopup"));
    const sb::Button& run = *UI_Manager::instance->runRightButton;
    s.world().input().Script(s.world().clock.FrameCount() + 1,
                             Finger(sb::InputEvent::Kind::TouchDown, run));
    s.Run(5);
    ASSERT_TRUE(s.Touch("StorySkip"));
    ASSERT_TRUE(MainManager::isInput);
    s.RunSeconds(1.0f);
    ASSERT_FALSE(s.Shown("FadePanel"));
    EXPECT_EQ(PlayerController::instance->runDirection, 1);

    s.world().input().Script(s.world().clock.FrameCount() + 1,
                             Finger(sb::InputEvent::Kind::TouchUp, run));
    s.Run(3);
    EXPECT_EQ(PlayerController::instance->runDirection, 0);
}

}  // namespace
