#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"

// One pool: the copies of one template, in creation order, each inactive until handed out.
// Copies are held by references, so one destroyed by some other hand is only skipped.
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

    std::vector<sb::ObjectRef> objects;
    sb::ObjectRef objectsParent;

private:
    sb::World& world_;
    std::string template_;
};
