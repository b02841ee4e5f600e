#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/data/RecordReader.h"
#include "platform/scene/Math.h"

// One tuning record file being read key by key (the hero's numbers): a JSON object keyed by
// field names, every key required. Each read names the file and the key in its messages; a key
// that is never asked for is warned about by Finish().
class TuningFile {
public:
    TuningFile(std::filesystem::path path, std::vector<std::string>& errors,
               std::vector<std::string>& warnings);

    // Reads and parses the file; false (reported) when it cannot be opened, is not JSON or is
    // not an object.
    bool Open();
    // A required number that is not negative; `positive` refuses zero too.
    void Number(const char* key, float& out, bool positive = false);
    // A required colour {"r", "g", "b", "a"}, each 0..1.
    void Colour(const char* key, sb::Color& out);
    // Warns about every key nobody asked for; true when no read reported an error.
    bool Finish();

private:
    const nlohmann::json* Field(const char* key);

    std::filesystem::path path_;
    RecordReader reader_;
    nlohmann::json root_;
    std::set<std::string> known_;
};
