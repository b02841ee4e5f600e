#pragma once

#include <optional>

#include "app/bot/BotTactic.h"

namespace sb {

// Reading the enemy shots that come at the hero, and getting out of their way: a level shot
// from ahead is blinked through when the blink is ready (a blinking hero takes no damage, the
// shot is spent on it, and the hero comes out nearer the shooter), else jumped (it passes under
// the hero's feet); a homing shot follows a jump, so it is blinked through or away from.
class ShotDodge {
public:
    // The hero's hurt box around its feet, as the shots see it.
    static constexpr float kHalfWidth = 0.42f;
    static constexpr float kBottom = 0.2f;
    static constexpr float kTop = 1.5f;

    struct Incoming {
        const BotShot* shot = nullptr;
        float seconds = 0.0f;  // until it touches the hero if nothing changes
    };

    // The shot that reaches the hero soonest within `horizon` seconds, if any.
    static std::optional<Incoming> Next(const BotView& view, float horizon);
    // Jumps or blinks when a shot is about to arrive; true when it pressed something.
    static bool Dodge(const BotView& view, BotIntent& out);
};

}  // namespace sb
