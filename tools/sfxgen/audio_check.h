#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sfxgen/loudness_meter.h"

namespace sfxgen {

// Reads the committed sound set back and checks what the game relies on: every effect and
// loop present and readable in its format and length, effects that start and stop at silence,
// loudness within each group's rule, no two effects alike, and loops whose end meets their
// start.
class AudioCheck {
public:
    static constexpr double kMinEffectSeconds = 0.05;
    static constexpr double kMaxEffectSeconds = 1.5;
    static constexpr double kMinLoopSeconds = 30.0;
    static constexpr double kMaxLoopSeconds = 60.0;
    // Peaks above this have been, or will be, clipped at full scale.
    static constexpr double kMaxPeakDb = -0.1;
    // A sound starting or ending above this level clicks.
    static constexpr double kMaxEdgeDb = -40.0;
    // Effects this alike (normalised correlation) are one sound under two names.
    static constexpr double kMaxLikeness = 0.98;

    struct Clip {
        std::string label;  // clip slot or music name
        std::string group;
        std::string file;  // relative to the audio folder
        double seconds = 0.0;
        sfxgen::Loudness level;
        double deviationDb = 0.0;  // RMS minus the group's median
        bool readable = false;
    };

    struct Result {
        std::vector<Clip> clips;
        std::vector<std::string> faults;
        bool ok() const { return faults.empty(); }
    };

    static Result run(const std::string& audioDir);
    static void printTable(const Result& result, std::ostream& out);
};

}  // namespace sfxgen
