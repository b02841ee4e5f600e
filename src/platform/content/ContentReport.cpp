/*
 * Turns faults and warnings into single text lines, counts the two kinds apart and keeps the lines
 * in order of arrival. Error and Warning both end in Add, which also logs the line when echoToLog
 * is on.
 */
#include "platform/content/ContentReport.h"

#include "platform/services/Log.h"

namespace sb {

static std::string Where(const std::string& file, const std::string& place) {
    // An empty place means the whole file, so no stray colon is added.
    return place.empty() ? file : file + ": " + place;
}

void ContentReport::Error(const std::string& file, const std::string& place,
                          const std::string& message) {
    ++errors_;
    Add("error: " + Where(file, place) + ": " + message);
}

void ContentReport::Warning(const std::string& file, const std::string& place,
                            const std::string& message) {
    ++warnings_;
    Add("warning: " + Where(file, place) + ": " + message);
}

void ContentReport::Add(const std::string& line) {
    lines_.push_back(line);
    if (echoToLog) {
        Log::Write(line);
    }
}

}  // namespace sb
