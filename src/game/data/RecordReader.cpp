/*
 * Loads a JSON record file and checks single values in it, turning each fault into a message that
 * starts with the file name. Open comes first and fills the root; the caller then passes members
 * of it to Number and Colour, which report through Error and Warning. The message lists belong to
 * the caller and may be shared between readers, while the count covers just the errors added
 * through this one.
 */
#include "game/data/RecordReader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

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

using nlohmann::json;

void RecordReader::Error(const std::string& key, const std::string& message) {
    errors_.push_back(file_ + ": key '" + key + "': " + message);
    ++count_;
}

void RecordReader::FileError(const std::string& message) {
    errors_.push_back(file_ + ": " + message);
    ++count_;
}

void RecordReader::Warning(const std::string& key, const std::string& message) {
    // Leaves count_ alone, so a file with warnings but no errors still counts zero.
    warnings_.push_back(file_ + ": key '" + key + "': " + message);
}

std::string RecordReader::Found(const json& value) {
    return std::string("found ") + value.type_name();
}

bool RecordReader::Open(const std::filesystem::path& path, const char* what, json& root) {
    // Binary mode prevents newline translation, which would shift the parser's byte positions
    // against the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        FileError("cannot open the file");
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        FileError("not valid JSON at " + Place(text, e.byte) + ": " + e.what());
        return false;
    }
    if (!root.is_object()) {
        FileError(std::string("expected a JSON object of ") + what + ", " + Found(root));
        return false;
    }
    return true;
}

bool RecordReader::Number(const json& value, const std::string& key, float& out) {
    if (!value.is_number()) {
        Error(key, "expected a number, " + Found(value));
        return false;
    }
    // The check follows the narrowing to float because a number such as 1e39 is finite as a double
    // but too large for a float.
    const float number = value.get<float>();
    if (!std::isfinite(number)) {
        Error(key, "the number is out of range");
        return false;
    }
    out = number;
    return true;
}

void RecordReader::Colour(const json& value, const std::string& key, float& r, float& g, float& b,
                          float& a) {
    if (!value.is_object()) {
        Error(key, "expected an object with r, g, b and a, " + Found(value));
        return;
    }
    const std::array<std::pair<const char*, float*>, 4> parts = {{
        {"r", &r},
        {"g", &g},
        {"b", &b},
        {"a", &a},
    }};
    for (const auto& [name, target] : parts) {
        auto found = value.find(name);
        const std::string partKey = key + "." + name;
        if (found == value.end()) {
            Error(key, std::string("missing '") + name + "'");
        } else if (Number(*found, partKey, *target) && (*target < 0 || *target > 1)) {
            // Number has already stored the value by now, so a component of 1.5 is reported and
            // also left in its target. A missing or non-numeric component leaves its target as it
            // was.
            Error(partKey, "expected a value from 0 to 1, found " + found->dump());
        }
    }
    for (const auto& [name, part] : value.items()) {
        if (name != "r" && name != "g" && name != "b" && name != "a") {
            Warning(key + "." + name, "unknown colour component is ignored");
        }
    }
}
