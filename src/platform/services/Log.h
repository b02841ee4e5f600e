#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

// The debug log: plain text lines, no levels, no timestamps. Game lines are part of the
// behaviour (tests read them); engine lines are only written when tracing is on.
class Log {
public:
    static void Write(std::string_view line);
    static void Trace(std::string_view line);
    // Writes the line only the first time this key is seen in the run (unknown event names...).
    static void Once(const std::string& key, std::string_view line);

    static void SetTrace(bool on);
    static bool TraceOn();
    // Sends lines to a file instead of standard error; false when the file cannot be opened.
    static bool SetFile(const std::string& path);
    static void SetQuiet(bool quiet);

    // Every line written is also kept here while capture is on (tests and the bot read it).
    static void StartCapture();
    static void StopCapture();
    static const std::vector<std::string>& Captured();
    static bool Contains(std::string_view text);
    static int Count(std::string_view line);
    static void ResetOnce();
};

}  // namespace sb
