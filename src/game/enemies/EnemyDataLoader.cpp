#include "game/enemies/EnemyDataLoader.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;

// What a number must be to make sense to the brains that read it.
enum class Sign { any, positive, notNegative, notPositive };

struct FloatField {
    const char* name;
    float EnemyData::*field;
    Sign sign;
};
struct BoolField {
    const char* name;
    bool EnemyData::*field;
};
struct StringField {
    const char* name;
    std::string EnemyData::*field;
};

constexpr std::array<FloatField, 26> kFloats = {{
    {"health", &EnemyData::health, Sign::positive},
    {"attackInterval", &EnemyData::attackInterval, Sign::notNegative},
    {"damage_melee", &EnemyData::damage_melee, Sign::notPositive},
    {"attackSpeed_melee", &EnemyData::attackSpeed_melee, Sign::notNegative},
    {"punchSpeed", &EnemyData::punchSpeed, Sign::any},
    {"punchDuration", &EnemyData::punchDuration, Sign::any},
    {"damage_range", &EnemyData::damage_range, Sign::notPositive},
    {"attackSpeed_range", &EnemyData::attackSpeed_range, Sign::notNegative},
    {"projectileSpeed", &EnemyData::projectileSpeed, Sign::notNegative},
    {"soulReward", &EnemyData::soulReward, Sign::any},
    {"pushBackTime", &EnemyData::pushBackTime, Sign::notNegative},
    {"pushBackSpeed", &EnemyData::pushBackSpeed, Sign::notNegative},
    {"moveSpeed", &EnemyData::moveSpeed, Sign::notNegative},
    {"runMultiplier", &EnemyData::runMultiplier, Sign::notNegative},
    {"patrolPause", &EnemyData::patrolPause, Sign::notNegative},
    {"tryFindPlayerTime", &EnemyData::tryFindPlayerTime, Sign::notNegative},
    {"turnAroundDelay", &EnemyData::turnAroundDelay, Sign::notNegative},
    {"pushDamage", &EnemyData::pushDamage, Sign::notPositive},
    {"pushCooldown", &EnemyData::pushCooldown, Sign::notNegative},
    {"pushTime", &EnemyData::pushTime, Sign::notNegative},
    {"pushSpeed", &EnemyData::pushSpeed, Sign::notNegative},
    {"summonCooldown", &EnemyData::summonCooldown, Sign::notNegative},
    {"summonHeightOffset", &EnemyData::summonHeightOffset, Sign::any},
    {"bossCastCooldown1", &EnemyData::bossCastCooldown1, Sign::notNegative},
    {"bossCastCooldown2", &EnemyData::bossCastCooldown2, Sign::notNegative},
    {"bossCastCooldown3", &EnemyData::bossCastCooldown3, Sign::notNegative},
}};

constexpr std::array<BoolField, 3> kBools = {{
    {"shakeCameraOnAttack", &EnemyData::shakeCameraOnAttack},
    {"frontBlock", &EnemyData::frontBlock},
    {"backBlock", &EnemyData::backBlock},
}};

constexpr std::array<StringField, 2> kStrings = {{
    {"projectileName", &EnemyData::projectileName},
    {"summonMob", &EnemyData::summonMob},
}};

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

bool ReadNumber(const json& value, const std::string& key, float& out, Report& report) {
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

void CheckSign(float value, Sign sign, const std::string& key, Report& report) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
    if (sign == Sign::positive && !(value > 0)) {
        report.Error(key, std::string("expected a number above 0, found ") + shown);
    } else if (sign == Sign::notNegative && value < 0) {
        report.Error(key, std::string("expected 0 or more, found ") + shown);
    } else if (sign == Sign::notPositive && value > 0) {
        report.Error(
            key, std::string("a health change of the hero must be 0 or negative, found ") + shown);
    }
}

void ReadColor(const json& value, const std::string& key, sb::Color& out, Report& report) {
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
        } else if (ReadNumber(*found, partKey, *target, report) && (*target < 0 || *target > 1)) {
            report.Error(partKey, "expected a value from 0 to 1, found " + found->dump());
        }
    }
    for (const auto& [name, part] : value.items()) {
        if (name != "r" && name != "g" && name != "b" && name != "a") {
            report.Warning(key + "." + name, "unknown colour component is ignored");
        }
    }
}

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

bool LoadEnemyData(const std::filesystem::path& path, EnemyData& data,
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
        report.FileError("expected a JSON object of enemy tuning, " + Found(root));
        return false;
    }

    EnemyData loaded;
    std::set<std::string> known;
    auto field = [&](const char* key) -> const json* {
        known.insert(key);
        auto found = root.find(key);
        return found == root.end() ? nullptr : &*found;
    };
    if (!root.contains("health")) {
        report.Error("health", "missing");
    }
    for (const FloatField& f : kFloats) {
        if (const json* value = field(f.name)) {
            if (ReadNumber(*value, f.name, loaded.*f.field, report)) {
                CheckSign(loaded.*f.field, f.sign, f.name, report);
            }
        }
    }
    for (const BoolField& f : kBools) {
        if (const json* value = field(f.name)) {
            if (value->is_boolean()) {
                loaded.*f.field = value->get<bool>();
            } else {
                report.Error(f.name, "expected true or false, " + Found(*value));
            }
        }
    }
    for (const StringField& f : kStrings) {
        if (const json* value = field(f.name)) {
            if (value->is_string()) {
                loaded.*f.field = value->get<std::string>();
            } else {
                report.Error(f.name, "expected a name, " + Found(*value));
            }
        }
    }
    if (const json* value = field("bloodColor")) {
        ReadColor(*value, "bloodColor", loaded.bloodColor, report);
    }
    for (const auto& [key, value] : root.items()) {
        if (known.count(key) == 0) {
            report.Warning(key, "unknown key is ignored");
        }
    }
    if (report.count() > 0) {
        return false;
    }
    data = std::move(loaded);
    return true;
}
