#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sb {
class GameObject;
class World;
}  // namespace sb

// One pool: the copies of one template, in creation order, each inactive until handed out.
// Copies are named by id, so one destroyed by some other hand is only skipped.
class ObjectPooling {
public:
    explicit ObjectPooling(sb::World& world) : world_(world) {}

    // Makes `count` inactive copies of the template under `objectsParent`.
    void Initialize(int count, const std::string& templateName, sb::GameObject* objectsParent);
    // The first copy that is not active in the scene; when all are in use the pool grows by one.
    // nullptr only when the template cannot be built.
    sb::GameObject* GetObject();
    // A new inactive copy at the end of the list; nullptr when the template cannot be built.
    sb::GameObject* AddObject(const std::string& templateName, sb::GameObject* objectsParent);

    int Count() const { return static_cast<int>(objects.size()); }

    std::vector<uint64_t> objects;
    uint64_t objectsParent = 0;

private:
    sb::World& world_;
    std::string template_;
};
