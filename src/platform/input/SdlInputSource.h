#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"

namespace sb {

// Turns SDL's keyboard, mouse, touch and game controller events into input edges.
// Touches get small pointer ids of their own (the lowest free one from 0) whatever device
// they come from; the mouse is pointer -1, and mouse events SDL makes up from touches are
// dropped so a finger never counts twice. The d-pad and the left stick of every controller
// feed the same pad controls; a control is down while any of them holds it.
class SdlInputSource {
public:
    using ToLogical = std::function<Vec2(Vec2)>;

    SdlInputSource() = default;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;
    ~SdlInputSource();

    // Opens the game controller subsystem (SDL then reports the controllers already there).
    void Start();
    void Stop();

    // Appends the edges the event makes; window-pixel and normalized (0..1) positions are
    // turned into logical pixels by the two functions.
    void Translate(const SDL_Event& event, const ToLogical& windowToLogical,
                   const ToLogical& normalizedToLogical, std::vector<InputEvent>& out);

private:
    struct PadSource {
        bool on = false;
        std::string control;
    };

    int TakePointer(SDL_TouchID touch, SDL_FingerID finger);
    int DropPointer(SDL_TouchID touch, SDL_FingerID finger);
    void SetPad(SDL_JoystickID pad, int source, const std::string& control, bool on,
                std::vector<InputEvent>& out);
    void Stick(SDL_JoystickID pad, int axis, int value, std::vector<InputEvent>& out);
    void ControllerAdded(int deviceIndex);
    void ControllerRemoved(SDL_JoystickID pad, std::vector<InputEvent>& out);

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<std::pair<SDL_JoystickID, int>, PadSource> padSources_;
    std::map<std::string, int> padHolds_;
    bool ownsSubsystem_ = false;
};

}  // namespace sb
