/*
 * Keeps a tree of objects consistent as they are moved, reparented, switched on or off and torn
 * down. World poses are not cached: a query climbs the parent chain and combines the local values.
 * News of a transform change goes the other way, down the tree to the pose followers, and
 * followersBelow_ lets it skip branches that have none. Activity is held in two flags, the
 * object's own and the effective one, and for live objects a change is handed to the world through
 * ApplyActiveChange.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

// Turns v anticlockwise for positive degrees, with y up: (1, 0) by 90 gives about (0, 1).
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
    // Popping from the back fixes the reverse order, which the vector's own destruction does not
    // promise.
    while (!components_.empty()) {
        components_.pop_back();
    }
    world_->Unregister(this);
}

// Applies scale, then rotation, then offset, and repeats that in each parent. With scale 2,
// rotation 90 and position (5, 0), the local point (1, 0) becomes (2, 0), then (0, 2), then (5,
// 2).
Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 p = Rotate(scaled, localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root inwards, with the steps in reverse order. An axis with zero
// scale cannot be undone and yields 0 instead of dividing by zero.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    return {localScale_.x != 0.0f ? p.x / localScale_.x : 0.0f,
            localScale_.y != 0.0f ? p.y / localScale_.y : 0.0f};
}

Vec2 GameObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec2 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float GameObject::Rotation() const {
    return localRotation_ + (parent_ ? parent_->Rotation() : 0.0f);
}

// Multiplies scales axis by axis and leaves rotation out. A mirrored object under a mirrored
// parent gets -1 * -1 = 1, so Facing() says right again.
Vec2 GameObject::LossyScale() const {
    if (!parent_) {
        return localScale_;
    }
    Vec2 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

void GameObject::SetLocalPosition(Vec2 position) {
    if (position != localPosition_) {
        localPosition_ = position;
        PoseChangedHere(kPoseMoved);
    }
}

void GameObject::SetLocalRotation(float degrees) {
    if (degrees != localRotation_) {
        localRotation_ = degrees;
        PoseChangedHere(kPoseMoved);
    }
}

void GameObject::SetLocalScale(Vec2 scale) {
    if (scale != localScale_) {
        localScale_ = scale;
        PoseChangedHere(kPoseScaled);
    }
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) {
        return;
    }
    layer_ = layer;
    for (PoseFollower* f : followers_) {
        f->PoseChanged(*this, kPoseLayer);
    }
}

void GameObject::PoseChangedHere(uint8_t change) {
    if (followersBelow_ > 0) {
        TellFollowers(*this, change);
    }
}

// Passes on the object that changed, not the one being visited, so a follower can tell a parent's
// move from its own object's. A follower must not join or leave the list being walked from inside
// PoseChanged, since that would invalidate the loop.
void GameObject::TellFollowers(const GameObject& changed, uint8_t change) const {
    for (PoseFollower* f : followers_) {
        f->PoseChanged(changed, change);
    }
    for (const auto& c : children_) {
        if (c->followersBelow_ > 0) {
            c->TellFollowers(changed, change);
        }
    }
}

void GameObject::AddPoseFollower(PoseFollower* follower) {
    if (std::find(followers_.begin(), followers_.end(), follower) == followers_.end()) {
        followers_.push_back(follower);
        CountFollowersUp(1);
    }
}

void GameObject::RemovePoseFollower(PoseFollower* follower) {
    auto it = std::find(followers_.begin(), followers_.end(), follower);
    if (it != followers_.end()) {
        followers_.erase(it);
        CountFollowersUp(-1);
    }
}

// Keeps followersBelow_ right on this object and all its ancestors: one follower added to a root's
// grandchild raises three counts by 1.
void GameObject::CountFollowersUp(int delta) {
    for (GameObject* o = this; o; o = o->parent_) {
        o->followersBelow_ += delta;
    }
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

// Searches depth first: a match deep under the first child wins over a second child of the same
// name.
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
    CountFollowersUp(child->followersBelow_);
    // This only sets the flags; SetParent has the world act on the change for live objects.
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
    // Ownership is taken out before the erase, which would otherwise destroy the child.
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    CountFollowersUp(-out->followersBelow_);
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
    // Has to follow the adoption, because it converts the position through the new parent.
    SetPosition(worldPos);
    // Its rotation and scale in the world come from the new parents now.
    PoseChangedHere(kPoseMoved | kPoseScaled | kPoseReparent);
    if (live && wasActive != activeInHierarchy_) {
        // Moving under an inactive parent (or out of one) behaves like toggling the object.
        bool now = activeInHierarchy_;
        // The move has already changed the flag, so the old value is put back before the world
        // applies the change.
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
    // Taken before waking, because woken code may add components and move the vector's storage;
    // the component itself stays put.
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
        // The size is read again on each round, so components added by a call are asked too.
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
