#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Math.h"

union SDL_Event;

namespace sb {

class World;
class Button;
class SdlInputSource;

// The game's controls. Keyboard, mouse, touch, game controller, scripted and injected input
// all become the same edges, applied in order at the start of each frame, so a press and a
// release that arrive in one frame are both seen.
//
// Keys and pad controls are asked for by name (see KeyNames.h): GetKeyDown/GetKeyUp tell the
// edges of this frame, GetKey whether the key is down after them.
//
// Pointers (each finger, and the mouse as pointer -1) press the topmost interactable button
// whose touch target holds the point and release that same button when they lift, so one
// finger can hold run while another taps jump. A point inside a drawn button goes to it even
// when a neighbour's margin reaches over it. An image that blocks touches stops the search.
// A finger that holds no control presses a control that acts on press (a run button) as soon
// as one lies under it, e.g. when the fade over a starting level is gone.
class Input {
public:
    // What the player last played with: the game names touch buttons on a touch screen, keys
    // on a keyboard and buttons on a controller (the tutorial signs).
    enum class Device { touch, keyboard, pad };

    explicit Input(World& world);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    // The frame's input step: pumps SDL while a window is open, takes the injected and
    // scripted events due this frame, applies them, records them, then lets the ads SDK run.
    void Poll();

    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    bool GetKey(std::string_view key) const;
    // True once per press: for the first caller this frame that handles the key for everyone
    // (the back key closes one popup, not the popup and then the one under it).
    bool ConsumeKeyDown(std::string_view key);
    bool PointerHeld(int pointer) const { return pointers_.count(pointer) != 0; }
    // A finger makes it touch, a key or the mouse keyboard, a controller pad; before any input
    // it is touch where the device has a touch screen, else keyboard.
    Device LastDevice() const { return lastDevice_; }
    // The edges applied this frame, in order (releases made by ReleaseAll included).
    const std::vector<InputEvent>& FrameEvents() const { return frameEvents_; }
    // Whether the app lost the focus or went to the background in this frame's input step (a
    // level pauses; a recording keeps it as "focus-lost"), and whether it has the focus now.
    bool FocusLostThisFrame() const { return focusLostThisFrame_; }
    bool Focused() const { return focused_; }

    // Scripted input in the --input format (InputScript.h); several scripts merge by frame.
    bool LoadScript(const std::string& path, std::string* error = nullptr);
    bool Script(std::string_view lines, std::string* error = nullptr);
    void Script(long frame, InputEvent event);
    // "# seed N" of the last script read, and the frame time a script sets for a frame.
    std::optional<uint64_t> ScriptSeed() const { return scriptSeed_; }
    std::optional<float> ScriptedFrameTime(long frame) const;

    // Injected edges are applied at the next frame's input step.
    void InjectKey(std::string_view key, bool down);
    void InjectTouch(int pointer, bool down, Vec2 logicalPosition);
    void ReleaseAll();

    // Writes "# seed N" and then every edge the game gets, with each frame-time change.
    bool StartRecording(const std::string& path, uint64_t seed, std::string* error = nullptr);
    void StopRecording();

    // The app tells Input when a window is open; only then are SDL events pumped (and game
    // controllers opened). Headless runs never touch SDL.
    void SetWindowOpen(bool open);
    bool WindowOpen() const { return windowOpen_; }
    // One SDL event: window and app events go to the callbacks below, input to the queue.
    void HandleSdlEvent(const SDL_Event& event);

    // App lifecycle, called during the input step. Losing focus (or going to the background)
    // also lets go of every held key and button, so nothing stays pressed, and holds every
    // sound until the focus comes back. Quitting asks SystemServices to end the main loop
    // unless the app sets its own handler.
    std::function<void()> onQuit;
    std::function<void()> onFocusLost;
    std::function<void()> onFocusGained;
    std::function<void(const SDL_Event&)> onWindowEvent;  // resize, exposure... (renderer)

    // Window pixels and normalized touch positions to logical pixels. The defaults suit a
    // 1:1 window of the logical size; the app swaps in the renderer's conversions.
    std::function<Vec2(Vec2)> windowToLogical;
    std::function<Vec2(Vec2)> normalizedToLogical;

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
        bool consumed = false;
    };
    struct PointerState {
        Vec2 position;
        uint64_t objectId = 0;  // the object of the pressed button; 0 for none
        Button* button = nullptr;
    };

    const KeyState* Key(std::string_view name) const;
    void Merge(const InputScript& script);
    void Apply(const InputEvent& event);
    void Applied(const InputEvent& event);
    void PressKey(const InputEvent& event);
    void ReleaseKey(const InputEvent& event);
    void PointerDown(const InputEvent& event);
    void PointerUp(const InputEvent& event);
    void Tap(const InputEvent& event);
    void PickUpHeldFingers();
    void FocusChanged(bool focused);
    Button* TargetAt(Vec2 point) const;
    Button* Held(const PointerState& pointer) const;
    bool HeldByOther(int pointer, const Button* button) const;
    Button* ButtonNamed(std::string_view name) const;
    Button* ButtonShowing(std::string_view label) const;

    World& world_;
    // Names as the game asks for them ("Space", "space", "F11") to their canonical form, so a
    // key asked for every frame is looked up without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const std::string& Canonical(std::string_view name) const;

    std::unordered_map<std::string, KeyState, NameHash, std::equal_to<>> keys_;
    mutable std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> canonical_;
    std::map<int, PointerState> pointers_;
    std::vector<InputEvent> pending_;
    std::deque<ScriptedInput> scripted_;
    std::vector<std::pair<long, float>> frameTimes_;
    std::optional<uint64_t> scriptSeed_;
    std::vector<InputEvent> frameEvents_;
    long frame_ = 0;

    InputRecorder recorder_;
    std::optional<float> recordedFrameTime_;

    std::unique_ptr<SdlInputSource> sdl_;
    bool windowOpen_ = false;
    bool focused_ = true;
    bool focusLostThisFrame_ = false;
    Device lastDevice_ = Device::keyboard;
};

}  // namespace sb
