/*
 * Writes plain text lines to standard error or a chosen file and, while capture is on, also keeps
 * them in memory to be searched. The static methods share one LogState, built on first use. Trace
 * and Once are filters in front of Write, which does all the output.
 */
#include "platform/services/Log.h"

#include <cstdio>
#include <unordered_set>

namespace sb {
namespace {

struct LogState {
    FILE* file = nullptr;
    bool trace = false;
    bool quiet = false;
    bool capture = false;
    std::vector<std::string> lines;
    std::unordered_set<std::string> onceKeys;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(std::string_view line) {
    LogState& s = State();
    // Capture comes before the quiet check, so a quiet run still records lines for Contains and
    // Count.
    if (s.capture) {
        s.lines.emplace_back(line);
    }
    if (s.quiet) {
        return;
    }
    FILE* out = s.file ? s.file : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    if (s.file) {
        std::fflush(s.file);
    }
}

void Log::Trace(std::string_view line) {
    if (State().trace) {
        Write(line);
    }
}

void Log::Once(const std::string& key, std::string_view line) {
    // The key is remembered even if quiet swallows the line, so it stays spent until ResetOnce.
    if (State().onceKeys.insert(key).second) {
        Write(line);
    }
}

void Log::SetTrace(bool on) {
    State().trace = on;
}
bool Log::TraceOn() {
    return State().trace;
}

bool Log::SetFile(const std::string& path) {
    // Opened before the old file is closed, so a failed open leaves the current output working.
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        return false;
    }
    if (State().file) {
        std::fclose(State().file);
    }
    State().file = f;
    return true;
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

void Log::StartCapture() {
    State().capture = true;
    State().lines.clear();
}

void Log::StopCapture() {
    State().capture = false;
}

const std::vector<std::string>& Log::Captured() {
    return State().lines;
}

bool Log::Contains(std::string_view text) {
    for (const std::string& l : State().lines) {
        if (l.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Counts whole-line matches, while Contains accepts a part of a line.
int Log::Count(std::string_view line) {
    int n = 0;
    for (const std::string& l : State().lines) {
        n += l == line ? 1 : 0;
    }
    return n;
}

void Log::ResetOnce() {
    State().onceKeys.clear();
}

}  // namespace sb
