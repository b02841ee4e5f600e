#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

// A reference to another object, or to a component on it, that owns nothing and never
// dangles. It keeps the object's id (slot and generation, see World::FindById) and yields the
// object or the component while that object exists, and nothing once it is destroyed, even
// when a new object has taken its slot. Any object or component kept across frames that may
// go before its holder (the hero, enemies, their sensors, pooled or summoned objects, authored
// references) is held this way; a pointer taken from Get() is good until the next destruction.
//
// Ref<GameObject> (ObjectRef) names an object; Ref<T> for a component type T names that
// component. Components never leave an object before the object itself, so a component
// reference is the object's id and the component's address, valid exactly while the id
// resolves. Making one from a pointer needs T's full declaration; reading it does not.
class RefBase {
public:
    // The id of the object named, kept after it is gone; 0 for none.
    uint64_t ObjectId() const { return id_; }

protected:
    GameObject* Object() const { return world_ ? world_->FindById(id_) : nullptr; }
    void Name(const GameObject* object) {
        world_ = object ? &object->world() : nullptr;
        id_ = object ? object->id() : 0;
    }

private:
    World* world_ = nullptr;
    uint64_t id_ = 0;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: assigned from a pointer like the pointer it stands for
    Ref(T* component) {     // NOLINT
        const Component* c = component;
        if (c && c->gameObject()) {
            Name(c->gameObject());
            target_ = component;
        }
    }

    T* Get() const { return Object() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Equal when they name the same component, gone or not.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.ObjectId() == b.ObjectId() && a.target_ == b.target_;
    }
    // Against a pointer: what the reference yields now.
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target_ = nullptr;
};

template <>
class Ref<GameObject> : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                     // NOLINT
    Ref(GameObject* object) { Name(object); }  // NOLINT

    GameObject* Get() const { return Object(); }
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.ObjectId() == b.ObjectId(); }
    friend bool operator==(const Ref& a, const GameObject* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
};

using ObjectRef = Ref<GameObject>;

}  // namespace sb
