#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {

class World;
class GameObject;

// What changed about an object, as told to the engine parts that follow its pose.
enum PoseChange : uint8_t {
    kPoseMoved = 1,     // position or rotation
    kPoseScaled = 2,    // scale
    kPoseLayer = 4,     // the object's own physics layer (told to its own followers only)
    kPoseReparent = 8,  // moved under another parent
};

// An engine part that follows an object's pose (a physics body or shape). It is told of every
// change to that object's transform and to any of its parents', so it never needs to look each
// frame; it should only note the change and act on it later.
class PoseFollower {
public:
    virtual void PoseChanged(const GameObject& changed, uint8_t change) = 0;

protected:
    ~PoseFollower() = default;
};

// A scene object: name, tag, layer, an active flag, a parent and ordered children, a transform
// relative to the parent, and its components. The world owns root objects; each object owns
// its children and its components.
class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    uint64_t id() const { return id_; }

    std::string name;
    std::string tag = "Untagged";

    // The physics layer (an index of Physics' layer names).
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Transform relative to the parent; rotation in degrees about z. Every change goes through
    // the setters, which tell the followers of this object and of its children: that is how
    // the physics knows which resting bodies code has moved.
    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    // Mirrors the x scale: the object turns to face the other way.
    void FlipX() { SetLocalScale({-localScale_.x, localScale_.y}); }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    Vec2 LossyScale() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // +1 facing right, -1 facing left, from the sign of the world x scale.
    int Facing() const { return LossyScale().x < 0.0f ? -1 : 1; }

    GameObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    GameObject* FindChild(std::string_view childName) const;  // direct children only
    GameObject* FindDescendant(std::string_view childName) const;
    // Moves this object under a new parent (nullptr: a root); keeps the world position.
    void SetParent(GameObject* newParent);
    GameObject* Root();

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->DeclareFrameHooks(FrameHooksOf<T>());
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    // Adds a component; if the object is already live and active it is woken at once.
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls a registered name on every component that has it; false when none has.
    // Without `logUnknown` the caller says itself who asked for the unknown name.
    bool CallByName(std::string_view callName, bool logUnknown = true);

    // For the world: builds and tears down the hierarchy.
    GameObject* AdoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    bool live = false;  // woken into the running world

    // For the engine parts that follow this object's pose; a follower leaves before it goes.
    void AddPoseFollower(PoseFollower* follower);
    void RemovePoseFollower(PoseFollower* follower);

private:
    friend class World;
    void RefreshActiveInHierarchy(bool parentActive);
    void PoseChangedHere(uint8_t change);
    void TellFollowers(const GameObject& changed, uint8_t change) const;
    void CountFollowersUp(int delta);

    World* world_;
    uint64_t id_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool deactivating_ = false;  // its components are being told it went inactive
    int layer_ = 0;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    std::vector<PoseFollower*> followers_;
    int followersBelow_ = 0;  // followers of this object and of everything under it
};

}  // namespace sb
