/*
 * Loads JSON documents, Tiled maps and the physics settings on first request and keeps the
 * results, failed reads included, so a bad file is neither read nor reported again. Json and Map
 * look in their own caches before they touch the disk, and Physics gets its file through Json.
 * Entries sit behind unique_ptr, so references handed out stay valid while the caches grow.
 */
#include "platform/content/ContentFiles.h"

#include <filesystem>

#include "platform/content/ContentJson.h"

namespace sb {

ContentFiles::ContentFiles(std::string root) : root_(std::move(root)) {}

std::string ContentFiles::FullPath(const std::string& relPath) const {
    return (std::filesystem::path(root_) / relPath).string();
}

bool ContentFiles::Exists(const std::string& relPath) const {
    std::error_code ec;
    // The error_code overload turns a file system failure into false instead of an exception.
    return std::filesystem::is_regular_file(FullPath(relPath), ec);
}

ContentFiles::JsonEntry& ContentFiles::Json(const std::string& relPath, ContentReport& report) {
    auto it = json_.find(relPath);
    if (it != json_.end()) {
        return *it->second;
    }
    auto entry = std::make_unique<JsonEntry>();
    entry->ok = ReadContentJson(FullPath(relPath), relPath, report, entry->doc);
    return *json_.emplace(relPath, std::move(entry)).first->second;
}

ContentFiles::JsonEntry* ContentFiles::CachedJson(const std::string& relPath) {
    auto it = json_.find(relPath);
    return it == json_.end() ? nullptr : it->second.get();
}

ContentFiles::MapEntry& ContentFiles::Map(const std::string& relPath, ContentReport& report) {
    auto it = maps_.find(relPath);
    if (it != maps_.end()) {
        return *it->second;
    }
    auto entry = std::make_unique<MapEntry>();
    entry->ok = ReadTiledMap(root_, relPath, report, entry->map);
    return *maps_.emplace(relPath, std::move(entry)).first->second;
}

const PhysicsSettings& ContentFiles::Physics(ContentReport& report) {
    if (!physics_) {
        physics_ = std::make_unique<PhysicsSettings>();
        JsonEntry& file = Json(PhysicsSettings::kFile, report);
        // After a failed read the defaults stay in force, and with physics_ already set the file
        // is not tried again.
        if (file.ok) {
            ReadPhysicsSettings(file.doc, report, *physics_);
        }
    }
    return *physics_;
}

}  // namespace sb
