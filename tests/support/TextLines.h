#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentReport.h"

// Whether any line (of a report, the log, a tool's output) contains `text`.
inline bool AnyLineHas(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

inline bool AnyLineHas(const sb::ContentReport& report, std::string_view text) {
    return AnyLineHas(report.Lines(), text);
}

// The lines one under the other, for a failure message.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}
