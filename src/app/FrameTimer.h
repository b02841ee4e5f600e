#pragma once

#include <chrono>

namespace sb {

// The frame time of a run in a window, measured on the wall clock. A stall (a breakpoint, a
// dragged window) and the time the app spent in the background must not reach the game as one
// long step, where the hero would fall through the floor or a fight jump ahead: such a frame
// counts as one ordinary frame.
class FrameTimer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr float kOrdinaryFrame = 1.0f / 60.0f;
    static constexpr float kLongestFrame = 0.1f;

    explicit FrameTimer(Clock::time_point start) : last_(start) {}

    // The time since the previous call (or the start), `now` becoming the previous call.
    float Next(Clock::time_point now);
    // The app is back in front: the next frame does not count the time it was away.
    void Reset() { reset_ = true; }
    Clock::time_point FrameStart() const { return last_; }

private:
    Clock::time_point last_;
    bool reset_ = false;
};

}  // namespace sb
