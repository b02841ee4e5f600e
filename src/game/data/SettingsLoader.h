#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/Settings.h"

// Reads the tuning asset from a JSON object keyed by the field names of Settings. Every field is
// required. Faults (unreadable file, bad JSON, a wrong type, a table of the wrong length, a
// missing key or clip slot) go to `errors`, unknown keys to `warnings`, each naming the file and
// the key. `settings` is only replaced when there are no errors.
bool LoadSettings(const std::filesystem::path& path, Settings& settings,
                  std::vector<std::string>& errors, std::vector<std::string>& warnings);
