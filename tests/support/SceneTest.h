#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppComponents.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/AdCard.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"

// A headless world on the game's real content with a fresh data directory: load a scene, run
// frames, read the log and the save file.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart the runs of several checkouts on one machine.
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("sb_scene_") + info->test_suite_name() + "_" + info->name() + "_" +
                   std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        sb::RegisterAllComponents(registry);
        library = std::make_unique<sb::ContentLibrary>(sb::ContentDir(), registry);
        sb::Log::StartCapture();
        NewWorld();
    }
    void TearDown() override {
        world.reset();
        sb::Log::StopCapture();
        std::filesystem::remove_all(dataDir);
    }
    // A new run of the game on the same data directory (a restart of the app).
    void NewWorld(bool adsFill = true) {
        world.reset();
        world = std::make_unique<sb::World>();
        sb::SetCurrentWorld(world.get());
        world->SetContent(library.get());
        world->system().SetDataDirectory(dataDir.string());
        world->system().SetLanguageOverride("en");
        world->ads().SetFill(adsFill);
    }
    bool Load(const std::string& scene) { return world->LoadSceneNow(scene); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Frame(kDt);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
    // Runs frames until `done` holds (true) or `limit` frames have passed (false).
    template <class Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }
    // Keyboard edges reach the game at the next frame's input step.
    void Key(const char* key, bool down) { world->input().InjectKey(key, down); }
    void TapKey(const char* key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }
    // A finger on the button's centre, down and up over two frames, as a player taps it: it
    // reaches the button only if nothing lies over it.
    void TouchButton(const char* name) {
        sb::GameObject* object = world->Find(name);
        ASSERT_NE(object, nullptr) << name;
        const sb::ScreenRect r = object->GetComponent<sb::Button>()->Rect();
        const sb::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        world->input().InjectTouch(1, true, centre);
        Frames(1);
        world->input().InjectTouch(1, false, centre);
        Frames(1);
    }
    // The close button of the ad on the screen, in the next frame.
    void TapAdClose() {
        sb::InputEvent tap;
        tap.kind = sb::InputEvent::Kind::Tap;
        tap.name = sb::AdCard::kCloseName;
        world->input().Script(world->clock.FrameCount() + 1, tap);
        Frames(1);
    }

    static constexpr float kDt = 1.0f / 60.0f;
    std::filesystem::path dataDir;
    sb::ComponentRegistry registry;
    std::unique_ptr<sb::ContentLibrary> library;
    std::unique_ptr<sb::World> world;
};
