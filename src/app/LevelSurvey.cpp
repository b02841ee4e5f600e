/*
 * Counts what a loaded level contains by looking through the live components of its world.
 * SurveyLevel() groups enemies by a name reduced in Kind() and trigger colliders by the tag read
 * in HazardKind(), then adds up souls from enemies and shrines. The checkpoints and the length
 * come from the level's singletons, and keep their defaults when those are absent. The world is
 * only read, but the length is right only while the hero still stands at the start.
 */
#include "app/LevelSurvey.h"

#include <cctype>
#include <cmath>

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "game/world/Activator.h"
#include "game/world/EnemySpawner.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/Soul.h"
#include "game/world/TriggerSwitch.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

// "Skeleton3" and "Skeleton" are both a "skeleton", "Boss_1" a "boss".
std::string Kind(const std::string& name) {
    std::string out;
    for (char c : name) {
        // The cast matters: the <cctype> functions are undefined for negative values, which a
        // plain char can hold.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || c == '_') {
            continue;
        }
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out.empty() ? "enemy" : out;
}

// Sorts an object by its tag; nullptr means it is no hazard, and the caller leaves it out.
const char* HazardKind(const GameObject& o) {
    if (o.tag == "death_fall") {
        return "pit";
    }
    if (o.tag == "death_trap") {
        return "trap";
    }
    if (o.tag == "frost_zone") {
        return "frost";
    }
    if (o.tag == "damage") {
        // The shape is tested before the name, so a round collider is a saw even if its name
        // contains "fire".
        if (o.GetComponent<CircleCollider>()) {
            return "saw";
        }
        std::string name;
        for (char c : o.name) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return name.find("fire") != std::string::npos || name.find("burning") != std::string::npos
                   ? "fire"
                   : "spikes";
    }
    return nullptr;
}

}  // namespace

LevelFacts SurveyLevel(const World& world) {
    LevelFacts facts;
    for (const EnemyController* e : world.FindComponents<EnemyController>(true)) {
        facts.enemies[Kind(e->gameObject()->name)] += 1;
        facts.mustKill += e->killToExit ? 1 : 0;
        if (e->data) {
            // Each reward is rounded up before adding: two enemies worth 1.2 count as 4, not 3.
            facts.souls += std::ceil(e->data->soulReward);
        }
    }
    facts.spawner = !world.FindComponents<EnemySpawner>(true).empty();
    if (MainManager* level = MainManager::instance) {
        facts.checkpoints = static_cast<int>(level->checkPoint.size());
    }
    for (const Collider* c : world.FindComponents<Collider>(true)) {
        // Solid colliders are passed over, whatever their tag.
        if (c->IsTrigger()) {
            if (const char* kind = HazardKind(*c->gameObject())) {
                facts.hazards[kind] += 1;
            }
        }
    }
    // A shrine is a switch the hero touches that shows its souls.
    for (const TriggerSwitch* s : world.FindComponents<TriggerSwitch>(true)) {
        if (const Activator* a = s->gameObject()->GetComponent<Activator>()) {
            for (const ObjectRef& ref : a->objectToActivate) {
                const GameObject* o = ref.Get();
                // One soul for each reference to an object with a Soul; empty references and other
                // objects add nothing.
                facts.souls += o && o->GetComponent<Soul>() ? 1.0f : 0.0f;
            }
        }
    }
    const FinishLevelZone* exit = FinishLevelZone::instance;
    const PlayerController* hero = PlayerController::instance;
    if (exit && hero) {
        facts.length =
            std::fabs(exit->gameObject()->Position().x - hero->gameObject()->Position().x);
    }
    return facts;
}

}  // namespace sb
