#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sb {

class Component;

// A timed routine: a C++20 coroutine owned by one component. It runs until its first wait
// when started, then the scheduler resumes it when its wait is over:
//   co_await WaitSeconds{1.5f};   game time; stands still at time scale 0
//   co_await NextFrame{};         the next frame's routine step, whatever the time scale
//   co_await EndOfFrame{};        after this frame has been drawn
enum class WaitKind { None, Seconds, Frame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release();
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_ = nullptr;
};

struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::Frame; }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

using RoutineId = uint64_t;

// Runs every routine of a world. Routines started by name can be stopped by name; routines
// started directly only by their id or by stopping all of the owner's routines.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId Start(Component* owner, std::string_view name, Routine routine, double now,
                    long frame);
    void StopByName(const Component* owner, std::string_view name);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void StopEverything();

    // Resumes routines waiting for a frame or whose game-time wait is over.
    void RunFrameWaits(double now, long frame);
    void RunEndOfFrameWaits(double now, long frame);

    int CountRunning(const Component* owner, std::string_view name) const;
    int CountRunning(const Component* owner) const;
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Component* owner = nullptr;
        std::string name;  // empty when started directly
        Routine::Handle handle;
        RoutineId id = 0;
        double wakeTime = 0.0;
        long suspendFrame = 0;
        bool stopped = false;
        bool running = false;
    };

    void Resume(Entry& e, double now, long frame);
    void Kill(Entry& e);
    void Sweep();

    std::vector<Entry> entries_;
    // Routines not yet stopped, by owner: most objects that go (a soul back to its pool) own
    // none, and stopping theirs must not cost a look at every routine of the scene.
    std::unordered_map<const Component*, int> live_;
    size_t dead_ = 0;  // stopped entries not swept yet; sweeping waits for the next frame
    RoutineId nextId_ = 1;
    int depth_ = 0;  // > 0 while resuming; the entry list must not be compacted then
};

}  // namespace sb
