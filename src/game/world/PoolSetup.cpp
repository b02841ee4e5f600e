/*
 * Checks the authored pool list entry by entry, then hands the good entries to PoolManager when
 * the component awakes. On destruction it releases them, naming itself as the owner.
 */
#include "game/world/PoolSetup.h"

#include <filesystem>

#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

void PoolSetup::Read(sb::Fields& fields) {
    const nlohmann::json* list = fields.Raw("pools");
    if (!list) {
        return;
    }
    if (!list->is_array()) {
        fields.Error("pools: expected a list of pools");
        return;
    }
    // Cleared only once the value is known to be a list, so a missing or mistyped field leaves the
    // present pools alone.
    pools.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string place = "pools[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            fields.Error(place + ": expected an object with name, template and count");
            continue;
        }
        PoolManager::PoolPart part;
        bool good = true;
        for (const auto& [key, value] : entry.items()) {
            if (key == "name" && value.is_string()) {
                part.name = value.get<std::string>();
            } else if (key == "template" && value.is_string()) {
                part.templateName = value.get<std::string>();
            } else if (key == "count" && value.is_number_integer() && value.get<int>() >= 0) {
                // The type is tested before the value is read, since reading a number from another
                // JSON type would throw.
                part.count = value.get<int>();
            } else if (key == "name" || key == "template" || key == "count") {
                // A known key gets here only when its value failed the checks above.
                fields.Error(place + "." + key + ": expected " +
                             (key == "count" ? "a whole number of 0 or more" : "a string") +
                             ", found " + value.dump());
                good = false;
            } else {
                fields.Warning(place + "." + key + ": unknown key is ignored");
            }
        }
        if (!part.templateName.empty() &&
            !std::filesystem::exists(sb::ContentPath("templates/" + part.templateName + ".json"))) {
            fields.Error(place + ".template: no template \"" + part.templateName + "\"");
            good = false;
        }
        // An entry with just the template "soul" answers to the name "soul". This runs after the
        // template check, whose messages use the entry's index.
        if (part.name.empty()) {
            part.name = part.templateName;
        }
        // One bad value drops the whole entry but not its neighbours.
        if (good) {
            pools.push_back(part);
        }
    }
}

void PoolSetup::Awake() {
    Initialize();
}

void PoolSetup::OnDestroy() {
    // Must be the same pointer that Initialize passed, or PoolManager ignores the call.
    PoolManager::Release(this);
}

void PoolSetup::Initialize() {
    PoolManager::Initialize(pools, world(), this);
}
