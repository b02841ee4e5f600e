#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "BenchDir.h"
#include "app/AppComponents.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

// A quiet world on the game's own content and components, with a data folder of its own
// (under BenchDir) that goes again with it. A benchmark's scene derives from it.
struct BenchWorld {
    sb::ComponentRegistry registry;
    std::unique_ptr<sb::ContentLibrary> library;
    std::unique_ptr<sb::World> world;
    std::filesystem::path dataDir;

    explicit BenchWorld(const std::string& name) {
        sb::Log::SetQuiet(true);
        sb::RegisterAllComponents(registry);
        library = std::make_unique<sb::ContentLibrary>(sb::ContentDir(), registry);
        dataDir = BenchDir(name);
        world = std::make_unique<sb::World>();
        sb::SetCurrentWorld(world.get());
        world->SetContent(library.get());
        world->system().SetDataDirectory(dataDir.string());
    }
    ~BenchWorld() {
        world.reset();
        std::filesystem::remove_all(dataDir);
        sb::Log::SetQuiet(false);
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // A level without a map: the managers and pools, a camera, and one flat ground `length`
    // long whose middle is at `middleX`, its top at y = 0.
    void BuildFlatLevel(float length, float middleX) {
        world->Instantiate("managers", {0.0f, 0.0f});
        world->Instantiate("level_pools", {0.0f, 0.0f});
        sb::GameObject* camera = world->CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->SetPosition({0.0f, 4.0f});
        camera->AddComponent<sb::Camera>();
        world->Wake(camera);
        sb::GameObject* ground = world->CreateObject("Ground");
        ground->tag = "Ground";
        ground->SetLayer(world->physics().LayerByName("Ground"));
        ground->SetPosition({middleX, -1.0f});
        ground->AddComponent<sb::BoxCollider>()->SetSize({length, 2.0f});
        world->Wake(ground);
    }
};
