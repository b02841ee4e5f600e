/*
 * Keeps the named pools of one level in static state and hands out placed, active copies by name.
 * PoolSetup fills it through Initialize and clears it through Release. Each part points at an
 * ObjectPooling that the built list owns, so the two lists must be replaced and cleared together.
 */
#include "game/world/PoolManager.h"

#include "game/world/ObjectPooling.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

std::vector<PoolManager::PoolPart> PoolManager::pools;
std::vector<std::unique_ptr<ObjectPooling>> PoolManager::built;
sb::ObjectRef PoolManager::objectsParent;
sb::World* PoolManager::world = nullptr;
const void* PoolManager::owner = nullptr;

void PoolManager::Initialize(const std::vector<PoolPart>& newPools, sb::World& w, const void* by) {
    pools = newPools;
    built.clear();
    world = &w;
    owner = by;
    sb::GameObject* parent = w.CreateObject("Pool");
    w.Wake(parent);
    objectsParent = parent;
    for (PoolPart& part : pools) {
        part.ferula = nullptr;
        if (part.templateName.empty()) {
            continue;
        }
        built.push_back(std::make_unique<ObjectPooling>(w));
        // The part only borrows the pool. Since the list holds pointers, its growth does not move
        // the pools themselves.
        part.ferula = built.back().get();
        part.ferula->Initialize(part.count, part.templateName, parent);
    }
}

void PoolManager::Release(const void* by) {
    // If a new set-up has already called Initialize, a late Release from the old one must not wipe
    // the new pools.
    if (by != owner) {
        return;
    }
    pools.clear();
    built.clear();
    objectsParent = sb::ObjectRef();
    world = nullptr;
    owner = nullptr;
}

sb::GameObject* PoolManager::ObjectsParent() {
    return world ? objectsParent.Get() : nullptr;
}

sb::GameObject* PoolManager::GetObject(std::string_view name, sb::Vec2 position, float rotation) {
    if (!world) {
        return nullptr;
    }
    for (const PoolPart& part : pools) {
        // The first part with the name decides; later parts with the same name are not reached.
        if (part.name != name) {
            continue;
        }
        if (!part.ferula) {
            // An authoring slip, not a reason to stop the level: said once, then nothing.
            sb::Log::Once("pool-no-template:" + part.name,
                          "pool " + part.name + " has no template; nothing is handed out");
            return nullptr;
        }
        sb::GameObject* copy = part.ferula->GetObject();
        if (!copy) {
            return nullptr;
        }
        copy->SetPosition(position);
        copy->SetLocalRotation(rotation);
        // Activated last, so whatever reacts to activation finds the copy already placed and
        // turned.
        copy->SetActive(true);
        return copy;
    }
    sb::Log::Once("pool-unknown:" + std::string(name),
                  "no pool named " + std::string(name) + " in this level; nothing is handed out");
    return nullptr;
}
