#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Animated.h"
#include "platform/render/AnimatorController.h"
#include "platform/scene/Component.h"

namespace sb {

class SpriteRenderer;

struct SpriteSheet;

// Plays a state machine on its object: each advance it takes at most a few transitions, moves
// the current clip on by the game time times `speed` and the state's speed, calls the clip's
// events on the object, and shows the current frame on the object's SpriteRenderer.
//
// Transitions: those from "any" are checked first, then the current state's, each in file
// order; the first whose conditions all hold is taken and consumes the triggers it names. A
// trigger stays set until a transition consumes it or ResetTrigger clears it. A transition
// into the state already playing is taken only when it names a trigger: a trigger restarts
// the state, a bool never re-enters it. onEnd waits for a non-looping clip to reach its end.
// When a clip ends part-way through an advance, the rest of the time goes on in the next
// state.
//
// Events fire once per pass when playback reaches them, in order, also when one advance steps
// over several frames or whole loops (at most kMaxPassesPerAdvance loops' worth of events; a
// longer stall skips the extra loops).
//
// Disabling the component freezes it where it is; enabling it goes on from there. When its
// object is deactivated and activated again (a pooled effect), it starts over from the entry
// state with every parameter cleared.
//
// Authored fields: "controller" (a name under content/anim), "speed", "enabled".
class Animator : public Component, public Animated {
public:
    static constexpr int kMaxPassesPerAdvance = 8;
    static constexpr int kMaxTransitionsPerAdvance = 8;

    const char* TypeName() const override { return "Animator"; }
    void Read(Fields& fields) override;
    void HashState(StateHasher& hasher) const override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the machine over in its entry state with cleared parameters; nullptr stops it.
    void SetController(const AnimatorController* controller);
    const AnimatorController* Controller() const { return controller_; }

    // An unknown name is logged once per machine and name and otherwise ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Playback speed, multiplied with the state's own; negative counts as 0.
    float speed = 1.0f;

    const std::string& CurrentState() const;
    bool IsInState(std::string_view stateName) const;
    // Passes played of the current state's clip: 0 at its start, 1 at its end, counting on
    // past 1 as a looping clip repeats.
    float NormalizedTime() const;
    // Seconds into the current pass of the clip.
    double ClipTime() const { return time_; }
    // Jumps straight into a state at its start, without transitions; unknown names are logged.
    void Play(std::string_view stateName);

    void Advance(float dt) override;

private:
    const AnimatorState* State() const;
    const AnimationClip* Clip() const;
    void Enter(int state);
    bool TakeTransition();
    bool Holds(const AnimatorTransition& t) const;
    bool AtClipEnd() const;
    // Moves the clip on by `clipSeconds`, firing events; returns the clip seconds used (less
    // than asked when a non-looping clip reaches its end). False in `goOn` when an event
    // changed the state or switched the animator off.
    double PlayClip(double clipSeconds, bool& goOn);
    bool FireEventsUpTo(const AnimationClip& clip, double time);
    void ShowFrame();
    // Index of a trigger (or bool); -1, logged once, when the machine has none of that name.
    int Parameter(bool trigger, std::string_view name) const;
    void Restart();
    void Changed() { ++changes_; }
    // After a full advance that changed nothing: how far the clip may play before anything
    // shows, fires or ends, so the advances until then only move the time on.
    void NoteQuietStretch();

    const AnimatorController* controller_ = nullptr;
    std::vector<unsigned char> triggers_;
    std::vector<unsigned char> bools_;
    int state_ = -1;
    double time_ = 0.0;  // seconds into the current pass
    int passes_ = 0;     // whole loops played in the current state
    size_t nextEvent_ = 0;
    unsigned entries_ = 0;  // counts state entries, so an event's Play is noticed
    // The renderer beside it on the object: components go only with their object, so once
    // found it stays valid as long as this animator.
    SpriteRenderer* sprite_ = nullptr;
    const SpriteSheet* shownSheet_ = nullptr;
    int shownFrame_ = -1;
    bool restartOnEnable_ = false;
    unsigned changes_ = 0;       // counts parameter changes and state entries
    unsigned quietChanges_ = 0;  // `changes_` when the quiet stretch was measured
    bool quiet_ = false;         // nothing but time passes until `quietUntil_`
    double quietUntil_ = 0.0;    // clip seconds
};

}  // namespace sb
