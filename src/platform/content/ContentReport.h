#pragma once

#include <string>
#include <vector>

namespace sb {

// Faults and warnings found while reading content, each naming the file and the place.
class ContentReport {
public:
    void Error(const std::string& file, const std::string& place, const std::string& message);
    void Warning(const std::string& file, const std::string& place, const std::string& message);

    int Errors() const { return errors_; }
    int Warnings() const { return warnings_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    // Also write each line to the debug log as it comes (the game does; --validate collects).
    bool echoToLog = true;

private:
    void Add(const std::string& line);
    std::vector<std::string> lines_;
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace sb
