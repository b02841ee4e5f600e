#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sb {

class ContentReport;

// The path of a content file as messages show it: relative to the project folder when it lies
// inside it ("content/anim/hero.json"), else as given.
std::string ShownPath(const std::string& path);

// Whether a name from content ("hero/run") stays below the folder it is looked up in.
bool IsSafeContentName(std::string_view name);

// Reads a whole JSON file. A missing file or a syntax fault is reported against the file
// (with line and column) and gives false.
bool ReadJsonFile(const std::string& path, ContentReport& report, nlohmann::json& out);

}  // namespace sb
