/*
 * Follows a shooter's pool name through the content files to the template it fires and tells why
 * that template would not work as an enemy shot. It reads the raw JSON and builds no objects.
 * CheckShooterPool looks the name up in the shared pool list, then opens the template found there;
 * it stops at the first fault, so it returns 0 or 1.
 */
#include "game/enemies/ShooterContentCheck.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kPoolsFile = "templates/level_pools.json";

// The file's JSON, or a discarded value when it cannot be read.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        return json(json::value_t::discarded);
    }
    // The last argument turns exceptions off, so bad JSON also gives a discarded value. Being no
    // object, that value leads to an empty pool map or to "cannot be read".
    return json::parse(in, nullptr, false);
}

// The pools of the first PoolSetup in the file, by name, with their place in the list.
struct Pool {
    std::string templateName;
    size_t index = 0;
};
std::map<std::string, Pool> PoolsOf(const json& setup) {
    std::map<std::string, Pool> pools;
    if (!setup.is_object() || !setup.contains("components")) {
        return pools;
    }
    for (const json& component : setup["components"]) {
        if (!component.is_object() || component.value("type", "") != "PoolSetup" ||
            !component.contains("pools") || !component["pools"].is_array()) {
            continue;
        }
        const json& list = component["pools"];
        // The index counts skipped entries too, so it matches the position in the file that the
        // error line gives.
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_object()) {
                continue;
            }
            const std::string templateName = list[i].value("template", "");
            // A pool without a name goes by its template's name.
            const std::string name = list[i].value("name", templateName);
            pools.try_emplace(name, Pool{templateName, i});  // the first of a name is used
        }
        break;
    }
    return pools;
}

// Why the template is no enemy shot, or "" when it is one.
std::string NotAnEnemyShot(const json& shot) {
    if (!shot.is_object()) {
        return "cannot be read";
    }
    for (const json& component : shot.value("components", json::array())) {
        if (component.is_object() && component.value("type", "") == "ProjectileController") {
            // A missing projectileType counts as enemyProjectile and passes, while a missing tag
            // below is a fault.
            if (component.value("projectileType", "enemyProjectile") != "enemyProjectile") {
                return "its shot is the hero's (projectileType is not enemyProjectile)";
            }
            if (shot.value("tag", "") != "projectile") {
                return "its shot is not tagged \"projectile\": the hero's hurt box ignores it";
            }
            return "";
        }
    }
    return "it has no ProjectileController";
}

}  // namespace

int CheckShooterPool(const std::string& root, const std::string& record, const std::string& name,
                     std::vector<std::string>& lines) {
    const std::map<std::string, Pool> pools = PoolsOf(ReadJson(fs::path(root) / kPoolsFile));
    auto pool = pools.find(name);
    if (pool == pools.end()) {
        lines.push_back("error: " + record + ": projectileName: no pool \"" + name +
                        "\" in the level pools (" + kPoolsFile + "): the enemy cannot shoot");
        return 1;
    }
    // A pool whose template is "arrow" leads to templates/arrow.json.
    const std::string shotFile = "templates/" + pool->second.templateName + ".json";
    const std::string why = NotAnEnemyShot(ReadJson(fs::path(root) / shotFile));
    if (why.empty()) {
        return 0;
    }
    lines.push_back("error: " + std::string(kPoolsFile) + ": pools[" +
                    std::to_string(pool->second.index) + "]: the pool \"" + name + "\" that " +
                    record + " shoots from is no enemy shot: " + shotFile + " " + why);
    return 1;
}
