/*
 * Plays a state machine of sprite clips. A full Advance first tries a transition, then moves the
 * clip time and fires the events it passes, spends time left over from an ended clip in the next
 * state, and finally shows the frame. States are entered through Enter, which resets the clip
 * position and counts the entry, so that the event loop notices when a call replaced the state.
 * When an advance finds nothing to do, later ones only add time until the next frame, event or
 * clip end, as long as changes_ stays the same.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Fields.h"
#include "platform/render/Animations.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {
namespace {
// CurrentState returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;
}  // namespace

void Animator::Read(Fields& fields) {
    std::string name;
    if (fields.Get("controller", name)) {
        const AnimatorController* controller = AnimatorLibrary::Find(name);
        if (!controller) {
            fields.Error("animation controller \"" + name + "\" could not be loaded from " +
                         AnimatorLibrary::AnimDir());
        }
        SetController(controller);
    }
    fields.Get("speed", speed);
    bool on = true;
    if (fields.Get("enabled", on)) {
        SetEnabled(on);
    }
}

void Animator::HashState(StateHasher& hasher) const {
    hasher.Add(state_);
    hasher.Add(static_cast<float>(time_));
    hasher.Add(passes_);
    for (unsigned char t : triggers_) {
        hasher.Add(t != 0);
    }
    for (unsigned char b : bools_) {
        hasher.Add(b != 0);
    }
}

void Animator::OnEnable() {
    Changed();
    // The restart waits until the object is back; an animator that was switched off on its own
    // carries on where it stopped.
    if (restartOnEnable_) {
        restartOnEnable_ = false;
        Restart();
    }
    world().animations().Add(this);
    ShowFrame();  // the renderer may have come after the machine was set
}

void Animator::OnDisable() {
    world().animations().Remove(this);
    // Switched off with its object (not on its own): it starts over when the object returns.
    if (gameObject() && !gameObject()->ActiveInHierarchy()) {
        restartOnEnable_ = true;
    }
}

void Animator::SetController(const AnimatorController* controller) {
    // state_ still indexes the previous controller's states here, so Restart has to follow before
    // anything reads it.
    controller_ = controller;
    Restart();
}

void Animator::Restart() {
    Changed();
    // One flag per declared parameter, all cleared. The sizes must match the controller, because
    // the indices found by name are used without a further check.
    triggers_.assign(controller_ ? controller_->triggers.size() : 0, 0);
    bools_.assign(controller_ ? controller_->bools.size() : 0, 0);
    // Without a controller this stays -1, which makes State and Clip return null.
    state_ = -1;
    if (controller_) {
        Enter(controller_->entry);
    }
}

const AnimatorState* Animator::State() const {
    return state_ >= 0 ? &controller_->states[static_cast<size_t>(state_)] : nullptr;
}

const AnimationClip* Animator::Clip() const {
    const AnimatorState* s = State();
    return s ? &controller_->clips[static_cast<size_t>(s->clip)] : nullptr;
}

int Animator::Parameter(bool trigger, std::string_view name) const {
    if (controller_) {
        const int index = trigger ? controller_->FindTrigger(name) : controller_->FindBool(name);
        if (index >= 0) {
            return index;  // asked many times a frame: no strings built on this path
        }
    }
    const char* kind = trigger ? "trigger" : "bool";
    const std::string objectName = gameObject() ? gameObject()->name : std::string("?");
    if (!controller_) {
        Log::Once("animator-none." + objectName + "." + std::string(name),
                  "animator on " + objectName + " has no controller for " + kind + " \"" +
                      std::string(name) + "\"");
        return -1;
    }
    Log::Once("animator-param." + controller_->file + "." + kind + "." + std::string(name),
              controller_->file + ": no " + kind + " \"" + std::string(name) + "\" (set on " +
                  objectName + ")");
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    int i = Parameter(true, name);
    if (i >= 0) {
        triggers_[static_cast<size_t>(i)] = 1;
        Changed();
    }
}

void Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(true, name);
    if (i >= 0) {
        triggers_[static_cast<size_t>(i)] = 0;
        Changed();
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    // Asks the controller directly instead of through Parameter, so an unknown trigger name is
    // simply unset and is not logged.
    int i = controller_ ? controller_->FindTrigger(name) : -1;
    return i >= 0 && triggers_[static_cast<size_t>(i)] != 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(false, name);
    if (i >= 0) {
        bools_[static_cast<size_t>(i)] = value ? 1 : 0;
        Changed();
    }
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(false, name);
    return i >= 0 && bools_[static_cast<size_t>(i)] != 0;
}

const std::string& Animator::CurrentState() const {
    const AnimatorState* s = State();
    return s ? s->name : kNoState;
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* s = State();
    return s && s->name == stateName;
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = Clip();
    if (!clip) {
        return 0.0f;
    }
    // A clip without length counts as finished, which also avoids dividing by zero.
    if (clip->length <= 0.0) {
        return 1.0f;
    }
    // Whole passes plus the part of the current one: two finished loops and 0.3 s into a 0.6 s
    // clip give 2.5. A non-looping clip counts no passes and stops at 1.
    return static_cast<float>(passes_ + std::min(time_ / clip->length, 1.0));
}

void Animator::Play(std::string_view stateName) {
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        const std::string objectName = gameObject() ? gameObject()->name : std::string("?");
        const std::string file = controller_ ? controller_->file : std::string("no controller");
        Log::Once(
            "animator-play." + file + "." + std::string(stateName),
            file + ": no state \"" + std::string(stateName) + "\" (played on " + objectName + ")");
        return;
    }
    // Playing the state that is already current starts it over.
    Enter(s);
}

void Animator::Enter(int state) {
    Changed();
    state_ = state;
    time_ = 0.0;
    passes_ = 0;
    nextEvent_ = 0;
    // Counting entries also reveals a state that re-entered itself, which comparing state_ would
    // miss.
    ++entries_;
    // Forgetting what was shown makes ShowFrame set the sprite again even if the new state starts
    // on the same sheet and frame.
    shownSheet_ = nullptr;
    shownFrame_ = -1;
    ShowFrame();
}

bool Animator::AtClipEnd() const {
    const AnimationClip* clip = Clip();
    // A looping clip never ends in this sense, so an onEnd transition cannot leave it.
    return clip && !clip->loop && time_ + kClipTimeSlack >= clip->length;
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // Without a trigger to use up, a transition into the current state could hold on every try and
    // keep restarting it.
    if (t.to == state_ && !t.HasTrigger()) {
        return false;
    }
    if (t.onEnd && !AtClipEnd()) {
        return false;
    }
    for (const AnimatorCondition& c : t.when) {
        const size_t p = static_cast<size_t>(c.parameter);
        const bool holds = c.kind == AnimatorCondition::Kind::Trigger ? triggers_[p] != 0
                                                                      : (bools_[p] != 0) == c.value;
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::TakeTransition() {
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state go before the state's own, and within each list the first that
    // holds wins.
    for (int i : controller_->anyTransitions) {
        const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(i)];
        if (Holds(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken) {
        for (int i : State()->transitions) {
            const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(i)];
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (!taken) {
        return false;
    }
    // Only the triggers of the transition taken are used up; others stay set until a transition
    // takes them or they are reset.
    for (const AnimatorCondition& c : taken->when) {
        if (c.kind == AnimatorCondition::Kind::Trigger) {
            triggers_[static_cast<size_t>(c.parameter)] = 0;
        }
    }
    Enter(taken->to);
    return true;
}

bool Animator::FireEventsUpTo(const AnimationClip& clip, double time) {
    const unsigned entries = entries_;
    while (nextEvent_ < clip.events.size() &&
           clip.events[nextEvent_].time <= time + kClipTimeSlack) {
        const AnimationEvent& event = clip.events[nextEvent_];
        // Moved on before the call, because the call may enter a state and reset nextEvent_ to 0;
        // adding one afterwards would skip that state's first event. It also keeps this event from
        // firing twice if the call switches the animator off.
        ++nextEvent_;
        if (!gameObject()->CallByName(event.call, false)) {
            const std::string& object = gameObject()->name;
            Log::Once(object + "." + event.call + "@" + controller_->file,
                      "no call named " + event.call + " on object " + object + " (" +
                          controller_->file + ", clip \"" + clip.name + "\")");
        }
        // The call may have played another state, changed the machine or switched us off.
        if (entries_ != entries) {
            return false;
        }
        if (!IsActiveAndEnabled()) {
            time_ = event.time;  // frozen at the event: it goes on from there when enabled
            return false;
        }
    }
    return true;
}

// Returns the clip seconds used, which is less than asked only when a non-looping clip ends. goOn
// turns false when an event call changed the state or switched the animator off.
double Animator::PlayClip(double clipSeconds, bool& goOn) {
    const AnimationClip& clip = *Clip();
    goOn = true;
    if (!clip.loop) {
        // At 0.5 s in a 0.6 s clip, a request for 0.25 s stops at 0.6 and uses 0.1; the caller
        // spends the rest.
        const double target = std::min(time_ + clipSeconds, clip.length);
        const double used = std::max(target - time_, 0.0);
        time_ = std::max(time_, target);
        goOn = FireEventsUpTo(clip, time_);
        return used;
    }
    double target = time_ + clipSeconds;
    int wraps = 0;
    // From 0.5 s in a 0.6 s loop, 0.9 s more makes the target 1.4, then 0.8, then 0.2: two passes,
    // each firing its remaining events before nextEvent_ starts over.
    while (target + kClipTimeSlack >= clip.length) {
        // The rest of this pass, then the next one starts at 0.
        if (!FireEventsUpTo(clip, clip.length)) {
            goOn = false;
            return clipSeconds;
        }
        target -= clip.length;
        nextEvent_ = 0;
        ++passes_;
        if (++wraps >= kMaxPassesPerAdvance) {
            // A long stall: skip the loops beyond the cap, keep the phase.
            const double skipped = std::floor(target / clip.length);
            // The skipped passes are counted but fire no events.
            passes_ += static_cast<int>(skipped);
            target -= skipped * clip.length;
            break;
        }
    }
    // The slack can wrap a pass slightly before its end, leaving the target just below zero.
    time_ = std::max(target, 0.0);
    goOn = FireEventsUpTo(clip, time_);
    return clipSeconds;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0 || !(dt > 0.0f)) {
        return;
    }
    if (quiet_ && changes_ == quietChanges_) {
        // Nothing was set since the last full advance found nothing to do: unless the clip
        // reaches its next frame, event or end, only its time moves on (exactly as below).
        const double rate = static_cast<double>(std::max(speed, 0.0f)) * State()->speed;
        // At a clip end there is nothing left to do either: the advance that set quiet_ had
        // already offered that end to the transitions.
        if (rate <= 0.0 || AtClipEnd()) {
            return;
        }
        const double time = time_ + static_cast<double>(dt) * rate;
        // Reaching the bound, even within the slack, falls through to the full advance, which
        // handles the frame, event or end.
        if (time + kClipTimeSlack < quietUntil_) {
            time_ = time;
            return;
        }
    }
    // Taken before the first transition so that changes made by it or by event calls are noticed
    // below.
    const unsigned changesBefore = changes_;
    const bool endedBefore = AtClipEnd();
    const bool took = TakeTransition();
    // Counted in real seconds, since each state entered may run at a different speed.
    double realLeft = dt;
    // The cap keeps states whose clips end at once from passing control round forever within one
    // advance.
    for (int hop = 0; hop < kMaxTransitionsPerAdvance; ++hop) {
        const double rate = static_cast<double>(std::max(speed, 0.0f)) * State()->speed;
        if (rate <= 0.0) {
            break;
        }
        bool goOn = true;
        const double used = PlayClip(realLeft * rate, goOn);
        if (!goOn) {
            return;  // an event took over; what it did stands
        }
        // With 0.1 s left at rate 2 the clip is offered 0.2 s; if it ends after 0.05, that cost
        // 0.025 real seconds and 0.075 remain for the next state.
        realLeft -= used / rate;
        // Time left over only when a non-looping clip ended inside this advance: it goes on
        // in the next state if a transition leaves now.
        if (realLeft <= kClipTimeSlack || !AtClipEnd() || !TakeTransition()) {
            break;
        }
    }
    ShowFrame();
    // A clip that ended in this advance has yet to offer its end to the transitions.
    quiet_ = !took && changes_ == changesBefore && (endedBefore || !AtClipEnd());
    if (quiet_) {
        NoteQuietStretch();
    }
}

void Animator::NoteQuietStretch() {
    quietChanges_ = changes_;
    const AnimationClip& clip = *Clip();
    // The bound is the earliest of the clip end, the next event and the next frame change.
    double until = clip.length;
    if (nextEvent_ < clip.events.size()) {
        until = std::min(until, clip.events[nextEvent_].time);
    }
    if (clip.sheet && clip.fps > 0.0f && !clip.frames.empty()) {
        const int frame = clip.FrameAt(time_);
        // The last frame has no later change, so the end or an event sets the bound.
        if (static_cast<size_t>(frame) + 1 < clip.frames.size()) {
            // A little early, so rounding can never let a frame change slip by.
            constexpr double kMargin = 1e-9;
            // Frame 2 at 10 fps lasts until 3 / 10, so the bound falls just under 0.3 s.
            until = std::min(until, (frame + 1) / static_cast<double>(clip.fps) - kMargin);
        }
    }
    quietUntil_ = until;
}

void Animator::ShowFrame() {
    const AnimationClip* clip = Clip();
    // With no picture to show, the sprite set earlier stays.
    if (!clip || !clip->sheet || clip->frames.empty()) {
        return;
    }
    // FrameAt gives a position in the clip's list; the entry there is the frame number within the
    // sheet.
    const int frame = clip->frames[static_cast<size_t>(clip->FrameAt(time_))];
    if (clip->sheet == shownSheet_ && frame == shownFrame_) {
        return;
    }
    if (!sprite_ && gameObject()) {
        sprite_ = gameObject()->GetComponent<SpriteRenderer>();
    }
    // Without a renderer the shown frame is not recorded, so a later call looks for one again and
    // sets the sprite then.
    if (SpriteRenderer* renderer = sprite_) {
        renderer->SetSprite(clip->sheet, frame);
        shownSheet_ = clip->sheet;
        shownFrame_ = frame;
    }
}

}  // namespace sb
