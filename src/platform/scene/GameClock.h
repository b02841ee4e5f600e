#pragma once

namespace sb {

// Frame time and the game time scale. Game time stands still at time scale 0;
// unscaled time keeps running so the UI still works.
class GameClock {
public:
    void BeginFrame(float unscaledDt);

    float DeltaTime() const { return unscaledDt_ * timeScale; }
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
};

}  // namespace sb
