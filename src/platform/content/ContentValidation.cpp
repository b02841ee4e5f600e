/*
 * Checks a content folder by building it: the listed scenes, then the templates and level maps
 * found on disk, go into throwaway headless worlds, while animation files, sprites and app info
 * are checked directly. Everything writes into the report of one ContentLibrary; its lines are
 * appended to the caller's list and its error count is the result, so warnings alone give 0. The
 * art and animation folders are shared settings, pointed at this content during the run and put
 * back at the end.
 */
#include "platform/content/ContentValidation.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/AppInfo.h"
#include "platform/content/ContentHooks.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/World.h"

namespace sb {

namespace fs = std::filesystem;

namespace {

// Files under root/folder with the extension, relative to root, sorted.
std::vector<std::string> FilesUnder(const std::string& root, const std::string& folder,
                                    const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path base = fs::path(root) / folder;
    // A folder that does not exist gives an empty list, not a fault.
    if (!fs::is_directory(base, ec)) {
        return out;
    }
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == extension) {
            out.push_back(fs::relative(it->path(), root, ec).generic_string());
        }
    }
    // Directory order is unspecified; sorting gives the messages the same order on each run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string WithoutExtension(const std::string& path, const std::string& folder) {
    // The path must lie below the folder: "scenes/cave/a.json" with "scenes" loses its first 7
    // characters, then ".json", and gives "cave/a".
    std::string s = path.substr(folder.size() + 1);
    return s.substr(0, s.size() - fs::path(s).extension().string().size());
}

}  // namespace

int ValidateContent(const std::string& contentRoot, const ComponentRegistry& registry,
                    std::vector<std::string>& lines) {
    ContentLibrary library(contentRoot, registry, false);
    ContentReport& report = library.Report();
    // The pictures and machines the checked content names are its own.
    const std::string artDir = SpriteLibrary::ArtDir();
    // Both folders are kept as copies, because the setters below change what the getters return.
    const std::string animDir = AnimatorLibrary::AnimDir();
    SpriteLibrary::SetArtDir(contentRoot + "/art");
    if (animDir != contentRoot + "/anim") {
        AnimatorLibrary::SetAnimDir(contentRoot + "/anim");
    }

    // Reads the physics settings even when no scene is listed, so their faults are reported in any
    // case.
    library.Physics();
    WorldOptions options;
    options.headless = true;
    for (int i = 0; i < library.SceneCount(); ++i) {
        // A fresh world for each scene keeps one scene's objects out of the next. The result of
        // the build is not needed, as the faults are in the report.
        World scratch(options);
        library.BuildScene(scratch, i);
    }
    for (const std::string& file : FilesUnder(contentRoot, "scenes", ".json")) {
        std::string name = WithoutExtension(file, "scenes");
        // The order file lies in the same folder but is no scene. A scene in a subfolder gets the
        // warning too, since listed names have no slashes.
        if (name != "order" && library.SceneIndex(name) < 0) {
            report.Warning(file, "", "scene not in scenes/order.json, so it is never loaded");
        }
    }
    // A file already built above is not reported again.
    for (const std::string& file : FilesUnder(contentRoot, "templates", ".json")) {
        World scratch(options);
        library.BuildTemplate(scratch, WithoutExtension(file, "templates"), nullptr);
    }
    for (const std::string& file : FilesUnder(contentRoot, "levels", ".tmj")) {
        World scratch(options);
        library.BuildMap(scratch, file);
    }
    for (const std::string& file : FilesUnder(contentRoot, "anim", ".json")) {
        ValidateAnimationFile((fs::path(contentRoot) / file).string(), file, report);
    }

    // Has to run before the art folder is put back, while it still points at the checked content.
    SpriteLibrary::ValidateAll(report);
    AppInfo app;
    ReadAppInfo(contentRoot, report, app);

    SpriteLibrary::SetArtDir(artDir);
    if (AnimatorLibrary::AnimDir() != animDir) {
        AnimatorLibrary::SetAnimDir(animDir);
    }
    lines.insert(lines.end(), report.Lines().begin(), report.Lines().end());
    return report.Errors();
}

int ValidateContent(const std::string& contentRoot, std::vector<std::string>& lines) {
    ComponentRegistry registry;
    // Only the components added here are known; content that uses others needs the overload that
    // takes a registry.
    RegisterEngineComponents(registry);
    return ValidateContent(contentRoot, registry, lines);
}

}  // namespace sb
