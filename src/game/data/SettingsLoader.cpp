#include "game/data/SettingsLoader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <sstream>

namespace {

using nlohmann::json;

struct FloatField {
    const char* name;
    float Settings::*field;
};
struct PriceField {
    const char* name;
    Settings::PriceTable Settings::*field;
};
struct ValueField {
    const char* name;
    Settings::ValueTable Settings::*field;
};
struct ColorField {
    const char* name;
    Settings::Color Settings::*field;
};

constexpr std::array<FloatField, 4> kFloats = {{
    {"startSoulCount", &Settings::startSoulCount},
    {"revivesMaxCount", &Settings::revivesMaxCount},
    {"tap_volume", &Settings::tap_volume},
    {"diceRoll_volume", &Settings::diceRoll_volume},
}};

constexpr std::array<PriceField, 7> kPrices = {{
    {"price_damage", &Settings::price_damage},
    {"price_hp", &Settings::price_hp},
    {"price_blinkCD", &Settings::price_blinkCD},
    {"price_ultaCD", &Settings::price_ultaCD},
    {"price_ultaDamage", &Settings::price_ultaDamage},
    {"price_critChance", &Settings::price_critChance},
    {"price_critDamage", &Settings::price_critDamage},
}};

constexpr std::array<ValueField, 7> kValues = {{
    {"value_damage", &Settings::value_damage},
    {"value_hp", &Settings::value_hp},
    {"value_blinkCD", &Settings::value_blinkCD},
    {"value_ultaCD", &Settings::value_ultaCD},
    {"value_ultaDamage", &Settings::value_ultaDamage},
    {"value_critChance", &Settings::value_critChance},
    {"value_critDamage", &Settings::value_critDamage},
}};

constexpr std::array<ColorField, 4> kColors = {{
    {"color_gg", &Settings::color_gg},
    {"color_girl", &Settings::color_girl},
    {"color_demon", &Settings::color_demon},
    {"color_enemy", &Settings::color_enemy},
}};

// Collects messages prefixed with the file and the key they are about.
class Report {
public:
    Report(std::string file, std::vector<std::string>& errors, std::vector<std::string>& warnings)
        : file_(std::move(file)), errors_(errors), warnings_(warnings) {}

    void Error(const std::string& key, const std::string& message) {
        errors_.push_back(file_ + ": key '" + key + "': " + message);
        ++count_;
    }
    void FileError(const std::string& message) {
        errors_.push_back(file_ + ": " + message);
        ++count_;
    }
    void Warning(const std::string& key, const std::string& message) {
        warnings_.push_back(file_ + ": key '" + key + "': " + message);
    }
    int count() const { return count_; }

private:
    std::string file_;
    std::vector<std::string>& errors_;
    std::vector<std::string>& warnings_;
    int count_ = 0;
};

std::string Found(const json& value) {
    return std::string("found ") + value.type_name();
}

bool ReadFloat(const json& value, const std::string& key, float& out, Report& report) {
    if (!value.is_number()) {
        report.Error(key, "expected a number, " + Found(value));
        return false;
    }
    const float number = value.get<float>();
    if (!std::isfinite(number)) {
        report.Error(key, "the number is out of range");
        return false;
    }
    out = number;
    return true;
}

void ReadTable(const json& value, const std::string& key, std::span<float> out, Report& report) {
    const size_t N = out.size();
    if (!value.is_array()) {
        report.Error(key,
                     "expected an array of " + std::to_string(N) + " numbers, " + Found(value));
        return;
    }
    if (value.size() != N) {
        report.Error(key, "expected " + std::to_string(N) + " entries, found " +
                              std::to_string(value.size()));
        return;
    }
    for (size_t i = 0; i < N; ++i) {
        ReadFloat(value[i], key + "[" + std::to_string(i) + "]", out[i], report);
    }
}

void ReadColor(const json& value, const std::string& key, Settings::Color& out, Report& report) {
    if (!value.is_object()) {
        report.Error(key, "expected an object with r, g, b and a, " + Found(value));
        return;
    }
    const std::array<std::pair<const char*, float*>, 4> parts = {{
        {"r", &out.r},
        {"g", &out.g},
        {"b", &out.b},
        {"a", &out.a},
    }};
    for (const auto& [name, target] : parts) {
        auto found = value.find(name);
        const std::string partKey = key + "." + name;
        if (found == value.end()) {
            report.Error(key, std::string("missing '") + name + "'");
        } else if (ReadFloat(*found, partKey, *target, report) && (*target < 0 || *target > 1)) {
            report.Error(partKey, "expected a value from 0 to 1, found " + found->dump());
        }
    }
    for (const auto& [name, part] : value.items()) {
        if (name != "r" && name != "g" && name != "b" && name != "a") {
            report.Warning(key + "." + name, "unknown colour component is ignored");
        }
    }
}

void ReadClip(const json& value, const std::string& key, std::string& out, Report& report) {
    if (!value.is_string()) {
        report.Error(key, "expected a sound file path, " + Found(value));
        return;
    }
    const std::string path = value.get<std::string>();
    if (path.empty()) {
        report.Error(key, "the sound file path is empty");
    } else if (std::filesystem::path(path).is_absolute()) {
        report.Error(key, "the sound file path '" + path + "' must be relative to content/");
    } else {
        out = path;
    }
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

bool LoadSettings(const std::filesystem::path& path, Settings& settings,
                  std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    Report report(path.string(), errors, warnings);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        report.FileError("cannot open the file");
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();

    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        report.FileError("not valid JSON at " + Place(text, e.byte) + ": " + e.what());
        return false;
    }
    if (!root.is_object()) {
        report.FileError("expected a JSON object of settings, " + Found(root));
        return false;
    }

    Settings loaded;
    std::set<std::string> known;
    auto field = [&](const char* key) -> const json* {
        known.insert(key);
        auto found = root.find(key);
        if (found == root.end()) {
            report.Error(key, "missing");
            return nullptr;
        }
        return &*found;
    };
    for (const FloatField& f : kFloats) {
        if (const json* value = field(f.name)) {
            ReadFloat(*value, f.name, loaded.*f.field, report);
        }
    }
    for (const PriceField& f : kPrices) {
        if (const json* value = field(f.name)) {
            ReadTable(*value, f.name, loaded.*f.field, report);
        }
    }
    for (const ValueField& f : kValues) {
        if (const json* value = field(f.name)) {
            ReadTable(*value, f.name, loaded.*f.field, report);
        }
    }
    for (const ColorField& f : kColors) {
        if (const json* value = field(f.name)) {
            ReadColor(*value, f.name, loaded.*f.field, report);
        }
    }
    for (const Settings::ClipSlot& slot : Settings::ClipSlots()) {
        if (const json* value = field(slot.name)) {
            ReadClip(*value, slot.name, loaded.*slot.path, report);
        }
    }
    for (const auto& [key, value] : root.items()) {
        if (known.count(key) == 0) {
            report.Warning(key, "unknown key is ignored");
        }
    }
    if (report.count() > 0) {
        return false;
    }
    settings = std::move(loaded);
    return true;
}
