#pragma once

#include <string>
#include <vector>

#include "app/CampaignRun.h"

namespace sb {

class World;

// The level report: the bot plays the whole campaign from a new save (the world's data
// directory must be empty) and the table shows, for every level in build order, what it holds
// and how the bot fared. With `savesFolder` it also keeps the save after each world there.
// Returns 0 when every level was finished, 1 otherwise.
int RunLevelReport(World& world, const std::string& savesFolder, std::string& table);

// The table in Markdown, one row per level played.
std::string LevelTable(const std::vector<LevelRun>& levels);

}  // namespace sb
