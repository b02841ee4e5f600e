#pragma once

#include <string>
#include <vector>

namespace sb {
class ComponentRegistry;
class World;
}  // namespace sb

// What a level author gets wrong and the content loaders cannot see, because it only shows
// when the level is played: a level without a checkpoint, or with checkpoints the level
// controller does not list or lists out of order (from the exit back), an exit that can never
// open, a spawner naming no template, and a map object that names no template. A level is a
// scene with a level controller. Each fault becomes one line "error: file: place: fault";
// each function returns the number of faults it found.

// Checks one built level scene (its objects built, not yet woken); `file` names it in messages.
int CheckBuiltLevel(const sb::World& world, const std::string& file, const std::string& contentRoot,
                    std::vector<std::string>& lines);

// Checks the objects of the map at contentRoot/mapPath: each must name a template.
int CheckLevelMap(const std::string& contentRoot, const std::string& mapPath,
                  std::vector<std::string>& lines);

// Every scene of the build order under contentRoot that is a level.
int CheckLevels(const std::string& contentRoot, const sb::ComponentRegistry& registry,
                std::vector<std::string>& lines);
