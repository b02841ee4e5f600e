/*
 * Finds enemy parts that are missing, either across a whole content folder or for one component in
 * a running game. Both ways call the component's CheckParts with a PartsReport, and the report
 * class decides where a fault goes: the log, or a list of lines with a count. The folder check
 * builds templates first and scenes second. One shared set of told faults links the two passes, so
 * that order must stay. Nothing built here is woken.
 */
#include "game/enemies/EnemyParts.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "game/world/PoolSetup.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace fs = std::filesystem;

namespace {

// The name is a path under templates without its extension, so "a/b" means templates/a/b.json.
// With the error code, a file system failure answers false instead of throwing.
bool TemplateFileExists(const std::string& root, const std::string& name) {
    std::error_code ec;
    return !name.empty() &&
           fs::is_regular_file(fs::path(root) / "templates" / (name + ".json"), ec);
}

class RuntimeReport : public PartsReport {
public:
    explicit RuntimeReport(const sb::Component& component) : component_(component) {}
    void Fault(const std::string& message) override {
        const std::string who =
            std::string(component_.TypeName()) + " on " + component_.gameObject()->name;
        sb::Log::Once("parts:" + who + ":" + message, who + ": " + message);
    }
    bool HasPool(const std::string&) const override { return true; }
    bool HasTemplate(const std::string& name) const override { return ContentHasTemplate(name); }

private:
    const sb::Component& component_;
};

// One file's objects: the faults of each component that needs parts, at its object's path.
class FileReport : public PartsReport {
public:
    // `said`, `lines` and `faults` are held by reference and shared by every report of one run, so
    // they must outlive it. A null `pools` means a template checked on its own.
    FileReport(std::string root, std::string file, const std::vector<std::string>* pools,
               std::set<std::string>& said, std::vector<std::string>& lines, int& faults)
        : root_(std::move(root)),
          file_(std::move(file)),
          pools_(pools),
          said_(said),
          lines_(lines),
          faults_(faults) {}

    void Walk(const sb::GameObject& object, const std::string& parentPath) {
        place_ = parentPath.empty() ? object.name : parentPath + "/" + object.name;
        for (const auto& component : object.Components()) {
            // NeedsParts is a separate interface beside Component, so the cast finds the
            // components that have it and skips the rest.
            if (const auto* parts = dynamic_cast<const NeedsParts*>(component.get())) {
                who_ = component->TypeName();
                parts->CheckParts(*this);
            }
        }
        // The recursion overwrites place_, so the path is kept in a local. For Root with children
        // A and B, place_ is "Root/A" after the first child, and B would otherwise be reported as
        // "Root/A/B".
        const std::string here = place_;
        for (const auto& child : object.Children()) {
            Walk(*child, here);
        }
    }
    void Fault(const std::string& message) override {
        // A template's fault shows again in every scene that places a copy: there it is told
        // only when no template told it.
        const bool told = !said_.insert(who_ + ": " + message).second;
        const bool inScene = pools_ != nullptr;
        // Outside a scene a repeated fault is still written, so each template that has it gets its
        // own line.
        if (told && inScene) {
            return;
        }
        lines_.push_back("error: " + file_ + ": " + place_ + ": " + who_ + ": " + message);
        ++faults_;
    }
    bool HasPool(const std::string& name) const override {
        return !pools_ || std::find(pools_->begin(), pools_->end(), name) != pools_->end();
    }
    bool HasTemplate(const std::string& name) const override {
        return TemplateFileExists(root_, name);
    }

private:
    std::string root_;
    std::string file_;
    const std::vector<std::string>* pools_;
    std::set<std::string>& said_;
    std::vector<std::string>& lines_;
    int& faults_;
    std::string place_;
    std::string who_;
};

// Names come back relative to templates, with forward slashes. A missing folder gives an empty
// list.
std::vector<std::string> TemplateNames(const std::string& root) {
    std::vector<std::string> out;
    const fs::path base = fs::path(root) / "templates";
    std::error_code ec;
    if (!fs::is_directory(base, ec)) {
        return out;
    }
    // An error while advancing ends the walk without throwing, and the names found so far are
    // kept.
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") {
            std::string name = fs::relative(it->path(), base, ec).generic_string();
            // Cuts the five characters of ".json": "archer.json" has 11, so the first 6 remain,
            // "archer".
            out.push_back(name.substr(0, name.size() - 5));
        }
    }
    // Directory order is unspecified; sorting keeps the report lines in the same order from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> PoolNames(const sb::World& world) {
    std::vector<std::string> names;
    for (const PoolSetup* setup : world.FindComponents<PoolSetup>(true)) {
        for (const PoolManager::PoolPart& part : setup->pools) {
            // A pool without a template is left out, so HasPool answers false for it.
            if (!part.templateName.empty()) {
                names.push_back(part.name);
            }
        }
    }
    return names;
}

}  // namespace

bool ContentHasTemplate(const std::string& name) {
    static std::map<std::string, bool> known;
    // The content folder is part of the key because CheckEnemyParts switches it; an answer for one
    // folder must not serve another.
    const std::string key = sb::ContentDir() + "|" + name;
    auto it = known.find(key);
    if (it == known.end()) {
        it = known.emplace(key, TemplateFileExists(sb::ContentDir(), name)).first;
    }
    return it->second;
}

void CheckPartsAtRuntime(const sb::Component& component, const NeedsParts& parts) {
    RuntimeReport report(component);
    parts.CheckParts(report);
}

int CheckEnemyParts(const std::string& root, const sb::ComponentRegistry& registry,
                    std::vector<std::string>& lines) {
    int faults = 0;
    std::set<std::string> said;
    // The content's own faults are the validator's to tell; here they are only built past.
    sb::ContentLibrary library(root, registry, false);
    sb::WorldOptions options;
    options.headless = true;
    const std::string contentDir = sb::ContentDir();
    // ContentHasTemplate looks under the current content folder, so it must point at `root` while
    // the checks run. It is put back before returning.
    sb::SetContentDir(root);
    for (const std::string& name : TemplateNames(root)) {
        sb::World scratch(options);
        if (sb::GameObject* object = library.BuildTemplate(scratch, name, nullptr)) {
            FileReport report(root, "templates/" + name + ".json", nullptr, said, lines, faults);
            report.Walk(*object, "");
        }
    }
    for (int i = 0; i < library.SceneCount(); ++i) {
        sb::World scratch(options);
        library.BuildScene(scratch, i);
        // Taken after the scene is built and before any object is walked, so a pool counts
        // wherever in the scene its PoolSetup stands.
        const std::vector<std::string> pools = PoolNames(scratch);
        FileReport report(root, "scenes/" + library.SceneName(i) + ".json", &pools, said, lines,
                          faults);
        for (const auto& object : scratch.Roots()) {
            report.Walk(*object, "");
        }
    }
    sb::SetContentDir(contentDir);
    return faults;
}
