/*
 * Turns a layout text file into the map and scene texts of a level, held in memory with their
 * relative paths, and lists the layout files there are.
 */
#include "levelgen/generate.h"

#include <algorithm>
#include <filesystem>

#include "levelgen/borders.h"
#include "levelgen/layout.h"
#include "levelgen/map_writer.h"
#include "levelgen/placement.h"
#include "levelgen/scene_writer.h"

namespace levelgen {

bool Generate(const std::string& path, Generated& out, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    Layout layout;
    if (!ReadLayout(path, layout, errors)) {
        return false;
    }
    // Border faults do not stop the run, so those WriteMap finds are reported along with them.
    CheckBorders(layout, errors);
    const Placement placement = PlaceObjects(layout);
    out.mapPath = "levels/" + layout.map + ".tmj";
    out.mapText = WriteMap(layout, placement, errors);
    out.scenePath = "scenes/" + layout.level + ".json";
    out.sceneText = WriteScene(layout, placement);
    // The list may already hold earlier faults; only new ones count.
    return errors.size() == before;
}

std::vector<std::string> LayoutFiles(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& e :
         fs::directory_iterator(fs::path(contentDir) / "levels" / "layouts", ec)) {
        if (e.path().extension() == ".txt") {
            out.push_back(e.path().string());
        }
    }
    // Directory order is unspecified, so sorting keeps runs alike.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace levelgen
