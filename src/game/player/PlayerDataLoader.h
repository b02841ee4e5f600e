#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/player/PlayerData.h"

// Reads the hero's tuning record from a JSON object keyed by the field names of PlayerData;
// every field is required. Faults (unreadable file, bad JSON, a wrong type, a value out of
// range, a missing key) go to `errors`, unknown keys to `warnings`, each naming the file and
// the key. `data` is only replaced when there are no errors.
bool LoadPlayerData(const std::filesystem::path& path, PlayerData& data,
                    std::vector<std::string>& errors, std::vector<std::string>& warnings);
