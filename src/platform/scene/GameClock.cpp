#include "platform/scene/GameClock.h"

namespace sb {

void GameClock::BeginFrame(float unscaledDt) {
    unscaledDt_ = unscaledDt;
    time_ += static_cast<double>(unscaledDt) * timeScale;
    unscaledTime_ += unscaledDt;
    ++frame_;
}

}  // namespace sb
