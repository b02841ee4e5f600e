/*
 * This content source puts extra test scenes behind the real ones: build indices below the
 * library's scene count go to the library, and the following ones pick a fixture by its place in
 * the list of names. A fixture scene is read from JSON and built object by object into the world,
 * while templates always come from the library. Faults in fixture scenes gather in a public report
 * that tests read after loading.
 */
#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentReport.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

// The game's content with a few extra scenes from tests/fixtures/scenes/<name>.json, built
// after the real build order (so a fixture scene has a build index of its own). Fixture scenes
// use the real templates, animations and art; their faults are collected in `report`.
class FixtureScenes : public sb::ContentSource {
public:
    // The library and the registry are kept by reference, so both must outlive this object. Files
    // are looked up from the library's own root, which lets fixture scenes use the real content.
    FixtureScenes(sb::ContentLibrary& library, const sb::ComponentRegistry& registry,
                  std::vector<std::string> names)
        : library_(library),
          registry_(registry),
          names_(std::move(names)),
          files_(library.Root()) {}

    int SceneCount() const override {
        return library_.SceneCount() + static_cast<int>(names_.size());
    }
    std::string SceneName(int buildIndex) const override {
        // With 10 real scenes, index 10 gives own = 0, the first fixture. A negative or too large
        // value falls through to the library.
        const int own = buildIndex - library_.SceneCount();
        if (own >= 0 && own < static_cast<int>(names_.size())) {
            return names_[static_cast<size_t>(own)];
        }
        return library_.SceneName(buildIndex);
    }
    int SceneIndex(std::string_view name) const override {
        // Fixture names are searched first, so a fixture with the name of a real scene hides it in
        // lookups by name.
        for (size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) {
                return library_.SceneCount() + static_cast<int>(i);
            }
        }
        return library_.SceneIndex(name);
    }
    bool BuildScene(sb::World& world, int buildIndex) override {
        const int own = buildIndex - library_.SceneCount();
        if (own < 0) {
            return library_.BuildScene(world, buildIndex);
        }
        const std::string file = std::string(SB_TEST_DIR "/fixtures/scenes/") +
                                 names_[static_cast<size_t>(own)] + ".json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // The last argument turns exceptions off: bad JSON gives a discarded value, which the
        // check below reports together with an unreadable file or a missing "objects" key.
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (!in || doc.is_discarded() || !doc.contains("objects")) {
            report.Error(file, "", "cannot read the fixture scene");
            return false;
        }
        sb::ObjectBuilder builder(world, registry_, files_, report);
        bool built = false;
        sb::BuildUnit unit = builder.BeginUnit(file, built);
        const nlohmann::json& objects = doc["objects"];
        for (size_t i = 0; i < objects.size(); ++i) {
            // The text "objects[i]" gives each entry its position in the file, such as
            // "objects[3]".
            builder.BuildEntry(objects[i], "objects[" + std::to_string(i) + "]", nullptr, unit);
        }
        // Resolve runs once, after the loop has gone through all entries of the unit.
        builder.Resolve(unit);
        // A single fault makes the whole scene count as failed, even though other objects may
        // already have been built into the world.
        return builder.Faults() == 0;
    }
    sb::GameObject* BuildTemplate(sb::World& world, std::string_view templateName,
                                  sb::GameObject* parent) override {
        return library_.BuildTemplate(world, templateName, parent);
    }

    sb::ContentReport report;

private:
    sb::ContentLibrary& library_;
    const sb::ComponentRegistry& registry_;
    std::vector<std::string> names_;
    sb::ContentFiles files_;
};
