#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"

namespace sb {

struct ScriptedInput {
    long frame = 0;  // 1 is the world's first frame
    InputEvent event;
};

// The scripted-input format, one event a line:
//   FRAME press|release KEY          FRAME tap NAME            FRAME tap-text TEXT
//   FRAME touch-down|touch-up ID X Y (logical pixels)          FRAME dt SECONDS
//   FRAME focus-lost                 (the app leaves the screen: a call, another window)
// `#` starts a comment line ("# seed N" names the seed the session ran with); blank lines
// are allowed. A `dt` line gives the frame time from that frame on, so a session recorded
// with a varying frame time replays exactly.
class InputScript {
public:
    // False on the first malformed line, with `error` = "FILE:LINE: fault".
    bool Parse(std::string_view text, const std::string& fileName, std::string* error);
    bool Load(const std::string& path, std::string* error);

    // Sorted by frame; events of one frame keep their order in the text.
    const std::vector<ScriptedInput>& Events() const { return events_; }
    const std::vector<std::pair<long, float>>& FrameTimes() const { return frameTimes_; }
    std::optional<uint64_t> Seed() const { return seed_; }

    static std::string FormatEvent(long frame, const InputEvent& event);
    static std::string FormatFrameTime(long frame, float seconds);
    static std::string FormatNumber(float value);

private:
    std::vector<ScriptedInput> events_;
    std::vector<std::pair<long, float>> frameTimes_;
    std::optional<uint64_t> seed_;
};

}  // namespace sb
