#pragma once

#include "sfxgen/pcm_audio.h"

namespace sfxgen {

// How a looping sound crosses from its last frame back to its first. A loop is seamless when
// that jump is no bigger than the steps the waveform takes on either side of the seam; a
// larger jump is heard as a click at every repeat.
struct LoopSeam {
    static constexpr int kWindowFrames = 64;
    // Jumps below this never count as a click, whatever the neighbourhood (about -48 dBFS).
    static constexpr double kInaudibleJump = 0.004;
    // How many typical steps the seam may take at once. Set well clear of the chance that an
    // ordinary step of a noisy waveform reaches it.
    static constexpr double kMaxStepsAtOnce = 3.0;

    double jump = 0.0;         // largest |last - first| over the channels
    double typicalStep = 0.0;  // 90th percentile of the frame-to-frame steps next to the seam
    bool clicks = false;

    static LoopSeam measure(const PcmAudio& audio);
};

}  // namespace sfxgen
