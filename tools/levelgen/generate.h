#pragma once

#include <string>
#include <vector>

namespace levelgen {

// The two files one layout makes, relative to the content folder.
struct Generated {
    std::string mapPath;  // levels/<map>.tmj
    std::string mapText;
    std::string scenePath;  // scenes/<level>.json
    std::string sceneText;
};

// Reads the layout at `path` and writes out its map and scene; faults go to `errors` as
// "file:line: fault". Returns false on any fault.
bool Generate(const std::string& path, Generated& out, std::vector<std::string>& errors);

// The layouts under content/levels/layouts, sorted.
std::vector<std::string> LayoutFiles(const std::string& contentDir);

}  // namespace levelgen
