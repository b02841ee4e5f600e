#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace sb {

// One input edge as it reaches the game. The kinds are the verbs of the scripted-input format.
struct InputEvent {
    enum class Kind {
        Press,      // a key or pad control goes down (`name`)
        Release,    // ... and up
        Tap,        // press and release of the button whose object is named `name`
        TapText,    // press and release of the button showing the label `name`
        TouchDown,  // `pointer` goes down at `position` (logical pixels); -1 is the mouse
        TouchUp,
        ReleaseAll,  // lets go of everything held (focus lost); expands into the releases it makes
        FocusLost    // the app lost the focus or went to the background: lets go of everything
                     // held, as ReleaseAll, and a level pauses
    };

    Kind kind = Kind::Press;
    std::string name;
    int pointer = 0;
    Vec2 position;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace sb
