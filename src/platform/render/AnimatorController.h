#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

struct SpriteSheet;

// Clip times are compared with this slack, so a frame's start and an event placed on that
// frame are reached by the same advance despite rounding.
constexpr double kClipTimeSlack = 1e-6;

// An authored point in a clip: when playback reaches it, the animator calls `call` on its
// object (every component that registered that name).
struct AnimationEvent {
    double time = 0.0;  // seconds into the clip
    std::string call;
};

// Frames of a sheet played at a frame rate, or a logic-only stretch of time without a sheet.
struct AnimationClip {
    std::string name;
    std::string sheetName;               // empty for a logic-only clip
    const SpriteSheet* sheet = nullptr;  // nullptr without a sheet or when art is not loaded
    std::vector<int> frames;             // the sheet frame shown for each clip frame
    float fps = 0.0f;
    double length = 0.0;                 // seconds
    bool loop = false;                   // false: hold the last frame at the end
    std::vector<AnimationEvent> events;  // by time; equal times keep their file order

    // Index into `frames` shown at a time into the clip; 0 when the clip has no frames.
    int FrameAt(double time) const;
};

struct AnimatorCondition {
    enum class Kind { Trigger, Bool };
    Kind kind = Kind::Trigger;
    int parameter = 0;  // index into the controller's triggers or bools
    bool value = true;  // a bool condition holds when the bool equals this
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    bool onEnd = false;  // also needs the current non-looping clip to have played to its end
    std::vector<AnimatorCondition> when;  // all must hold

    bool HasTrigger() const;
};

struct AnimatorState {
    std::string name;
    int clip = 0;
    float speed = 1.0f;
    std::vector<int> transitions;  // indices of the transitions leaving it, in file order
};

// A state machine definition loaded once from content/anim/<name>.json and shared by every
// animator that plays it. Plain data; the animator holds the playing state.
class AnimatorController {
public:
    std::string name;  // "hero"
    std::string file;  // as messages show it
    std::vector<std::string> triggers;
    std::vector<std::string> bools;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // file order
    std::vector<int> anyTransitions;              // those from "any", file order
    int entry = 0;

    // -1 when there is none of that name.
    int FindState(std::string_view stateName) const;
    int FindTrigger(std::string_view trigger) const;
    int FindBool(std::string_view boolName) const;
    int FindClip(std::string_view clipName) const;
};

}  // namespace sb
