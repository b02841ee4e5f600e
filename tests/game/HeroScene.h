#pragma once

#include <string>

#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "support/SceneTest.h"

// The "Test" playground with its hero and HUD, past the opening fade, driven by keys and touches.
class HeroScene : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(Load("Test"));
        Seconds(1.0f);
        ASSERT_NE(PlayerController::instance, nullptr);
        ASSERT_NE(UI_Manager::instance, nullptr);
    }

    PlayerController& Hero() { return *PlayerController::instance; }
    UI_Manager& Hud() { return *UI_Manager::instance; }
    MainManager& Controller() { return *MainManager::instance; }
    sb::GameObject& HeroObject() { return *Hero().gameObject(); }
    sb::Vec2 HeroAt() { return HeroObject().Position(); }
    sb::Vec2 Velocity() { return Hero().GetBody()->Velocity(); }
    // Puts the hero somewhere and lets one frame pass for the physics to take it there.
    void PlaceHero(sb::Vec2 at) {
        HeroObject().SetPosition(at);
        Hero().GetBody()->SetVelocity({0.0f, 0.0f});
        Frames(1);
    }

    void Touch(int finger, const sb::Button* button, bool down) {
        const sb::ScreenRect r = button->Rect();
        world->input().InjectTouch(finger, down, {r.x + r.w / 2, r.y + r.h / 2});
    }

    int Plays(const std::string& clip) const {
        int n = 0;
        for (const sb::Audio::PlayedSound& s : world->audio().Played()) {
            n += s.clip == clip ? 1 : 0;
        }
        return n;
    }

    using State = PlayerController::State;
};
