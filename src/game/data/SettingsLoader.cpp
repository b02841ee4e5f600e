/*
 * Fills a Settings record from a JSON object by walking tables that pair a key with a member
 * pointer. LoadSettings looks up each key through one lambda, which also remembers it so that
 * leftover keys can be warned about at the end. Field faults are collected instead of stopping the
 * load, so one run reports them together. The values go into a local record that is moved to the
 * caller only when no error was counted.
 */
#include "game/data/SettingsLoader.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "game/data/RecordReader.h"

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

// A new float in Settings needs a row here, or its key is warned about as unknown and the member
// keeps its default. The array size must equal the number of rows: a spare row would hold a null
// name, which the loop would pass to the lookup.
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

// The expected length comes from the destination, so price tables and value tables share this
// function. An array of 6 numbers for price_hp is refused with "expected 5 entries, found 6".
void ReadTable(const json& value, const std::string& key, std::span<float> out,
               RecordReader& report) {
    const size_t N = out.size();
    if (!value.is_array()) {
        report.Error(key, "expected an array of " + std::to_string(N) + " numbers, " +
                              RecordReader::Found(value));
        return;
    }
    if (value.size() != N) {
        report.Error(key, "expected " + std::to_string(N) + " entries, found " +
                              std::to_string(value.size()));
        return;
    }
    // The index becomes part of the reported key: a bad third entry of price_hp is named
    // price_hp[2]. Entries before it are already written by then, which is why `out` must belong
    // to a record that is dropped on error.
    for (size_t i = 0; i < N; ++i) {
        report.Number(value[i], key + "[" + std::to_string(i) + "]", out[i]);
    }
}

void ReadClip(const json& value, const std::string& key, std::string& out, RecordReader& report) {
    if (!value.is_string()) {
        report.Error(key, "expected a sound file path, " + RecordReader::Found(value));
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

}  // namespace

bool LoadSettings(const std::filesystem::path& path, Settings& settings,
                  std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    RecordReader report(path.string(), errors, warnings);
    json root;
    if (!report.Open(path, "settings", root)) {
        return false;
    }

    Settings loaded;
    std::set<std::string> known;
    // The returned pointer points into `root`, which must stay unchanged while it is used. Null
    // means the fault is already reported and the field is simply skipped.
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
            report.Number(*value, f.name, loaded.*f.field);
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
            Settings::Color& colour = loaded.*f.field;
            report.Colour(*value, f.name, colour.r, colour.g, colour.b, colour.a);
        }
    }
    for (const Settings::ClipSlot& slot : Settings::ClipSlots()) {
        if (const json* value = field(slot.name)) {
            ReadClip(*value, slot.name, loaded.*slot.path, report);
        }
    }
    // This has to follow the loops above, because their lookups fill `known`; any earlier, valid
    // keys would be warned about.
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
