#include "platform/render/AnimatorLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReport.h"
#include "platform/render/AnimatorControllerReader.h"

namespace sb {
namespace {

struct LibraryState {
    std::string animDir = std::string(SB_CONTENT_DIR) + "/anim";
    bool checkSheets = true;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
    // Machines from before a Clear: animators may still play them.
    std::vector<std::unique_ptr<AnimatorController>> retired;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

void Retire() {
    LibraryState& s = State();
    for (auto& [name, controller] : s.controllers) {
        if (controller) {
            s.retired.push_back(std::move(controller));
        }
    }
    s.controllers.clear();
}

}  // namespace

void AnimatorLibrary::SetAnimDir(std::string dir) {
    State().animDir = std::move(dir);
    Retire();
}

const std::string& AnimatorLibrary::AnimDir() {
    return State().animDir;
}

void AnimatorLibrary::SetCheckSheets(bool check) {
    if (State().checkSheets != check) {
        State().checkSheets = check;
        Retire();
    }
}

std::unique_ptr<AnimatorController> AnimatorLibrary::Load(std::string_view name,
                                                          ContentReport& report) {
    const std::string path = State().animDir + "/" + std::string(name) + ".json";
    if (!IsSafeContentName(name)) {
        report.Error(ShownPath(path), "", "not a controller name below the anim folder");
        return nullptr;
    }
    return AnimatorControllerReader::ReadFile(path, std::string(name), report, State().checkSheets);
}

const AnimatorController* AnimatorLibrary::Find(std::string_view name) {
    auto& controllers = State().controllers;
    auto it = controllers.find(name);
    if (it != controllers.end()) {
        return it->second.get();
    }
    ContentReport report;  // echoes each fault to the log; the result is remembered
    std::unique_ptr<AnimatorController> controller = Load(name, report);
    return controllers.emplace(std::string(name), std::move(controller)).first->second.get();
}

void AnimatorLibrary::Clear() {
    Retire();
}

void AnimatorLibrary::ValidateAll(ContentReport& report) {
    namespace fs = std::filesystem;
    const fs::path dir = State().animDir;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        Load(fs::relative(path, dir).replace_extension().generic_string(), report);
    }
}

}  // namespace sb
