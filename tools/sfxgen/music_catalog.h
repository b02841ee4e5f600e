#pragma once

#include <string>
#include <vector>

#include "song.h"

namespace sfxgen {

struct ThemeSpec {
    const char* name;  // file name without extension
    Song (*compose)();
    const char* mood;
};

class MusicCatalog {
public:
    static constexpr int kSampleRate = 32000;
    static constexpr int kChannels = 2;
    // Vorbis quality: moderate, to keep the downloads small.
    static constexpr float kQuality = 0.1f;
    static constexpr double kTargetRmsDb = -17.0;

    static const std::vector<ThemeSpec>& themes();
    static std::string fileName(const ThemeSpec& theme);
};

}  // namespace sfxgen
