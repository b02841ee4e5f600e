/*
 * Gives a component its enabled state, its tables of named calls and routines, and its link to the
 * world. The tables are filled by registration and searched by name; running routines and delayed
 * calls are handed to the world's own lists with this component as their owner. SetEnabled,
 * IsActiveAndEnabled and the routine starts check for a game object first; the other methods that
 * go through world() need the component to be attached already.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {

Component::~Component() = default;

void Component::Read(Fields&) {}

void Component::HashState(StateHasher&) const {}

World& Component::world() const {
    return gameObject_->world();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() &&
           !gameObject_->IsDestroyed();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) {
        return;
    }
    // Stored before the world is told, so that code run by the wake or disable already sees the
    // new value. On an object that is inactive or not live, only the flag changes.
    enabled_ = on;
    if (!gameObject_ || !gameObject_->live || !gameObject_->ActiveInHierarchy()) {
        return;
    }
    if (on) {
        world().WakeComponent(this);
    } else {
        world().DisableComponent(this);
    }
}

void Component::RegisterCall(std::string name, std::function<void()> fn) {
    for (NamedCall& c : calls_) {
        if (c.name == name) {
            // A second registration replaces the function in place, so a name stands in the list
            // once and lookups can stop at the first match.
            c.fn = std::move(fn);
            return;
        }
    }
    calls_.push_back(NamedCall{std::move(name), std::move(fn)});
}

bool Component::HasCall(std::string_view name) const {
    for (const NamedCall& c : calls_) {
        if (c.name == name) {
            return true;
        }
    }
    return false;
}

bool Component::CallByName(std::string_view name) {
    for (const NamedCall& c : calls_) {
        if (c.name == name) {
            // Copy: the call may register new names and reallocate the list.
            std::function<void()> fn = c.fn;
            fn();
            return true;
        }
    }
    Log::Once(std::string(TypeName()) + "." + std::string(name),
              "no call named " + std::string(name) + " on " + TypeName());
    return false;
}

void Component::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    for (NamedRoutine& r : routines_) {
        if (r.name == name) {
            r.factory = std::move(factory);
            return;
        }
    }
    routines_.push_back(NamedRoutine{std::move(name), std::move(factory)});
}

RoutineId Component::StartRoutine(std::string_view name) {
    // Only the object's state is checked, not enabled_: a disabled component on an active object
    // can still start a routine.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || gameObject_->IsDestroyed()) {
        return 0;
    }
    for (const NamedRoutine& r : routines_) {
        if (r.name == name) {
            World& w = world();
            // The factory runs on each start, so several running routines of one name each come
            // from their own factory call.
            return w.routines.Start(this, name, r.factory(), w.clock.Time(), w.clock.FrameCount());
        }
    }
    Log::Once(std::string(TypeName()) + ".routine." + std::string(name),
              "no routine named " + std::string(name) + " on " + TypeName());
    return 0;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || gameObject_->IsDestroyed()) {
        return 0;
    }
    World& w = world();
    return w.routines.Start(this, "", std::move(routine), w.clock.Time(), w.clock.FrameCount());
}

void Component::StopRoutine(std::string_view name) {
    world().routines.StopByName(this, name);
}

void Component::StopRoutine(RoutineId id) {
    world().routines.Stop(id);
}

void Component::StopAllRoutines() {
    world().routines.StopAll(this);
}

int Component::RunningRoutines(std::string_view name) const {
    return world().routines.CountRunning(this, name);
}

void Component::Invoke(std::string_view name, float delay) {
    World& w = world();
    // The due time is fixed now: at 10 s a delay of 1.5 gives 11.5. The name is not checked
    // against the registered calls here, so an unknown one is passed on as well.
    w.delayed.Add(this, name, w.clock.Time() + static_cast<double>(delay));
}

void Component::CancelInvoke(std::string_view name) {
    world().delayed.Cancel(this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return world().delayed.Pending(this, name);
}

}  // namespace sb
