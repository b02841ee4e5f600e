/*
 * Translates one SDL event at a time into zero or more input edges, appended to the caller's list.
 * Keys and the mouse map directly, fingers go through a table that holds a small id for each until
 * it lifts, and pad buttons and the left stick both end in SetPad. SetPad remembers which sources
 * are on and how many hold each control, and from that decides when an edge is due. Start brings
 * up the controller subsystem if needed; Stop closes the controllers and forgets the pad state.
 */
#include "platform/input/SdlInputSource.h"

#include "platform/services/Log.h"

namespace sb {
namespace {

// Stick directions are pad sources after the buttons.
constexpr int kStickLeft = SDL_CONTROLLER_BUTTON_MAX;
// Numbers from SDL_CONTROLLER_BUTTON_MAX up cannot clash with a button, so sticks and buttons can
// share the padSources_ map.
constexpr int kStickRight = SDL_CONTROLLER_BUTTON_MAX + 1;
constexpr int kStickUp = SDL_CONTROLLER_BUTTON_MAX + 2;
constexpr int kStickDown = SDL_CONTROLLER_BUTTON_MAX + 3;

// The stick must go past half way to press and come back under a third to let go, so a
// resting thumb does not chatter.
constexpr int kStickPress = 16384;
// Between the two limits the state stays as it is: at 12000 a direction already held stays held,
// but one that is not held does not press.
constexpr int kStickRelease = 10923;

// The names are the pad spellings of CanonicalKeyName. A button without a name here gives nullptr,
// and Translate then drops its event.
const char* PadButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "PadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "PadRight";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "PadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "PadDown";
        case SDL_CONTROLLER_BUTTON_A:
            return "PadA";
        case SDL_CONTROLLER_BUTTON_B:
            return "PadB";
        case SDL_CONTROLLER_BUTTON_X:
            return "PadX";
        case SDL_CONTROLLER_BUTTON_Y:
            return "PadY";
        case SDL_CONTROLLER_BUTTON_START:
            return "PadStart";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "PadBack";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "PadLeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "PadRightShoulder";
        default:
            return nullptr;
    }
}

InputEvent Pointer(InputEvent::Kind kind, int pointer, Vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.pointer = pointer;
    e.position = position;
    return e;
}

InputEvent KeyEdge(InputEvent::Kind kind, std::string name) {
    InputEvent e;
    e.kind = kind;
    e.name = std::move(name);
    return e;
}

}  // namespace

SdlInputSource::~SdlInputSource() {
    Stop();
}

void SdlInputSource::Start() {
    // When the subsystem is already up, ownsSubsystem_ stays as it was, so Stop shuts down only
    // what this object started.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        // A failure is only logged; keyboard, mouse and touch events do not depend on this
        // subsystem.
        Log::Write(std::string("game controllers unavailable: ") + SDL_GetError());
        return;
    }
    ownsSubsystem_ = true;
}

// Controllers are closed before the subsystem that serves them quits. No Release edges are made
// here, so whoever took the presses must let go of those controls. A second call finds nothing
// left to do.
void SdlInputSource::Stop() {
    for (auto& [id, controller] : controllers_) {
        SDL_GameControllerClose(controller);
    }
    controllers_.clear();
    padSources_.clear();
    padHolds_.clear();
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        ownsSubsystem_ = false;
    }
}

// A finger that is already known keeps its id. A new one gets the lowest id not in use: with 0 and
// 2 taken it becomes 1. The entry lasts until DropPointer removes it.
int SdlInputSource::TakePointer(SDL_TouchID touch, SDL_FingerID finger) {
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) {
        return it->second;
    }
    auto taken = [this](int id) {
        for (const auto& [k, used] : fingers_) {
            if (used == id) {
                return true;
            }
        }
        return false;
    };
    int id = 0;
    while (taken(id)) {
        ++id;
    }
    fingers_[key] = id;
    return id;
}

int SdlInputSource::DropPointer(SDL_TouchID touch, SDL_FingerID finger) {
    auto it = fingers_.find(std::make_pair(touch, finger));
    if (it == fingers_.end()) {
        // -1 already means the mouse, so an unknown finger gets -2; the caller acts only on ids
        // from 0.
        return -2;
    }
    int id = it->second;
    fingers_.erase(it);
    return id;
}

void SdlInputSource::SetPad(SDL_JoystickID pad, int source, const std::string& control, bool on,
                            std::vector<InputEvent>& out) {
    // A source seen for the first time is created as off, so a release without a press ends at the
    // check below. That check also keeps repeated reports from upsetting the hold count.
    PadSource& s = padSources_[std::make_pair(pad, source)];
    if (s.on == on) {
        return;
    }
    s.on = on;
    s.control = control;
    // Counts the sources, over all controllers, that hold this control. D-pad left makes it 1 and
    // sends Press; stick left makes it 2 and sends nothing. Letting go of the d-pad leaves 1,
    // still silent, and only the stick's return to 0 sends Release.
    int& holds = padHolds_[control];
    holds += on ? 1 : -1;
    if (on && holds == 1) {
        out.push_back(KeyEdge(InputEvent::Kind::Press, control));
    } else if (!on && holds == 0) {
        out.push_back(KeyEdge(InputEvent::Kind::Release, control));
    }
}

void SdlInputSource::Stick(SDL_JoystickID pad, int axis, int value, std::vector<InputEvent>& out) {
    auto held = [&](int source) {
        auto it = padSources_.find(std::make_pair(pad, source));
        return it != padSources_.end() && it->second.on;
    };
    auto update = [&](int source, const char* control, int amount) {
        // The limit depends on the present state: a held direction is measured against the lower
        // one, a free direction against the higher.
        bool on = held(source) ? amount > kStickRelease : amount > kStickPress;
        SetPad(pad, source, control, on, out);
    };
    // Both directions of an axis are updated on each event, so a stick thrown from one side to the
    // other lets go of the first even if no middle value was reported. SDL counts left and up as
    // negative, hence the changed sign. Other axes are ignored.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        update(kStickLeft, "PadLeft", -value);
        update(kStickRight, "PadRight", value);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        update(kStickUp, "PadUp", -value);
        update(kStickDown, "PadDown", value);
    }
}

void SdlInputSource::ControllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Write(std::string("cannot open game controller: ") + SDL_GetError());
        return;
    }
    // Later events name the controller by instance id, not by the device index it was added with,
    // so the map is keyed by the instance id.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(id) != 0) {
        SDL_GameControllerClose(controller);  // already open; SDL counts opens
        return;
    }
    controllers_[id] = controller;
}

void SdlInputSource::ControllerRemoved(SDL_JoystickID pad, std::vector<InputEvent>& out) {
    // A pulled controller lets go of what it held.
    std::vector<std::pair<int, std::string>> held;
    // The held sources are copied out first because SetPad writes to the map being walked. Going
    // through SetPad keeps the counts right: a control that another controller still holds stays
    // down.
    for (const auto& [key, source] : padSources_) {
        if (key.first == pad && source.on) {
            held.emplace_back(key.second, source.control);
        }
    }
    for (const auto& [source, control] : held) {
        SetPad(pad, source, control, false, out);
    }
    if (auto it = controllers_.find(pad); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
    }
}

void SdlInputSource::Translate(const SDL_Event& event, const ToLogical& windowToLogical,
                               const ToLogical& normalizedToLogical, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key makes one Press.
            if (event.key.repeat != 0) {
                return;
            }
            std::string name = SDL_GetKeyName(event.key.keysym.sym);
            // SDL gives an empty name to keys it has none for; without a name there is nothing to
            // report.
            if (!name.empty()) {
                out.push_back(KeyEdge(
                    event.type == SDL_KEYDOWN ? InputEvent::Kind::Press : InputEvent::Kind::Release,
                    std::move(name)));
            }
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return;
            }
            Vec2 window{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            out.push_back(Pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::TouchDown
                                                                    : InputEvent::Kind::TouchUp,
                                  -1, windowToLogical(window)));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return;  // a touch SDL made up from the mouse
            }
            Vec2 normalized{event.tfinger.x, event.tfinger.y};
            if (event.type == SDL_FINGERDOWN) {
                int id = TakePointer(event.tfinger.touchId, event.tfinger.fingerId);
                out.push_back(
                    Pointer(InputEvent::Kind::TouchDown, id, normalizedToLogical(normalized)));
            } else {
                // The id is freed as the finger lifts and may go to the next finger that comes
                // down. A lift with no known touch-down makes no edge.
                int id = DropPointer(event.tfinger.touchId, event.tfinger.fingerId);
                if (id >= 0) {
                    out.push_back(
                        Pointer(InputEvent::Kind::TouchUp, id, normalizedToLogical(normalized)));
                }
            }
            return;
        }
        // SDL puts a device index in `which` when a controller is added, but an instance id when
        // it is removed.
        case SDL_CONTROLLERDEVICEADDED:
            ControllerAdded(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            ControllerRemoved(event.cdevice.which, out);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* control = PadButtonName(event.cbutton.button)) {
                SetPad(event.cbutton.which, event.cbutton.button, control,
                       event.type == SDL_CONTROLLERBUTTONDOWN, out);
            }
            return;
        case SDL_CONTROLLERAXISMOTION:
            Stick(event.caxis.which, event.caxis.axis, event.caxis.value, out);
            return;
        default:
            return;
    }
}

}  // namespace sb
