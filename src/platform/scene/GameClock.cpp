/*
 * Advances both clocks once per call; DeltaTime() needs unscaledDt_ stored first.
 */
#include "platform/scene/GameClock.h"

namespace sb {

void GameClock::BeginFrame(float unscaledDt) {
    unscaledDt_ = unscaledDt;
    time_ += static_cast<double>(DeltaTime());
    unscaledTime_ += unscaledDt;
    ++frame_;
}

}  // namespace sb
