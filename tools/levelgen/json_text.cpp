/*
 * Writes a JSON value as text, on one line where it fits and broken open where it does not.
 * CompactJson asks Flat for the one-line form and returns it if it is narrow enough; otherwise it
 * puts each entry on its own line and calls itself on that entry, two columns deeper. Neither
 * function keeps state between calls.
 */
#include "levelgen/json_text.h"

namespace levelgen {

namespace {

// The value on one line, spaced as people write it: { "a": 1, "b": [1, 2] }.
std::string Flat(const nlohmann::ordered_json& value) {
    if (value.is_object() && !value.empty()) {
        std::string out = "{ ";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            out += (first ? "" : ", ") + nlohmann::ordered_json(it.key()).dump() + ": " + Flat(*it);
            first = false;
        }
        return out + " }";
    }
    if (value.is_array() && !value.empty()) {
        std::string out = "[";
        bool first = true;
        for (const auto& e : value) {
            out += (first ? "" : ", ") + Flat(e);
            first = false;
        }
        return out + "]";
    }
    return value.dump();
}

}  // namespace

std::string CompactJson(const nlohmann::ordered_json& value, int indent, int width, int lead) {
    const std::string flat = Flat(value);
    // Scalars and empty containers have nothing to break open, so they stay whole at whatever
    // width. With indent 2, a key of 5 characters and 93 of value, the line is exactly 100 and
    // still fits.
    if (!value.is_structured() || value.empty() ||
        indent + lead + static_cast<int>(flat.size()) <= width) {
        return flat;
    }
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    std::string out = value.is_object() ? "{\n" : "[\n";
    size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += pad;
        if (value.is_object()) {
            const std::string key = nlohmann::ordered_json(it.key()).dump() + ": ";
            out += key + CompactJson(*it, indent + 2, width, static_cast<int>(key.size()));
        } else {
            out += CompactJson(*it, indent + 2, width, 0);
        }
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    return out + std::string(static_cast<size_t>(indent), ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace levelgen
