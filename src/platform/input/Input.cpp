/*
 * Turns SDL events, scripted events and injected ones into one stream, and applies it once per
 * frame to key states and on-screen buttons. Sources only append to pending_; Poll takes that list
 * as a batch and passes it through Apply, which changes keys_ and pointers_ and drives the
 * buttons. Events that take effect go through Applied, which notes them for the frame and writes
 * them to an open recording. Key queries read what the last Poll left, so Poll has to run before
 * the frame's game code asks.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/input/KeyNames.h"
#include "platform/input/SdlInputSource.h"
#include "platform/scene/World.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace sb {
namespace {

bool ByFrame(const ScriptedInput& a, const ScriptedInput& b) {
    return a.frame < b.frame;
}

}  // namespace

Input::Input(World& world) : world_(world), sdl_(std::make_unique<SdlInputSource>()) {
    // A finger is a finger: SDL must not echo touches as mouse clicks or the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // These are defaults that can be replaced. The lambdas keep `this`, so the Input must stay at
    // its address; screenSize is read at each call, so (0.5, 0.5) on an 800 x 600 screen gives
    // (400, 300).
    onQuit = [this] { world_.system().Quit(); };
    windowToLogical = [](Vec2 p) { return p; };
    normalizedToLogical = [this](Vec2 p) {
        return Vec2{p.x * world_.screenSize.x, p.y * world_.screenSize.y};
    };
}

Input::~Input() = default;

// The order matters: last frame's edges are cleared first, then SDL and due scripted events join
// what was injected since the last Poll, and only then is the batch applied. `held` is left alone
// here, since it lasts until a release.
void Input::Poll() {
    frame_ = world_.clock.FrameCount();
    for (auto& [name, key] : keys_) {
        key.down = false;
        key.up = false;
        key.consumed = false;
    }
    frameEvents_.clear();
    focusLostThisFrame_ = false;

    // Without a window the SDL queue is left unread, while scripted and injected events still
    // work.
    if (windowOpen_) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            HandleSdlEvent(event);
        }
    }
    // The queue is sorted by frame, so looking at the front is enough. The test is <= so that an
    // event scripted for a frame already past still runs, at the next Poll.
    while (!scripted_.empty() && scripted_.front().frame <= frame_) {
        pending_.push_back(std::move(scripted_.front().event));
        scripted_.pop_front();
    }
    if (recorder_.IsOpen()) {
        float dt = world_.clock.UnscaledDeltaTime();
        // The frame time is written only when it changes, and ahead of this frame's events.
        // Readers carry the last value forward, as ScriptedFrameTime does.
        if (!recordedFrameTime_ || *recordedFrameTime_ != dt) {
            recorder_.WriteLine(InputScript::FormatFrameTime(frame_, dt));
            recordedFrameTime_ = dt;
        }
    }

    // Whatever the handlers inject while this batch runs waits for the next frame.
    std::vector<InputEvent> batch;
    batch.swap(pending_);
    for (const InputEvent& event : batch) {
        Apply(event);
    }
    // Runs after the batch, so a finger lifted in this frame is already gone and presses nothing.
    PickUpHeldFingers();
    recorder_.Flush();

    world_.ads().Update(world_.clock.UnscaledDeltaTime());
}

// Caches the result for each spelling asked for, unknown names included: they are kept as an empty
// string, which Key tests for.
const std::string& Input::Canonical(std::string_view name) const {
    auto it = canonical_.find(name);
    if (it == canonical_.end()) {
        it = canonical_.emplace(std::string(name), CanonicalKeyName(name)).first;
    }
    return it->second;
}

// Null means either an unknown name, which is logged, or a key that has had no press yet; the
// queries answer false to both.
const Input::KeyState* Input::Key(std::string_view name) const {
    const std::string& canonical = Canonical(name);
    if (canonical.empty()) {
        Log::Once("unknown key " + std::string(name), "unknown key name " + std::string(name));
        return nullptr;
    }
    auto it = keys_.find(canonical);
    return it == keys_.end() ? nullptr : &it->second;
}

bool Input::GetKeyDown(std::string_view key) const {
    const KeyState* k = Key(key);
    return k && k->down;
}

bool Input::GetKeyUp(std::string_view key) const {
    const KeyState* k = Key(key);
    return k && k->up;
}

bool Input::GetKey(std::string_view key) const {
    const KeyState* k = Key(key);
    return k && k->held;
}

// Gives a key press to the first caller that asks in a frame. GetKeyDown goes on reporting the
// press to others; only a second ConsumeKeyDown is refused, until Poll clears the mark.
bool Input::ConsumeKeyDown(std::string_view key) {
    if (!GetKeyDown(key)) {
        return false;
    }
    KeyState& k = keys_[CanonicalKeyName(key)];
    if (k.consumed) {
        return false;
    }
    k.consumed = true;
    return true;
}

void Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Press:
            PressKey(event);
            return;
        case InputEvent::Kind::Release:
            ReleaseKey(event);
            return;
        case InputEvent::Kind::TouchDown:
            PointerDown(event);
            return;
        case InputEvent::Kind::TouchUp:
            PointerUp(event);
            return;
        case InputEvent::Kind::Tap:
        case InputEvent::Kind::TapText:
            Tap(event);
            return;
        case InputEvent::Kind::ReleaseAll: {
            // The releases are collected first because PointerUp erases from pointers_, which
            // would break a loop running over it. Each one then goes through Apply like a real
            // release, so it is recorded too.
            std::vector<InputEvent> releases;
            for (const auto& [name, key] : keys_) {
                if (key.held) {
                    releases.push_back(InputEvent{InputEvent::Kind::Release, name, 0, {}});
                }
            }
            for (const auto& [id, pointer] : pointers_) {
                releases.push_back(InputEvent{InputEvent::Kind::TouchUp, "", id, pointer.position});
            }
            for (const InputEvent& release : releases) {
                Apply(release);
            }
            return;
        }
        case InputEvent::Kind::FocusLost:
            // Everything is let go before the loss itself is noted, so the frame's events and the
            // recording show the releases first.
            Apply(InputEvent{InputEvent::Kind::ReleaseAll, "", 0, {}});
            Applied(event);
            focusLostThisFrame_ = true;
            return;
    }
}

// Called only for events that take effect: a repeated press or a release of something not held
// returns before it. Taps get here before their button is looked up, so one that finds no button
// is still recorded.
void Input::Applied(const InputEvent& event) {
    frameEvents_.push_back(event);
    if (event.kind == InputEvent::Kind::TouchDown) {
        lastDevice_ = event.pointer >= 0 ? Device::touch : Device::keyboard;  // -1: the mouse
    } else if (event.kind == InputEvent::Kind::Press) {
        // A test for the prefix "Pad": a name with it elsewhere counts as keyboard.
        lastDevice_ = event.name.rfind("Pad", 0) == 0 ? Device::pad : Device::keyboard;
    }
    if (recorder_.IsOpen()) {
        recorder_.WriteLine(InputScript::FormatEvent(frame_, event));
    }
}

// event.name must already be canonical, as it is used directly as the index. A press and release
// in one batch leave down and up both true and held false, so a quick stroke is still seen.
void Input::PressKey(const InputEvent& event) {
    KeyState& key = keys_[event.name];
    if (key.held) {
        return;
    }
    key.held = true;
    key.down = true;
    Applied(event);
}

void Input::ReleaseKey(const InputEvent& event) {
    auto it = keys_.find(event.name);
    if (it == keys_.end() || !it->second.held) {
        return;
    }
    it->second.held = false;
    it->second.up = true;
    Applied(event);
}

void Input::PointerDown(const InputEvent& event) {
    if (pointers_.count(event.pointer) != 0) {
        return;  // already down: a lost up, keep the first press
    }
    // Noted before the button reacts, so the touch stands in the recording ahead of whatever its
    // handler causes.
    Applied(event);
    PointerState state;
    state.position = event.position;
    if (Button* button = TargetAt(event.position)) {
        // Two fingers on one button hold it once; it lets go when the last one lifts.
        if ((HeldByOther(event.pointer, button) && button->pressed) || button->Press()) {
            state.button = button;
            state.objectId = button->gameObject()->id();
        }
    }
    // Stored even when no button took the finger, so that PickUpHeldFingers can find it one later.
    pointers_[event.pointer] = state;
}

void Input::PointerUp(const InputEvent& event) {
    auto it = pointers_.find(event.pointer);
    if (it == pointers_.end()) {
        return;
    }
    // Copied and erased before the button is released, so a handler run by Release() no longer
    // finds this finger down.
    PointerState state = it->second;
    pointers_.erase(it);
    Applied(event);
    Button* button = Held(state);
    if (button && !HeldByOther(event.pointer, button)) {
        button->Release(button->HitTest(event.position));
    }
}

// A finger that went down where no control could take it (on the fade over a level that is
// starting, during a scene load, on a popup that has closed since) presses the control under it
// once there is one, so a thumb resting on run is not lost until it is lifted. Only controls
// that act on press take such a finger: a click needs a finger that went down on the button.
void Input::PickUpHeldFingers() {
    // No event is noted for a pick-up: it follows from the fingers already down, and a replay of
    // the same touches goes through this step again.
    for (auto& [id, state] : pointers_) {
        Button* held = Held(state);
        if (held && held->pressed) {
            continue;
        }
        Button* button = TargetAt(state.position);
        if (!button || !button->onPress) {
            continue;
        }
        if ((HeldByOther(id, button) && button->pressed) || button->Press()) {
            state.button = button;
            state.objectId = button->gameObject()->id();
        }
    }
}

// A whole click in one call: press and release happen in the same frame and no entry is made in
// pointers_. Failures are only logged, with the frame number, so a script carries on.
void Input::Tap(const InputEvent& event) {
    Applied(event);
    bool byName = event.kind == InputEvent::Kind::Tap;
    Button* button = byName ? ButtonNamed(event.name) : ButtonShowing(event.name);
    std::string where = "frame " + std::to_string(frame_) + ": ";
    if (!button) {
        Log::Write(where + (byName ? "tap: no button named " : "tap-text: no button showing ") +
                   event.name);
        return;
    }
    if (!button->Press()) {
        Log::Write(where + "tap: button " + event.name + " is not interactable");
        return;
    }
    button->Release(true);
}

// Going to the background can report the loss more than once, as an app event and as a window
// event; the comparison lets one through. Audio stops at once, while the release of keys waits in
// pending_ for the batch. A scripted FocusLost goes straight to Apply, so it touches neither audio
// nor these callbacks.
void Input::FocusChanged(bool focused) {
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    world_.audio().SetSuspended(!focused);
    if (!focused) {
        pending_.push_back(InputEvent{InputEvent::Kind::FocusLost, "", 0, {}});
        if (onFocusLost) {
            onFocusLost();
        }
    } else if (onFocusGained) {
        onFocusGained();
    }
}

Button* Input::TargetAt(Vec2 point) const {
    // Topmost first: what comes later in the hierarchy is drawn over what comes before.
    std::vector<Widget*> widgets = world_.FindComponents<Widget>();
    // The first pass accepts only a button's own rectangle, the second whatever HitTest accepts. A
    // button drawn under the point thus wins over one higher up that merely reaches it through
    // HitTest.
    for (bool drawnOnly : {true, false}) {
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
            Widget* widget = *it;
            if (!widget->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* button = dynamic_cast<Button*>(widget)) {
                bool hit = drawnOnly ? button->Rect().Contains(point) : button->HitTest(point);
                // A button that is not interactable does not stop the search: what lies beneath it
                // can still be hit.
                if (button->interactable && hit) {
                    return button;
                }
            } else if (auto* image = dynamic_cast<Image*>(widget)) {
                if (image->blocksTouches && image->Rect().Contains(point)) {
                    // Ends this pass only. The second pass still tries HitTest on the buttons
                    // above the image, and stops at the same image.
                    break;
                }
            }
        }
    }
    return nullptr;
}

// The button may have been destroyed since the press, so the stored pointer is compared but not
// dereferenced. The object is looked up by id and must still own a button at that address.
Button* Input::Held(const PointerState& pointer) const {
    if (!pointer.button) {
        return nullptr;
    }
    GameObject* object = world_.FindById(pointer.objectId);
    if (!object) {
        return nullptr;
    }
    for (Button* button : object->GetComponents<Button>()) {
        if (button == pointer.button) {
            return button;
        }
    }
    return nullptr;
}

// `button` must not be null: Held gives null for a finger that holds nothing, and that would count
// as a match.
bool Input::HeldByOther(int pointer, const Button* button) const {
    for (const auto& [id, state] : pointers_) {
        if (id != pointer && Held(state) == button) {
            return true;
        }
    }
    return false;
}

Button* Input::ButtonNamed(std::string_view name) const {
    std::vector<Button*> buttons = world_.FindComponents<Button>();
    Button* fallback = nullptr;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* button = *it;
        if (button->gameObject()->name != name) {
            continue;
        }
        if (button->interactable && button->IsActiveAndEnabled()) {
            return button;
        }
        // Remembers the topmost match that cannot be used, so Tap can report a button that is not
        // interactable instead of a missing one.
        fallback = fallback ? fallback : button;
    }
    return fallback;
}

// Has no fallback, unlike ButtonNamed: a disabled button with this label is reported as not
// showing.
Button* Input::ButtonShowing(std::string_view label) const {
    std::vector<Button*> buttons = world_.FindComponents<Button>();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* button = *it;
        if (button->interactable && button->IsActiveAndEnabled() && button->LabelText() == label) {
            return button;
        }
    }
    return nullptr;
}

bool Input::LoadScript(const std::string& path, std::string* error) {
    InputScript script;
    if (!script.Load(path, error)) {
        return false;
    }
    // Merged only after the whole file has loaded, so a faulty script adds no events.
    Merge(script);
    return true;
}

bool Input::Script(std::string_view lines, std::string* error) {
    InputScript script;
    if (!script.Parse(lines, "<script>", error)) {
        return false;
    }
    Merge(script);
    return true;
}

void Input::Merge(const InputScript& script) {
    scripted_.insert(scripted_.end(), script.Events().begin(), script.Events().end());
    // The sort must be stable: a press and release scripted for the same frame keep their order,
    // and events merged later come after those already there.
    std::stable_sort(scripted_.begin(), scripted_.end(), ByFrame);
    frameTimes_.insert(frameTimes_.end(), script.FrameTimes().begin(), script.FrameTimes().end());
    std::stable_sort(frameTimes_.begin(), frameTimes_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (script.Seed()) {
        scriptSeed_ = script.Seed();
    }
}

// Key names are made canonical here because PressKey uses them as they are; an alias would create
// an entry that GetKey does not look up.
void Input::Script(long frame, InputEvent event) {
    if (event.kind == InputEvent::Kind::Press || event.kind == InputEvent::Kind::Release) {
        std::string canonical = CanonicalKeyName(event.name);
        if (canonical.empty()) {
            Log::Once("unknown key " + event.name, "unknown key name " + event.name);
            return;
        }
        event.name = canonical;
    }
    scripted_.push_back(ScriptedInput{frame, std::move(event)});
    std::stable_sort(scripted_.begin(), scripted_.end(), ByFrame);
}

// Each entry holds until the next one. With entries at frames 0 and 100, frame 99 gets the first
// and frame 100 the second; a frame before the first entry gets no value. Of two entries for one
// frame, the one merged later wins.
std::optional<float> Input::ScriptedFrameTime(long frame) const {
    std::optional<float> dt;
    for (const auto& [from, seconds] : frameTimes_) {
        if (from > frame) {
            break;
        }
        dt = seconds;
    }
    return dt;
}

// Takes effect at the next Poll, or, when called by a handler while a batch runs, in the following
// frame.
void Input::InjectKey(std::string_view key, bool down) {
    std::string canonical = CanonicalKeyName(key);
    if (canonical.empty()) {
        Log::Once("unknown key " + std::string(key), "unknown key name " + std::string(key));
        return;
    }
    pending_.push_back(InputEvent{
        down ? InputEvent::Kind::Press : InputEvent::Kind::Release, std::move(canonical), 0, {}});
}

void Input::InjectTouch(int pointer, bool down, Vec2 logicalPosition) {
    pending_.push_back(InputEvent{down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp,
                                  "", pointer, logicalPosition});
}

void Input::ReleaseAll() {
    pending_.push_back(InputEvent{InputEvent::Kind::ReleaseAll, "", 0, {}});
}

bool Input::StartRecording(const std::string& path, uint64_t seed, std::string* error) {
    // Forgetting the last time makes the next Poll write one, so the new recording starts with a
    // frame time of its own.
    recordedFrameTime_.reset();
    return recorder_.Open(path, seed, error);
}

void Input::StopRecording() {
    recorder_.Close();
}

void Input::SetWindowOpen(bool open) {
    if (open == windowOpen_) {
        return;
    }
    windowOpen_ = open;
    if (open) {
        // A first guess, so that a touch device is assumed before any input; the first press or
        // touch replaces it.
        if (SDL_GetNumTouchDevices() > 0) {
            lastDevice_ = Device::touch;
        }
        sdl_->Start();
    } else {
        sdl_->Stop();
    }
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (onQuit) {
                onQuit();
            }
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            FocusChanged(false);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            FocusChanged(true);
            return;
        case SDL_WINDOWEVENT:
            // The window callback runs before the focus change, so it comes ahead of the audio
            // switch and the focus callbacks.
            if (onWindowEvent) {
                onWindowEvent(event);
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                FocusChanged(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                FocusChanged(true);
            }
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (onWindowEvent) {
                onWindowEvent(event);
            }
            return;
        default:
            // Adds to pending_ while Poll is still draining SDL, so these events are applied in
            // the same frame.
            sdl_->Translate(event, windowToLogical, normalizedToLogical, pending_);
            return;
    }
}

}  // namespace sb
