#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reading of one tuning record file (settings, an enemy's numbers): every message names the
// file and the key it is about, errors and warnings kept apart.
class RecordReader {
public:
    RecordReader(std::string file, std::vector<std::string>& errors,
                 std::vector<std::string>& warnings)
        : file_(std::move(file)), errors_(errors), warnings_(warnings) {}

    // Reads and parses the file into `root`; false (reported, with line and column for a syntax
    // fault) when it cannot be opened, is not JSON, or is not an object. `what` names the record
    // in the message ("settings", "enemy tuning").
    bool Open(const std::filesystem::path& path, const char* what, nlohmann::json& root);

    void Error(const std::string& key, const std::string& message);
    void FileError(const std::string& message);
    void Warning(const std::string& key, const std::string& message);
    int count() const { return count_; }

    // A finite number; false (reported) otherwise.
    bool Number(const nlohmann::json& value, const std::string& key, float& out);
    // {"r", "g", "b", "a"}, each 0..1; unknown parts are warned about.
    void Colour(const nlohmann::json& value, const std::string& key, float& r, float& g, float& b,
                float& a);

    // "found <type>", for messages about a value of the wrong kind.
    static std::string Found(const nlohmann::json& value);

private:
    std::string file_;
    std::vector<std::string>& errors_;
    std::vector<std::string>& warnings_;
    int count_ = 0;
};
