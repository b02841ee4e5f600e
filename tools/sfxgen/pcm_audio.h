#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

// Decoded sound in memory: interleaved float samples in -1..1, one frame holds one sample per
// channel.
struct PcmAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
    }
};

}  // namespace sfxgen
