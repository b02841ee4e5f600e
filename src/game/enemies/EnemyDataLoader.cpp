/*
 * Reads one enemy tuning file into an EnemyData, driven by tables that pair each JSON key with a
 * struct member. LoadEnemyData walks the tables, checks type and sign, and collects faults instead
 * of stopping at the first. Every lookup goes through one lambda that notes which keys are known
 * and which the file gives, and the notes later serve to spot unknown keys. The caller's record is
 * written only when the whole file passes.
 */
#include "game/enemies/EnemyDataLoader.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "game/data/RecordReader.h"

namespace {

using nlohmann::json;

// What a number must be to make sense to the brains that read it.
enum class Sign { any, positive, notNegative, notPositive };

// The pointer to member lets one loop fill any float field, so a new field needs a table row and
// no code of its own.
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

// The size must match the number of rows: with a larger size the spare rows would have a null
// name, which the loader would use as a key.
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

// Zero passes both notNegative and notPositive but fails positive. A damage_melee of 5 is reported
// with "found 5", since %g drops trailing zeros.
void CheckSign(float value, Sign sign, const std::string& key, RecordReader& report) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
    // Written as a negation so that a NaN fails as well.
    if (sign == Sign::positive && !(value > 0)) {
        report.Error(key, std::string("expected a number above 0, found ") + shown);
    } else if (sign == Sign::notNegative && value < 0) {
        report.Error(key, std::string("expected 0 or more, found ") + shown);
    } else if (sign == Sign::notPositive && value > 0) {
        report.Error(
            key, std::string("a health change of the hero must be 0 or negative, found ") + shown);
    }
}

}  // namespace

bool LoadEnemyData(const std::filesystem::path& path, EnemyData& data,
                   std::vector<std::string>& errors, std::vector<std::string>& warnings,
                   std::vector<std::string>* authored) {
    RecordReader report(path.string(), errors, warnings);
    json root;
    if (!report.Open(path, "enemy tuning", root)) {
        return false;
    }

    // Faulty values land in this local copy, which starts with the struct's defaults; keys the
    // file omits keep them.
    EnemyData loaded;
    std::set<std::string> known;
    auto field = [&](const char* key) -> const json* {
        // Noted before the lookup, so a key counts as known even when this file leaves it out.
        known.insert(key);
        auto found = root.find(key);
        if (found == root.end()) {
            return nullptr;
        }
        if (authored) {
            // Records presence, not validity: a key with a wrong value is listed too.
            authored->push_back(key);
        }
        return &*found;
    };
    // Health is the only key every file must have. What else a brain needs is checked by
    // EnemyDataLibrary::ReadField through its `required` list.
    if (!root.contains("health")) {
        report.Error("health", "missing");
    }
    for (const FloatField& f : kFloats) {
        if (const json* value = field(f.name)) {
            // The sign is checked only after the number was read, so a value of the wrong type is
            // not judged by the default left in the field.
            if (report.Number(*value, f.name, loaded.*f.field)) {
                CheckSign(loaded.*f.field, f.sign, f.name, report);
            }
        }
    }
    for (const BoolField& f : kBools) {
        if (const json* value = field(f.name)) {
            if (value->is_boolean()) {
                loaded.*f.field = value->get<bool>();
            } else {
                // The loop goes on after a fault, so one load can list several mistakes in a file.
                report.Error(f.name, "expected true or false, " + RecordReader::Found(*value));
            }
        }
    }
    for (const StringField& f : kStrings) {
        if (const json* value = field(f.name)) {
            if (value->is_string()) {
                loaded.*f.field = value->get<std::string>();
            } else {
                report.Error(f.name, "expected a name, " + RecordReader::Found(*value));
            }
        }
    }
    if (const json* value = field("bloodColor")) {
        report.Colour(*value, "bloodColor", loaded.bloodColor.r, loaded.bloodColor.g,
                      loaded.bloodColor.b, loaded.bloodColor.a);
    }
    // Must come after all lookups, because `known` is complete only then. A misspelt "helth" gets
    // a warning here, besides the error for the missing health above.
    for (const auto& [key, value] : root.items()) {
        if (known.count(key) == 0) {
            report.Warning(key, "unknown key is ignored");
        }
    }
    if (report.count() > 0) {
        return false;
    }
    // Reached only without faults, so after a failed load `data` still holds what the caller put
    // there.
    data = std::move(loaded);
    return true;
}
