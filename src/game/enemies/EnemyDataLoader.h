#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/enemies/EnemyData.h"

// Reads an enemy kind's tuning from a JSON object keyed by the field names of EnemyData.
// `health` is required; any other field left out keeps its default. Faults (unreadable file, bad
// JSON, a wrong type, a health of 0 or less, a negative time or speed, a positive damage to the
// hero, a colour part outside 0..1) go to `errors`, unknown keys to `warnings`, each naming the
// file and the key. `data` is only replaced when there are no errors. `authored`, when given,
// receives the known keys the file holds, so a brain can tell a field left out from a 0.
bool LoadEnemyData(const std::filesystem::path& path, EnemyData& data,
                   std::vector<std::string>& errors, std::vector<std::string>& warnings,
                   std::vector<std::string>* authored = nullptr);
