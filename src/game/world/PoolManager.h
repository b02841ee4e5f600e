#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace sb {
class GameObject;
class World;
}  // namespace sb

class ObjectPooling;

// The registry of the current level's named pools of inactive copies. Each level's PoolSetup
// fills it anew; the copies live under one "Pool" object of that level and go with its scene.
class PoolManager {
public:
    // One authored pool: copies of `templateName` requested by `name`.
    struct PoolPart {
        std::string name;
        std::string templateName;
        int count = 0;
        ObjectPooling* ferula = nullptr;  // built at set-up; none without a template
    };

    // Replaces every pool with those of `newPools`, made in `world` under a new "Pool" object.
    // `owner` is the set-up that asked; only its Release clears the registry again.
    static void Initialize(const std::vector<PoolPart>& newPools, sb::World& world,
                           const void* owner);
    // Forgets the pools when `owner` made them (its scene is ending).
    static void Release(const void* owner);
    // An inactive copy of the first pool named `name`, placed, turned (degrees) and activated;
    // nullptr when no pools are set up, no pool has that name, or that pool has no template.
    static sb::GameObject* GetObject(std::string_view name, sb::Vec2 position, float rotation);

    static const std::vector<PoolPart>& Pools() { return pools; }
    static sb::GameObject* ObjectsParent();

private:
    static std::vector<PoolPart> pools;
    static std::vector<std::unique_ptr<ObjectPooling>> built;
    static sb::ObjectRef objectsParent;
    static sb::World* world;
    static const void* owner;
};
