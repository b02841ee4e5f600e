#pragma once

#include <cstdint>

#include "signal.h"
#include "song.h"

namespace sfxgen {

// Plays a Song into a stereo loop. Everything that rings on past the loop's end — note
// releases, the reverb and echo tails — is folded back onto its start, so the loop repeats
// without a seam: its last sample leads into its first as any two neighbours do. The loop
// starts at a quiet point, so its first sample is near zero too.
class Sequencer {
public:
    static StereoSignal render(const Song& song, int sampleRate, std::uint32_t seed);
};

}  // namespace sfxgen
