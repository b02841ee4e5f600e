/*
 * Lookups over a loaded state machine: names are matched by a linear search that gives the index
 * of the first match or -1, and a clip time is turned into a frame index.
 */
#include "platform/render/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

// The slack keeps a time just short of a frame from showing the one before: at 10 fps, 0.2999999 s
// gives 3.000009 and so frame 3. The clamp holds the last frame at the clip's end, where the index
// equals the frame count.
int AnimationClip::FrameAt(double time) const {
    if (frames.empty()) {
        return 0;
    }
    const double index = std::floor((time + kClipTimeSlack) * static_cast<double>(fps));
    const double last = static_cast<double>(frames.size() - 1);
    return static_cast<int>(std::clamp(index, 0.0, last));
}

bool AnimatorTransition::HasTrigger() const {
    return std::any_of(when.begin(), when.end(), [](const AnimatorCondition& c) {
        return c.kind == AnimatorCondition::Kind::Trigger;
    });
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindTrigger(std::string_view trigger) const {
    return IndexOf(triggers, trigger);
}

int AnimatorController::FindBool(std::string_view boolName) const {
    return IndexOf(bools, boolName);
}

int AnimatorController::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == clipName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace sb
