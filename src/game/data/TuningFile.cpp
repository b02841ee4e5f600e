#include "game/data/TuningFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::string Found(const nlohmann::json& value) {
    return std::string("found ") + value.type_name();
}

// "line L, column C" of a byte offset, for JSON syntax errors.
std::string Place(const std::string& text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

TuningFile::TuningFile(std::filesystem::path path, std::vector<std::string>& errors,
                       std::vector<std::string>& warnings)
    : path_(std::move(path)), errors_(errors), warnings_(warnings) {}

bool TuningFile::Open() {
    const std::string file = path_.string();
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        errors_.push_back(file + ": cannot open the file");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        root_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        errors_.push_back(file + ": not valid JSON at " + Place(text, e.byte) + ": " + e.what());
        return false;
    }
    if (!root_.is_object()) {
        errors_.push_back(file + ": expected a JSON object of fields, " + Found(root_));
        return false;
    }
    return true;
}

void TuningFile::Error(const std::string& key, const std::string& message) {
    errors_.push_back(path_.string() + ": key '" + key + "': " + message);
    ++errorCount_;
}

const nlohmann::json* TuningFile::Field(const char* key) {
    known_.insert(key);
    auto found = root_.find(key);
    if (found == root_.end()) {
        Error(key, "missing");
        return nullptr;
    }
    return &*found;
}

bool TuningFile::ReadFloat(const nlohmann::json& value, const std::string& key, float& out) {
    if (!value.is_number()) {
        Error(key, "expected a number, " + Found(value));
        return false;
    }
    const float number = value.get<float>();
    if (!std::isfinite(number)) {
        Error(key, "the number is out of range");
        return false;
    }
    out = number;
    return true;
}

void TuningFile::Number(const char* key, float& out, bool positive) {
    const nlohmann::json* value = Field(key);
    float number = 0.0f;
    if (!value || !ReadFloat(*value, key, number)) {
        return;
    }
    if (number < 0.0f || (positive && number == 0.0f)) {
        Error(key, std::string(positive ? "expected a number above 0"
                                        : "expected a number of 0 or more") +
                       ", found " + value->dump());
        return;
    }
    out = number;
}

void TuningFile::Colour(const char* key, sb::Color& out) {
    const nlohmann::json* value = Field(key);
    if (!value) {
        return;
    }
    if (!value->is_object()) {
        Error(key, "expected an object with r, g, b and a, " + Found(*value));
        return;
    }
    sb::Color colour;
    const std::pair<const char*, float*> parts[] = {
        {"r", &colour.r}, {"g", &colour.g}, {"b", &colour.b}, {"a", &colour.a}};
    bool good = true;
    for (const auto& [name, target] : parts) {
        const std::string partKey = std::string(key) + "." + name;
        auto found = value->find(name);
        if (found == value->end()) {
            Error(key, std::string("missing '") + name + "'");
            good = false;
        } else if (!ReadFloat(*found, partKey, *target)) {
            good = false;
        } else if (*target < 0.0f || *target > 1.0f) {
            Error(partKey, "expected a value from 0 to 1, found " + found->dump());
            good = false;
        }
    }
    for (const auto& [name, part] : value->items()) {
        if (name != "r" && name != "g" && name != "b" && name != "a") {
            warnings_.push_back(path_.string() + ": key '" + key + "." + name +
                                "': unknown colour component is ignored");
        }
    }
    if (good) {
        out = colour;
    }
}

bool TuningFile::Finish() {
    for (const auto& [key, value] : root_.items()) {
        if (known_.count(key) == 0) {
            warnings_.push_back(path_.string() + ": key '" + key + "': unknown key is ignored");
        }
    }
    return errorCount_ == 0;
}
