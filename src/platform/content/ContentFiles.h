#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/PhysicsSettings.h"
#include "platform/content/TiledMap.h"

namespace sb {

class ContentReport;

// The content files read so far, by their path relative to the content root. Each file is
// read and parsed once; its read faults are reported that one time. `built` tells the
// builders whether the file's own faults were already reported by an earlier build, so a
// template spawned a hundred times is complained about once.
class ContentFiles {
public:
    explicit ContentFiles(std::string root);

    struct JsonEntry {
        nlohmann::json doc;
        bool ok = false;
        bool built = false;
    };
    struct MapEntry {
        TiledMap map;
        bool ok = false;
        bool built = false;
    };

    const std::string& Root() const { return root_; }
    std::string FullPath(const std::string& relPath) const;
    bool Exists(const std::string& relPath) const;

    JsonEntry& Json(const std::string& relPath, ContentReport& report);
    // The entry when the file was read before, else nullptr (no disk access).
    JsonEntry* CachedJson(const std::string& relPath);
    MapEntry& Map(const std::string& relPath, ContentReport& report);
    // physics.json, read once; its faults are reported that one time.
    const PhysicsSettings& Physics(ContentReport& report);

private:
    std::string root_;
    std::map<std::string, std::unique_ptr<JsonEntry>> json_;
    std::map<std::string, std::unique_ptr<MapEntry>> maps_;
    std::unique_ptr<PhysicsSettings> physics_;
};

}  // namespace sb
