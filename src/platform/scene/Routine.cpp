#include "platform/scene/Routine.h"

#include <algorithm>

namespace sb {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::Handle Routine::Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineId RoutineScheduler::Start(Component* owner, std::string_view name, Routine routine,
                                  double now, long frame) {
    if (!routine.Valid()) {
        return 0;
    }
    Entry e;
    e.owner = owner;
    e.name = std::string(name);
    e.handle = routine.Release();
    e.id = nextId_++;
    entries_.push_back(std::move(e));
    ++live_[owner];
    RoutineId id = entries_.back().id;
    // A started routine runs at once up to its first wait. The index stays valid even if the
    // routine starts others, because compaction waits until no routine is running.
    size_t index = entries_.size() - 1;
    Resume(entries_[index], now, frame);
    return id;
}

void RoutineScheduler::Resume(Entry& e, double now, long frame) {
    size_t index = static_cast<size_t>(&e - entries_.data());
    entries_[index].running = true;
    entries_[index].handle.promise().wait = WaitKind::None;
    ++depth_;
    Routine::Handle h = entries_[index].handle;
    h.resume();
    --depth_;
    // The vector may have grown while the routine ran: look the entry up again.
    Entry& after = entries_[index];
    after.running = false;
    if (after.stopped || h.done()) {
        Kill(after);
        return;
    }
    const Routine::promise_type& p = h.promise();
    after.suspendFrame = frame;
    if (p.wait == WaitKind::Seconds) {
        after.wakeTime = now + static_cast<double>(p.seconds);
    }
}

void RoutineScheduler::Kill(Entry& e) {
    if (!e.stopped) {
        auto it = live_.find(e.owner);
        if (it != live_.end() && --it->second <= 0) {
            live_.erase(it);
        }
        ++dead_;
    }
    e.stopped = true;
    if (e.running) {
        return;  // destroyed when it next suspends
    }
    if (e.handle) {
        e.handle.destroy();
        e.handle = nullptr;
    }
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0 || dead_ == 0) {
        return;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.stopped && !e.handle; }),
                   entries_.end());
    dead_ = 0;
    for (const Entry& e : entries_) {
        dead_ += e.stopped ? 1 : 0;  // still running when stopped: swept once it suspends
    }
}

void RoutineScheduler::StopByName(const Component* owner, std::string_view name) {
    if (name.empty() || !live_.contains(owner)) {
        return;
    }
    for (Entry& e : entries_) {
        if (!e.stopped && e.owner == owner && e.name == name) {
            Kill(e);
        }
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (!e.stopped && e.id == id) {
            Kill(e);
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!live_.contains(owner)) {
        return;
    }
    for (Entry& e : entries_) {
        if (!e.stopped && e.owner == owner) {
            Kill(e);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (Entry& e : entries_) {
        Kill(e);
    }
    Sweep();
}

void RoutineScheduler::RunFrameWaits(double now, long frame) {
    Sweep();  // once a frame, however many routines were stopped since
    // Routines started during this pass are not resumed in it: they already ran to their wait.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running || e.suspendFrame >= frame) {
            continue;
        }
        WaitKind wait = e.handle.promise().wait;
        bool due =
            wait == WaitKind::Frame || (wait == WaitKind::Seconds && now + 1e-6 >= e.wakeTime);
        if (due) {
            Resume(e, now, frame);
        }
    }
    Sweep();
}

void RoutineScheduler::RunEndOfFrameWaits(double now, long frame) {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running) {
            continue;
        }
        if (e.handle.promise().wait == WaitKind::EndOfFrame) {
            // Mark the frame so a routine that waits for the next frame right after resumes then.
            Resume(e, now, frame);
        }
    }
    Sweep();
}

int RoutineScheduler::CountRunning(const Component* owner, std::string_view name) const {
    int n = 0;
    for (const Entry& e : entries_) {
        n += (!e.stopped && e.owner == owner && e.name == name) ? 1 : 0;
    }
    return n;
}

int RoutineScheduler::CountRunning(const Component* owner) const {
    int n = 0;
    for (const Entry& e : entries_) {
        n += (!e.stopped && e.owner == owner) ? 1 : 0;
    }
    return n;
}

}  // namespace sb
