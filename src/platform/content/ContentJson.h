#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sb {

class ContentReport;

struct TextPosition {
    int line = 1;
    int column = 1;
};

// Line and column (both from 1) of a byte offset into a text; past the end means the end.
TextPosition PositionInText(std::string_view text, size_t offset);

// Where the number a JSON "number overflow parsing '1e400'" message names stands in `text`
// ("line L, column C"), or "" when it cannot be found.
std::string OutOfRangePlace(std::string_view text, const std::string& message);
// A JSON library message without its "[json.exception...] " prefix.
std::string WithoutJsonPrefix(const std::string& message);

// Parses a JSON text. A syntax fault is reported against `shownName` with its line and column
// and gives false.
bool ParseContentJson(std::string_view text, const std::string& shownName, ContentReport& report,
                      nlohmann::json& out);

// Reads and parses a JSON file; a missing or unreadable file is reported too.
bool ReadContentJson(const std::string& path, const std::string& shownName, ContentReport& report,
                     nlohmann::json& out);

// "objects[2]" and "objects[2].components": the JSON paths content messages name.
std::string IndexPlace(const std::string& place, const char* key, size_t index);
std::string KeyPlace(const std::string& place, const std::string& key);

}  // namespace sb
