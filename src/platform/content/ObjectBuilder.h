#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/content/Fields.h"
#include "platform/scene/IdScope.h"

namespace sb {

class Component;
class ComponentRegistry;
class ContentFiles;
class ContentNames;
class GameObject;
class World;

// One file being turned into objects: a scene, one template copy or one map. Its references
// are resolved in its own id scope once the whole unit exists.
struct BuildUnit {
    std::string file;  // shown name, relative to the content root
    ContentReport* report = nullptr;
    std::unique_ptr<IdScope> scope = std::make_unique<IdScope>();
    std::map<std::string, std::string> idPlaces;         // where each id was given
    std::vector<std::unique_ptr<Fields>> pending;        // fields with references still to resolve
    std::vector<std::unique_ptr<nlohmann::json>> owned;  // field values made up by a loader
};

// Builds objects from the scene and template format (docs/content-format.md) into a world,
// without waking them. It never stops at a fault: the broken piece is reported with its file
// and place and left out, and the rest is built.
class ObjectBuilder {
public:
    ObjectBuilder(World& world, const ComponentRegistry& registry, ContentFiles& files,
                  ContentReport& report, const ContentNames* names = nullptr);

    World& world() { return world_; }
    ContentFiles& files() { return files_; }

    // A unit for a file. Its faults go to the report the first time the file is built and to a
    // quiet report later (`alreadyBuilt` is the file's flag, set here).
    BuildUnit BeginUnit(std::string file, bool& alreadyBuilt);

    // One entry of an object list: a plain object or a template instance.
    GameObject* BuildEntry(const nlohmann::json& entry, const std::string& place,
                           GameObject* parent, BuildUnit& unit,
                           const std::string& defaultName = "");
    // A whole copy of a template with its references resolved inside the copy. `outer` and
    // `where` name the file and place that asked for it (no outer: a copy made while the game
    // runs). The copy's ids are handed back in `scope`.
    GameObject* BuildInstance(const std::string& templateName, GameObject* parent, BuildUnit* outer,
                              const std::string& where, std::unique_ptr<IdScope>& scope);

    // Reads a component's authored fields from `fields`; its references join the unit's.
    void ReadFields(Component& component, const nlohmann::json& fields, const std::string& place,
                    BuildUnit& unit);
    // Gives one field to the first component of `object` that reads it; false when none does.
    bool GiveField(GameObject& object, const std::string& key, const nlohmann::json& value,
                   const std::string& place, BuildUnit& unit);
    // Names an object in the unit's scope (with the scope of the instance it roots, if any).
    void RegisterId(BuildUnit& unit, const std::string& id, const std::string& place,
                    GameObject* object, std::unique_ptr<IdScope> inner);
    void Resolve(BuildUnit& unit);

    // Errors found by this builder so far, reported or quiet.
    int Faults() const;

private:
    GameObject* BuildObject(const nlohmann::json& entry, const std::string& place,
                            GameObject* parent, BuildUnit& unit, const std::string& defaultName);
    GameObject* BuildTemplateEntry(const nlohmann::json& entry, const std::string& place,
                                   GameObject* parent, BuildUnit& unit);
    void BuildComponents(GameObject& object, const nlohmann::json& list, const std::string& place,
                         BuildUnit& unit);
    void ApplyOverride(GameObject& object, const nlohmann::json& override, const std::string& place,
                       BuildUnit& unit, const IdScope& instance, bool isRoot);
    void CheckCalls(const GameObject& object, const std::string& place, BuildUnit& unit);
    bool ReadLayer(Fields& fields, const std::string& place, BuildUnit& unit, GameObject& object);
    static void ReadTransform(Fields& fields, GameObject& object);

    World& world_;
    const ComponentRegistry& registry_;
    ContentFiles& files_;
    ContentReport& report_;
    const ContentNames* names_;
    ContentReport quiet_;
    int reportErrorsAtStart_ = 0;
    std::vector<std::string> templateStack_;  // the copies being built, outermost first
};

}  // namespace sb
