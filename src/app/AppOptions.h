#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sb {

// Everything the command line can set; see README.md for the flags.
struct AppOptions {
    std::string scene;  // name or build index; empty: "Menu"
    bool headless = false;
    long frames = -1;  // -1: until the game quits
    float dt = 1.0f / 60.0f;
    std::string inputFile;
    bool bot = false;
    std::string dataDir;
    std::string lang;  // "ru" or "en"; empty: the system's
    uint64_t seed = 1;
    bool seedGiven = false;
    bool adsFill = true;
    std::string recordFile;
    std::string logFile;
    bool trace = false;
    std::string screenshot;
    bool validate = false;
    bool levelReport = false;
    std::string campaignSaves;  // with levelReport: keep the save after each world here
    int width = 1280;           // window (or offscreen picture) size in pixels
    int height = 720;
    std::string contentDir;
};

// Parses the command line. On a bad argument it prints a usage message to standard error and
// returns the exit status (2); after --help it returns 0; otherwise nullopt and fills `out`.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out);

}  // namespace sb
