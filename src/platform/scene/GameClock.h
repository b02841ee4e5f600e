#pragma once

namespace sb {

// Frame time and the game time scale. Game time stands still at time scale 0, and while the
// clock is held (something outside the game has the screen: a full-screen ad), whatever the
// time scale is; unscaled time keeps running so the UI still works.
class GameClock {
public:
    void BeginFrame(float unscaledDt);

    float DeltaTime() const { return held_ ? 0.0f : unscaledDt_ * timeScale; }
    // Held from this frame on; the time scale the game set is left as it is.
    void SetHeld(bool held) { held_ = held; }
    bool Held() const { return held_; }
    float UnscaledDeltaTime() const { return unscaledDt_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    long FrameCount() const { return frame_; }

    float timeScale = 1.0f;

private:
    float unscaledDt_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    long frame_ = 0;
    bool held_ = false;
};

}  // namespace sb
