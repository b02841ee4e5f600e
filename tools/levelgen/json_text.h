#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

// JSON as the hand-written scene files are laid out: a value that fits in the line stays on
// one line, a longer one opens with one entry per line, indented by two spaces. `lead` is what
// already stands before the value on its line (a key).
std::string CompactJson(const nlohmann::ordered_json& value, int indent = 0, int width = 100,
                        int lead = 0);

}  // namespace levelgen
