#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Routine.h"

namespace sb {

class GameObject;
class World;
class Collider;
class Fields;
class StateHasher;

// What a contact report tells each side about the other.
struct Contact {
    GameObject* other = nullptr;
    Collider* otherCollider = nullptr;
    Collider* ownCollider = nullptr;
    std::string_view otherTag;
};

// Which per-frame hooks a component type overrides, so the world calls only those. A type
// that never overrides Update is never called for it, which keeps a level with thousands of
// plain objects cheap.
enum FrameHook : uint8_t {
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kAllFrameHooks = 7,
};

// A behaviour attached to a game object. The engine calls the hooks in this order over an
// object's life: Awake (creation), OnEnable, Start (its first frame), then Update and
// LateUpdate each frame, OnDisable when it or its object goes inactive, OnDestroy at the end.
// A contact report that comes before Start waits and arrives right after it
// (World::HoldUntilStart); what each hook may do is tabled in docs/architecture.md.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The name content files use for this kind of component.
    virtual const char* TypeName() const = 0;
    // Reads the authored fields; unknown keys are reported by the reader.
    virtual void Read(Fields& fields);
    // Adds whatever state matters for replay checks.
    virtual void HashState(StateHasher& hasher) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}  // before each physics step
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}

    // Set by AddComponent<T> and by the registry's factories; an unknown type gets every hook.
    void DeclareFrameHooks(uint8_t hooks) { frameHooks_ = hooks; }
    uint8_t FrameHooks() const { return frameHooks_; }

    GameObject* gameObject() const { return gameObject_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    // Whether Start has run.
    bool Started() const { return started_; }

    // Names that animation events and delayed calls may call on this component.
    void RegisterCall(std::string name, std::function<void()> fn);
    bool HasCall(std::string_view name) const;
    // Calls the registered name; false when this component has no such name.
    bool CallByName(std::string_view name);

    // Routines. By name: the name must be registered with RegisterRoutine; several instances of
    // one name may run, and StopRoutine(name) ends them all. Directly: only the id or
    // StopAllRoutines ends it. Returns 0 when the routine could not start (inactive object,
    // unknown name).
    void RegisterRoutine(std::string name, std::function<Routine()> factory);
    RoutineId StartRoutine(std::string_view name);
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int RunningRoutines(std::string_view name) const;

    // Delayed calls by registered name, in game time.
    void Invoke(std::string_view name, float delay);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;

    struct NamedCall {
        std::string name;
        std::function<void()> fn;
    };
    struct NamedRoutine {
        std::string name;
        std::function<Routine()> factory;
    };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool retired_ = false;          // OnDestroy ran (or the object went before it woke)
    bool doomed_ = false;           // its object is destroyed (it gets no more frame calls)
    int liveIndex_ = -1;            // place in the world's list of woken components
    uint8_t frameHooks_ = kAllFrameHooks;
    std::vector<NamedCall> calls_;
    std::vector<NamedRoutine> routines_;
    struct HeldCall {
        uint64_t key;
        std::function<void()> call;
    };
    std::vector<HeldCall> heldUntilStart_;
};

// The frame hooks T overrides: a hook T inherits from Component unchanged has Component's type.
template <class T>
constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        hooks |= kHookFixedUpdate;
    }
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        hooks |= kHookUpdate;
    }
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        hooks |= kHookLateUpdate;
    }
    return hooks;
}

}  // namespace sb
