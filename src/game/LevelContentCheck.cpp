/*
 * Finds level mistakes by building scenes into throwaway worlds and examining the objects that
 * result. CheckLevels walks the library's scenes, skips those without a MainManager, and passes
 * the rest to CheckBuiltLevel, which looks at exits, checkpoints, enemies and spawners. It then
 * reads the scene's JSON to find its Tiled map and gives that to CheckLevelMap, once per map. All
 * of them append to the same lines and return counts, which CheckLevels sums.
 */
#include "game/LevelContentCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/bosses/AI_mainBoss.h"
#include "game/enemies/EnemyController.h"
#include "game/level/MainManager.h"
#include "game/world/CheckPoint.h"
#include "game/world/EnemySpawner.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/PotionSpawner.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentReport.h"
#include "platform/content/TiledMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace fs = std::filesystem;

namespace {

// Gives name and position to one decimal, such as "Door" at (12.3, 4.0), so that objects sharing a
// name can be told apart in a message.
std::string Where(const sb::GameObject& o) {
    const sb::Vec2 p = o.Position();
    char at[64];
    std::snprintf(at, sizeof at, " at (%.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return "\"" + o.name + "\"" + at;
}

// An empty name is refused before a path is made from it. The error code overload keeps a file
// system failure from throwing; it simply counts as no template.
bool TemplateExists(const std::string& root, const std::string& name) {
    std::error_code ec;
    return !name.empty() &&
           fs::is_regular_file(fs::path(root) / "templates" / (name + ".json"), ec);
}

}  // namespace

// The checks don't stop at the first fault, so one call can report several. Exits and controllers
// are taken from the front of their lists, so further ones in the same scene are not examined.
int CheckBuiltLevel(const sb::World& world, const std::string& file, const std::string& root,
                    std::vector<std::string>& lines) {
    const std::vector<MainManager*> controllers = world.FindComponents<MainManager>(true);
    if (controllers.empty()) {
        return 0;  // not a level
    }
    int faults = 0;
    auto fault = [&](const std::string& place, const std::string& what) {
        lines.push_back("error: " + file + ": " + place + ": " + what);
        ++faults;
    };
    const MainManager& controller = *controllers.front();
    const std::vector<FinishLevelZone*> exits = world.FindComponents<FinishLevelZone>(true);
    const FinishLevelZone* exit = exits.empty() ? nullptr : exits.front();
    // The final boss's level has no exit: its boss's death ends the game.
    const bool finalBoss = !world.FindComponents<AI_mainBoss>(true).empty();
    if (!exit && !finalBoss) {
        fault("level", "no exit (FinishLevelZone): the level can never be completed");
    }

    // Checkpoints: every one placed is listed, the list runs from the exit back.
    const std::vector<sb::GameObject*>& listed = controller.CheckPointObjects();
    const std::vector<CheckPoint*> placed = world.FindComponents<CheckPoint>(true);
    // An exit marked isBoss excuses a level that has no checkpoints at all; it does not excuse
    // wrong or unlisted ones.
    const bool boss = exit && exit->isBoss;
    if (placed.empty() && listed.empty() && !boss) {
        fault("MainManager.checkPoint", "no checkpoint: every death restarts the level");
    }
    // Empty entries in the list are skipped here and in the order check below, so a null slot is
    // not itself reported.
    for (size_t i = 0; i < listed.size(); ++i) {
        if (listed[i] && !listed[i]->GetComponent<CheckPoint>()) {
            fault("MainManager.checkPoint[" + std::to_string(i) + "]",
                  Where(*listed[i]) + " is not a checkpoint");
        }
    }
    // The opposite direction of the loop above: that one finds listed objects that are not
    // checkpoints, this one finds checkpoints the list has forgotten.
    for (const CheckPoint* c : placed) {
        if (std::find(listed.begin(), listed.end(), c->gameObject()) == listed.end()) {
            fault("MainManager.checkPoint", "the checkpoint " + Where(*c->gameObject()) +
                                                " is not listed, so no revive ever uses it");
        }
    }
    // The order is measured from the door, so without an exit there is nothing to compare against.
    if (exit) {
        const sb::Vec2 door = exit->gameObject()->Position();
        auto distance = [&](const sb::GameObject* o) {
            const sb::Vec2 d = o->Position() - door;
            return std::sqrt(d.x * d.x + d.y * d.y);
        };
        // Compares neighbours by straight-line distance to the door, which must not shrink along
        // the list. Distances 5, 12, 9 give one fault, at index 2, because 12 > 9.01. The 0.01
        // lets checkpoints at practically equal distance stand in either order.
        for (size_t i = 1; i < listed.size(); ++i) {
            if (listed[i - 1] && listed[i] &&
                distance(listed[i - 1]) > distance(listed[i]) + 0.01f) {
                fault("MainManager.checkPoint[" + std::to_string(i) + "]",
                      Where(*listed[i]) + " is nearer the exit than " + Where(*listed[i - 1]) +
                          " before it: list checkpoints from the exit back, or a revive takes "
                          "the hero back past the nearer one");
            }
        }
    }

    // The exit: without a bar it opens only when the last enemy that must die is killed.
    int mustDie = 0;
    for (const EnemyController* e : world.FindComponents<EnemyController>(true)) {
        mustDie += e->killToExit ? 1 : 0;
    }
    // An enemy that must die may come from a spawner instead of being placed, so one flagged
    // spawner is enough to make the door openable even when mustDie is 0.
    bool spawnsMustDie = false;
    for (const EnemySpawner* s : world.FindComponents<EnemySpawner>(true)) {
        spawnsMustDie = spawnsMustDie || s->isMustKillToExit;
        if (!TemplateExists(root, s->enemyToSpawn)) {
            fault("EnemySpawner " + Where(*s->gameObject()),
                  "enemyToSpawn \"" + s->enemyToSpawn + "\" names no template");
        }
    }
    for (const PotionSpawner* s : world.FindComponents<PotionSpawner>(true)) {
        if (!TemplateExists(root, s->potionToSpawn)) {
            fault("PotionSpawner " + Where(*s->gameObject()),
                  "potionToSpawn \"" + s->potionToSpawn + "\" names no template");
        }
    }
    // All conditions must hold together. With canExit off, no exitBlock and no flagged spawner,
    // one placed enemy with killToExit makes mustDie 1 and the level passes; with none it is a
    // fault.
    if (exit && !exit->canExit && !exit->exitBlock && mustDie == 0 && !spawnsMustDie) {
        fault("FinishLevelZone " + Where(*exit->gameObject()),
              "the door opens when the last enemy that must die is killed, and no enemy must "
              "die (killToExit): it can never open; mark enemies or set canExit");
    }
    return faults;
}

// An object passes when it has a class or a "template" property; whether the template named there
// exists is not looked up here.
int CheckLevelMap(const std::string& root, const std::string& mapPath,
                  std::vector<std::string>& lines) {
    sb::ContentReport report;
    sb::TiledMap map;
    if (!sb::ReadTiledMap(root, mapPath, report, map)) {
        return 0;  // the map's own faults are the loaders' to report
    }
    int faults = 0;
    for (const sb::TiledLayer& layer : map.layers) {
        for (const sb::TiledObject& o : layer.objects) {
            const sb::TiledProperty* named = sb::FindProperty(o.properties, "template");
            if (o.type.empty() && !named) {
                lines.push_back("error: " + mapPath + ": " + o.place + ": \"" + o.name +
                                "\" names no template: give it a class, or it is left out of "
                                "the level");
                ++faults;
            }
        }
    }
    return faults;
}

// The registry must already know the game's components, since the scenes are built from it and
// levels are recognised by a component.
int CheckLevels(const std::string& root, const sb::ComponentRegistry& registry,
                std::vector<std::string>& lines) {
    sb::ContentLibrary library(root, registry, false);
    sb::WorldOptions options;
    options.headless = true;
    int faults = 0;
    // Maps already checked. Scenes may share a map, and its faults should be listed and counted
    // once.
    std::set<std::string> maps;
    for (int i = 0; i < library.SceneCount(); ++i) {
        const std::string file = "scenes/" + library.SceneName(i) + ".json";
        // A new world for each scene keeps the objects of one level out of the searches made for
        // the next.
        sb::World scratch(options);
        library.BuildScene(scratch, i);
        if (scratch.FindComponents<MainManager>(true).empty()) {
            continue;
        }
        faults += CheckBuiltLevel(scratch, file, root, lines);
        std::ifstream in(fs::path(root) / file);
        // Parsing with exceptions off yields a discarded value for a broken or unreadable file;
        // is_object is then false and the map check is skipped.
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        // The order matters: the insert comes last, so a map is noted as seen only once the value
        // is known to be a string.
        if (scene.is_object() && scene.contains("map") && scene["map"].is_string() &&
            maps.insert(scene["map"].get<std::string>()).second) {
            faults += CheckLevelMap(root, scene["map"].get<std::string>(), lines);
        }
    }
    return faults;
}
