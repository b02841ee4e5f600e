#pragma once

#include <string_view>

// The hero's controls as the player meets them: the touch button's picture, the keyboard key
// and the controller button that drive each one. The HUD reads the keys from here and the
// tutorial signs show whichever the player is using.
struct ControlBinding {
    std::string_view name;         // as a sign names it
    std::string_view touchSprite;  // the HUD button's picture
    std::string_view key;          // keyboard key (KeyNames.h)
    std::string_view pad;          // controller control (KeyNames.h)
    std::string_view padLabel;     // what the controller button shows
};

namespace Controls {
inline constexpr ControlBinding kRunLeft{"runLeft", "ui/button_left", "A", "PadLeft", "◀"};
inline constexpr ControlBinding kRunRight{"runRight", "ui/button_right", "D", "PadRight", "▶"};
inline constexpr ControlBinding kJump{"jump", "ui/button_jump", "W", "PadA", "A"};
inline constexpr ControlBinding kAttack{"attack", "ui/button_attack", "Space", "PadX", "X"};
inline constexpr ControlBinding kBlink{"blink", "ui/button_blink", "E", "PadB", "B"};
inline constexpr ControlBinding kSuper{"super", "ui/button_super", "Q", "PadY", "Y"};
inline constexpr ControlBinding kPause{"pause", "ui/button_pause", "Escape", "PadStart", "≡"};

inline constexpr const ControlBinding* kAll[] = {&kRunLeft, &kRunRight, &kJump, &kAttack,
                                                 &kBlink,   &kSuper,    &kPause};
}  // namespace Controls
