/*
 * Measures the time between calls; last_ moves on even when the result is replaced, so a stall is
 * dropped once.
 */
#include "app/FrameTimer.h"

namespace sb {

float FrameTimer::Next(Clock::time_point now) {
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    if (reset_ || dt > kLongestFrame) {
        dt = kOrdinaryFrame;
        reset_ = false;
    }
    return dt;
}

}  // namespace sb
