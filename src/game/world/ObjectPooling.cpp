#include "game/world/ObjectPooling.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void ObjectPooling::Initialize(int count, const std::string& templateName, sb::GameObject* parent) {
    objects.clear();
    template_ = templateName;
    objectsParent = parent;
    for (int i = 0; i < count; ++i) {
        if (!AddObject(templateName, parent)) {
            return;  // the template is broken (logged); more tries would fail the same way
        }
    }
}

sb::GameObject* ObjectPooling::AddObject(const std::string& templateName, sb::GameObject* parent) {
    const sb::Vec2 at = parent ? parent->Position() : sb::Vec2{};
    sb::GameObject* copy = world_.Instantiate(templateName, at, parent);
    if (!copy) {
        return nullptr;
    }
    copy->SetActive(false);
    objects.push_back(copy);
    return copy;
}

sb::GameObject* ObjectPooling::GetObject() {
    for (const sb::ObjectRef& ref : objects) {
        sb::GameObject* copy = ref.Get();
        if (copy && !copy->IsDestroyed() && !copy->ActiveInHierarchy()) {
            return copy;
        }
    }
    // Every copy is out: one more, made like the others from the template.
    return AddObject(template_, objectsParent.Get());
}
