/*
 * Turns scripted-input text into events and frame times sorted by frame, and turns single events
 * back into lines of that format. Parse walks the text line by line, peels words off a view with
 * NextWord, checks numbers with ParseNumber and collects into local lists that replace the members
 * only when the whole text is good. Load feeds it a file. The Format functions write the verbs
 * that Parse reads, so a verb changed on one side must change on the other.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>

#include "platform/input/KeyNames.h"
#include "platform/services/Files.h"

namespace sb {
namespace {

// A carriage return counts as space, so text with CRLF line ends parses alike. The result is a
// view into the argument, whose characters must outlive it.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) {
        return {};
    }
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first space-separated word.
std::string_view NextWord(std::string_view& rest) {
    // Trimming here and after the cut keeps `rest` free of outer spaces, so callers can test
    // rest.empty() to learn whether anything is left. Inner spaces stay: after "press Left Shift"
    // gives up its verb, `rest` is "Left Shift".
    rest = Trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

// Takes the whole text or nothing. from_chars stops at the first character it cannot use, so "12x"
// leaves ptr short of end and fails, as do a leading plus sign and a number too big for T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "# seed 42" (any spacing) gives 42.
std::optional<uint64_t> SeedComment(std::string_view line) {
    // The caller passes a line that starts with '#', so dropping one character is in range. Extra
    // words or a bad number after "seed" give nullopt, and the line is then an ordinary comment.
    std::string_view rest = line.substr(1);
    if (NextWord(rest) != "seed") {
        return std::nullopt;
    }
    uint64_t seed = 0;
    std::string_view number = NextWord(rest);
    if (!rest.empty() || !ParseNumber(number, seed)) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace

bool InputScript::Parse(std::string_view text, const std::string& fileName, std::string* error) {
    std::vector<ScriptedInput> events;
    std::vector<std::pair<long, float>> frameTimes;
    std::optional<uint64_t> seed;
    int lineNumber = 0;
    // Returns false so that a faulty line can end Parse in one statement. lineNumber is captured
    // by reference and so names the line being read.
    auto fail = [&](const std::string& fault) {
        if (error) {
            *error = fileName + ":" + std::to_string(lineNumber) + ": " + fault;
        }
        return false;
    };

    while (!text.empty()) {
        size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        std::string_view line = Trim(raw);
        if (line.empty()) {
            continue;
        }
        if (line[0] == '#') {
            if (auto value = SeedComment(line)) {
                // A later seed line replaces an earlier one.
                seed = value;
            }
            continue;
        }
        std::string quoted(1, '\'');
        quoted.append(line).push_back('\'');

        std::string_view rest = line;
        long frame = 0;
        if (!ParseNumber(NextWord(rest), frame) || frame < 1) {
            return fail("expected a frame number from 1 at the start of " + quoted);
        }
        std::string_view verb = NextWord(rest);
        ScriptedInput in;
        in.frame = frame;
        if (verb == "press" || verb == "release") {
            if (rest.empty()) {
                return fail(std::string(verb) + " needs a key name in " + quoted);
            }
            in.event.kind = verb == "press" ? InputEvent::Kind::Press : InputEvent::Kind::Release;
            // The name is stored in its canonical spelling, so "press space" yields "Space"; an
            // empty result means no key is called that.
            in.event.name = CanonicalKeyName(rest);
            if (in.event.name.empty()) {
                return fail("unknown key '" + std::string(rest) + "' in " + quoted);
            }
        } else if (verb == "tap" || verb == "tap-text") {
            if (rest.empty()) {
                return fail(std::string(verb) + " needs a button " +
                            (verb == "tap" ? "name" : "label") + " in " + quoted);
            }
            in.event.kind = verb == "tap" ? InputEvent::Kind::Tap : InputEvent::Kind::TapText;
            in.event.name = std::string(rest);
        } else if (verb == "touch-down" || verb == "touch-up") {
            in.event.kind =
                verb == "touch-down" ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
            std::string_view id = NextWord(rest);
            std::string_view x = NextWord(rest);
            std::string_view y = NextWord(rest);
            if (!ParseNumber(id, in.event.pointer) || !ParseNumber(x, in.event.position.x) ||
                !ParseNumber(y, in.event.position.y) || !rest.empty()) {
                return fail(std::string(verb) + " needs ID X Y (whole number, two numbers) in " +
                            quoted);
            }
        } else if (verb == "focus-lost") {
            if (!rest.empty()) {
                return fail("focus-lost takes nothing after it in " + quoted);
            }
            in.event.kind = InputEvent::Kind::FocusLost;
        } else if (verb == "dt") {
            float seconds = 0.0f;
            std::string_view number = NextWord(rest);
            // Written as a negated comparison so that NaN, which from_chars accepts, is refused
            // along with zero and negative numbers.
            if (!ParseNumber(number, seconds) || !(seconds > 0.0f) || !rest.empty()) {
                return fail("dt needs a positive number of seconds in " + quoted);
            }
            frameTimes.emplace_back(frame, seconds);
            // A frame time has its own list and makes no event, so it must not reach the push_back
            // below.
            continue;
        } else {
            return fail(
                "unknown event '" + std::string(verb) +
                "' (press, release, tap, tap-text, touch-down, touch-up, focus-lost, dt) in " +
                quoted);
        }
        events.push_back(std::move(in));
    }

    auto byFrame = [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; };
    // Lines may come in any frame order. The sort has to be stable, or a press and a release of
    // one key in the same frame could swap and leave the key down.
    std::stable_sort(events.begin(), events.end(), byFrame);
    std::stable_sort(frameTimes.begin(), frameTimes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A failed Parse never gets here, so it leaves the earlier contents as they were. The seed is
    // replaced even when the new text names none.
    events_ = std::move(events);
    frameTimes_ = std::move(frameTimes);
    seed_ = seed;
    return true;
}

bool InputScript::Load(const std::string& path, std::string* error) {
    std::optional<std::string> text = Files::ReadAll(path, error);
    if (!text) {
        return false;
    }
    return Parse(*text, path, error);
}

std::string InputScript::FormatNumber(float value) {
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // whatever the locale: 0.1f becomes "0.1".
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string InputScript::FormatEvent(long frame, const InputEvent& event) {
    std::string line = std::to_string(frame) + " ";
    switch (event.kind) {
        case InputEvent::Kind::Press:
            return line + "press " + event.name;
        case InputEvent::Kind::Release:
            return line + "release " + event.name;
        case InputEvent::Kind::Tap:
            return line + "tap " + event.name;
        case InputEvent::Kind::TapText:
            return line + "tap-text " + event.name;
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchUp:
            return line +
                   (event.kind == InputEvent::Kind::TouchDown ? "touch-down " : "touch-up ") +
                   std::to_string(event.pointer) + " " + FormatNumber(event.position.x) + " " +
                   FormatNumber(event.position.y);
        case InputEvent::Kind::FocusLost:
            return line + "focus-lost";
        // The format has no verb for this kind, so the result is an empty string, which callers
        // must not take for a line.
        case InputEvent::Kind::ReleaseAll:
            break;
    }
    return "";
}

std::string InputScript::FormatFrameTime(long frame, float seconds) {
    return std::to_string(frame) + " dt " + FormatNumber(seconds);
}

}  // namespace sb
