/*
 * Builds scenes, templates and level maps into a World from cached content files. The constructor
 * reads the scene order, and a name's position in the resulting list is its build index from then
 * on. Each build makes its own ObjectBuilder over the shared file cache, name cache and report.
 * Scene and map builds open a unit for their file and judge success by the builder's fault count,
 * while a template build returns the object made.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>

#include "platform/content/ContentHooks.h"
#include "platform/content/ContentJson.h"
#include "platform/content/MapBuilder.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/scene/GameObject.h"

namespace sb {

using nlohmann::json;

namespace {
const std::string kOrderFile = "scenes/order.json";
}

ContentLibrary::ContentLibrary(std::string contentRoot, const ComponentRegistry& registry,
                               bool logFaults)
    : files_(std::move(contentRoot)), registry_(registry) {
    // Set before the order file is read, so faults in that file already follow logFaults.
    report_.echoToLog = logFaults;
    ReadSceneOrder();
}

void ContentLibrary::ReadSceneOrder() {
    ContentFiles::JsonEntry& order = files_.Json(kOrderFile, report_);
    // Json has already reported the fault; the library simply has no scenes.
    if (!order.ok) {
        return;
    }
    if (!order.doc.is_array()) {
        report_.Error(kOrderFile, "", "expected a list of scene names in build order");
        return;
    }
    // A bad entry is left out without a gap, so later scenes move up: in ["menu", 5, "cave"] the
    // fault is at [1] and cave gets build index 1.
    for (size_t i = 0; i < order.doc.size(); ++i) {
        const json& name = order.doc[i];
        const std::string place = IndexPlace("", "", i);
        if (!name.is_string() || name.get<std::string>().empty()) {
            report_.Error(kOrderFile, place, "expected a scene name");
            continue;
        }
        const std::string s = name.get<std::string>();
        // The name becomes part of scenes/<name>.json, where a slash would lead into another
        // folder.
        if (s.find('/') != std::string::npos || s.find('\\') != std::string::npos) {
            report_.Error(kOrderFile, place, "a scene name has no slashes");
            continue;
        }
        if (SceneIndex(s) >= 0) {
            report_.Error(kOrderFile, place, "scene \"" + s + "\" is listed twice");
            continue;
        }
        scenes_.push_back(s);
    }
}

std::string ContentLibrary::SceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        return "";
    }
    return scenes_[static_cast<size_t>(buildIndex)];
}

int ContentLibrary::SceneIndex(std::string_view name) const {
    // ReadSceneOrder drops repeated names, so the first match is the only one.
    auto it = std::find(scenes_.begin(), scenes_.end(), name);
    return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

bool ContentLibrary::BuildScene(World& world, int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        report_.Error(kOrderFile, "", "no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    // Each scene starts with the layers as the content has them.
    ApplyContentLayers(world, files_.Physics(report_));
    const std::string file = "scenes/" + SceneName(buildIndex) + ".json";
    ContentFiles::JsonEntry& entry = files_.Json(file, report_);
    if (!entry.ok) {
        return false;
    }
    ObjectBuilder builder(world, registry_, files_, report_, &names_);
    // The built flag tells whether an earlier build has reported this file's own faults, which is
    // why the errors below go to unit.report and not straight to report_.
    BuildUnit unit = builder.BeginUnit(file, entry.built);
    if (!entry.doc.is_object()) {
        unit.report->Error(file, "", "expected a scene object with \"objects\"");
        return false;
    }
    Fields scene(entry.doc, file, "", *unit.report);
    const json* objects = scene.Raw("objects");
    std::string mapPath;
    bool hasMap = scene.Get("map", mapPath);
    scene.Finish();

    // A null list passes without an error here, and one of the wrong type is reported; either way
    // the map is still tried.
    if (objects && !objects->is_array()) {
        unit.report->Error(file, "objects", "expected a list of objects");
    } else if (objects) {
        for (size_t i = 0; i < objects->size(); ++i) {
            builder.BuildEntry((*objects)[i], IndexPlace("", "objects", i), nullptr, unit);
        }
    }
    if (hasMap) {
        // A map that exists but could not be read adds no error here, since Map has reported its
        // faults.
        ContentFiles::MapEntry& map = files_.Map(mapPath, report_);
        if (!files_.Exists(mapPath)) {
            // The read above named the missing file; say who asked for it.
            unit.report->Error(file, "map", "no map \"" + mapPath + "\"");
        } else if (map.ok) {
            // The map is a unit of its own under its own path. Its id scope then moves into the
            // scene's unit, so mapUnit.scope must not be used afterwards.
            BuildUnit mapUnit = builder.BeginUnit(mapPath, map.built);
            MapBuilder(builder).Build(map.map, mapUnit);
            // The scene reaches the map's objects as "map/<Tiled object id>".
            builder.RegisterId(unit, "map", "map", nullptr, std::move(mapUnit.scope));
        }
    }
    // Comes after the map is registered, so references from scene objects can reach into it.
    builder.Resolve(unit);
    return builder.Faults() == 0;
}

GameObject* ContentLibrary::BuildTemplate(World& world, std::string_view templateName,
                                          GameObject* parent) {
    ObjectBuilder builder(world, registry_, files_, report_, &names_);
    // Local to this call: whatever BuildInstance leaves in the scope ends on return.
    std::unique_ptr<IdScope> scope;
    return builder.BuildInstance(std::string(templateName), parent, nullptr, "", scope);
}

bool ContentLibrary::BuildMap(World& world, const std::string& mapPath) {
    ContentFiles::MapEntry& map = files_.Map(mapPath, report_);
    // Unlike BuildScene, which goes on without its map, this has nothing else to build.
    if (!map.ok) {
        return false;
    }
    ObjectBuilder builder(world, registry_, files_, report_, &names_);
    BuildUnit unit = builder.BeginUnit(mapPath, map.built);
    MapBuilder(builder).Build(map.map, unit);
    return builder.Faults() == 0;
}

}  // namespace sb
