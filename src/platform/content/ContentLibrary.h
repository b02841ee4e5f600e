#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNames.h"
#include "platform/content/ContentReport.h"
#include "platform/content/ContentSource.h"

namespace sb {

class ComponentRegistry;

// The game's content folder as a source of scenes and templates: the build order from
// scenes/order.json, scenes from scenes/<name>.json, templates from templates/<name>.json and
// level maps from levels/*.tmj (formats in docs/content-format.md). Files are read once and
// kept. Every fault is reported with file and place; a broken piece is left out and the rest
// is built.
class ContentLibrary : public ContentSource {
public:
    // With `logFaults` off the faults are only collected in Report() (the validator prints them).
    ContentLibrary(std::string contentRoot, const ComponentRegistry& registry,
                   bool logFaults = true);

    const std::string& Root() const { return files_.Root(); }
    ContentReport& Report() { return report_; }
    const ContentNames& Names() const { return names_; }

    int SceneCount() const override { return static_cast<int>(scenes_.size()); }
    std::string SceneName(int buildIndex) const override;
    int SceneIndex(std::string_view name) const override;
    bool BuildScene(World& world, int buildIndex) override;
    GameObject* BuildTemplate(World& world, std::string_view templateName,
                              GameObject* parent) override;

    // Builds a level map on its own, as a scene naming it would; false on any fault.
    bool BuildMap(World& world, const std::string& mapPath);
    // The physics layers and tile collision of physics.json.
    const PhysicsSettings& Physics() { return files_.Physics(report_); }

private:
    void ReadSceneOrder();

    ContentFiles files_;
    const ComponentRegistry& registry_;
    ContentReport report_;
    std::vector<std::string> scenes_;
    ContentNames names_{files_, scenes_};
};

}  // namespace sb
