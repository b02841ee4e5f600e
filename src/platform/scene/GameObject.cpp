#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(&world) {
    id_ = world_->Register(this);
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) {
        components_.pop_back();
    }
    world_->Unregister(this);
}

Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vec2 p = Rotate(scaled, localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    return {localScale.x != 0.0f ? p.x / localScale.x : 0.0f,
            localScale.y != 0.0f ? p.y / localScale.y : 0.0f};
}

Vec2 GameObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec2 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::Rotation() const {
    return localRotation + (parent_ ? parent_->Rotation() : 0.0f);
}

Vec2 GameObject::LossyScale() const {
    if (!parent_) {
        return localScale;
    }
    Vec2 p = parent_->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y};
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) {
            return c.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) {
            return c.get();
        }
        if (GameObject* d = c->FindDescendant(childName)) {
            return d;
        }
    }
    return nullptr;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) {
        o = o->parent_;
    }
    return o;
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->RefreshActiveInHierarchy(activeInHierarchy_);
    children_.push_back(std::move(child));
    return children_.back().get();
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(),
                     [child](const std::unique_ptr<GameObject>& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this) {
        return;
    }
    Vec2 worldPos = Position();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        self = parent_->ReleaseChild(this);
    } else {
        self = world_->DetachRoot(this);
    }
    if (!self) {
        return;
    }
    bool wasActive = activeInHierarchy_;
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        world_->AdoptRoot(std::move(self));
    }
    SetPosition(worldPos);
    if (live && wasActive != activeInHierarchy_) {
        // Moving under an inactive parent (or out of one) behaves like toggling the object.
        bool now = activeInHierarchy_;
        activeInHierarchy_ = wasActive;
        world_->ApplyActiveChange(this, now);
    }
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) {
        c->RefreshActiveInHierarchy(activeInHierarchy_);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool now = parentActive && activeSelf_;
    if (!live) {
        RefreshActiveInHierarchy(parentActive);
        return;
    }
    world_->ApplyActiveChange(this, now);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    Component* c = components_.back().get();
    if (live && activeInHierarchy_) {
        world_->WakeComponent(c);
    }
    return c;
}

bool GameObject::CallByName(std::string_view callName, bool logUnknown) {
    bool found = false;
    // Index loop: a call may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->HasCall(callName)) {
            found = true;
            c->CallByName(callName);
        }
    }
    if (!found && logUnknown) {
        Log::Once(name + "." + std::string(callName),
                  "no call named " + std::string(callName) + " on object " + name);
    }
    return found;
}

}  // namespace sb
