#pragma once

// A headless run of the game's real scenes from content/, driven the way a player drives it:
// taps on buttons by name or by the text they show, keys, and frames of 1/60 s. Each run has
// its own data directory, so the save file starts fresh unless a test writes one first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../platform/TempDir.h"
#include "app/AppComponents.h"
#include "game/data/DataManager.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ScreenScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `dataDir` lets a run continue from another run's save file (a restart of the game).
    // `screenWidth` is the logical width: 1280 on a 16:9 phone, 1600 on a 20:9 one.
    explicit ScreenScene(const std::string& systemLanguage = "ru", const std::string& dataDir = "",
                         int screenWidth = 1280) {
        sb::RegisterAllComponents(registry_);
        library_ = std::make_unique<sb::ContentLibrary>(sb::ContentDir(), registry_);
        sb::WorldOptions options;
        options.logicalWidth = screenWidth;
        world_ = std::make_unique<sb::World>(options);
        sb::SetCurrentWorld(world_.get());
        world_->SetContent(library_.get());
        world_->system().SetDataDirectory(dataDir.empty() ? data_.path().string() : dataDir);
        world_->system().SetLanguageOverride(systemLanguage);
    }
    ~ScreenScene() {
        world_.reset();
        sb::SetCurrentWorld(nullptr);
    }

    sb::World& world() { return *world_; }
    std::string DataDir() { return world_->system().DataDirectory(); }
    std::string SaveFile() { return DataDir() + "/data.bin"; }

    // Loads a scene and lets its first frames run (creation, first frame, the texts).
    void Open(const std::string& scene, int frames = 3) {
        ASSERT_TRUE(world_->LoadSceneNow(scene)) << scene;
        Run(frames);
    }
    // Writes a save record before the scene under test opens: the record a player would have
    // after earlier sessions.
    void OpenWith(const std::string& scene, const std::function<void(Data&)>& change) {
        Open("Menu", 1);
        change(DataManager::data);
        ASSERT_TRUE(DataManager::SaveData());
        Open(scene);
    }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_->Frame(kFrame);
        }
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kFrame) + 1); }

    // One frame with the tap in it; a scene load it causes happens at the end of that frame.
    void Tap(const std::string& objectName) { Script(sb::InputEvent::Kind::Tap, objectName); }
    void TapText(const std::string& label) { Script(sb::InputEvent::Kind::TapText, label); }
    void Key(const std::string& key) {
        Script(sb::InputEvent::Kind::Press, key);
        Script(sb::InputEvent::Kind::Release, key);
    }

    // A finger on the middle of the button as drawn, lifted the next frame: it reaches the
    // button only if nothing lies over it. False when no button shows that name or label.
    bool Touch(const std::string& nameOrLabel) {
        sb::Button* target = nullptr;
        for (sb::Button* b : world_->FindComponents<sb::Button>()) {
            if (b->gameObject()->name == nameOrLabel || b->LabelText() == nameOrLabel) {
                target = b;
            }
        }
        if (!target) {
            return false;
        }
        const sb::ScreenRect r = target->Rect();
        sb::InputEvent e;
        e.kind = sb::InputEvent::Kind::TouchDown;
        e.pointer = 1;
        e.position = {r.x + r.w / 2, r.y + r.h / 2};
        world_->input().Script(world_->clock.FrameCount() + 1, e);
        e.kind = sb::InputEvent::Kind::TouchUp;
        world_->input().Script(world_->clock.FrameCount() + 2, e);
        Run(2);
        return true;
    }

    sb::Button* ButtonNamed(const std::string& name) {
        for (sb::Button* b : world_->FindComponents<sb::Button>(true)) {
            if (b->gameObject()->name == name) {
                return b;
            }
        }
        return nullptr;
    }
    // The label a button shows ("" when it has none or there is no such button).
    std::string LabelOf(const std::string& buttonName) {
        sb::Button* b = ButtonNamed(buttonName);
        return b ? b->LabelText() : "";
    }
    // Whether a player could tap it now.
    bool Tappable(const std::string& buttonName) {
        sb::Button* b = ButtonNamed(buttonName);
        return b && b->interactable && b->IsActiveAndEnabled();
    }
    sb::GameObject* Object(const std::string& name) {
        for (const auto& root : world_->Roots()) {
            if (root->name == name) {
                return root.get();
            }
            if (sb::GameObject* o = root->FindDescendant(name)) {
                return o;
            }
        }
        return nullptr;
    }
    bool Shown(const std::string& name) {
        sb::GameObject* o = Object(name);
        return o && o->ActiveInHierarchy();
    }
    template <class T>
    T* Find() {
        std::vector<T*> all = world_->FindComponents<T>(true);
        return all.empty() ? nullptr : all.front();
    }

private:
    void Script(sb::InputEvent::Kind kind, const std::string& name) {
        sb::InputEvent e;
        e.kind = kind;
        e.name = name;
        world_->input().Script(world_->clock.FrameCount() + 1, e);
        if (kind != sb::InputEvent::Kind::Press) {
            Run();
        }
    }

    TempDir data_;
    sb::ComponentRegistry registry_;
    std::unique_ptr<sb::ContentLibrary> library_;
    std::unique_ptr<sb::World> world_;
};
