#pragma once

#include "sfxgen/pcm_audio.h"

namespace sfxgen {

// Levels in dBFS, where 0 dB is a full-scale sample. Silence reads as kSilenceDb rather than
// minus infinity so that levels can be compared and printed.
struct Loudness {
    double peakDb = 0.0;
    double rmsDb = 0.0;
};

class LoudnessMeter {
public:
    static constexpr double kSilenceDb = -120.0;

    static double toDb(double amplitude);
    static double fromDb(double db);

    // Peak and RMS over every sample of every channel, the same figures `sox -n stat` reports.
    static Loudness measure(const PcmAudio& audio);

    // The larger of the first and the last sample's magnitude: a sound that starts or stops
    // away from zero clicks when it is played.
    static double edgeDb(const PcmAudio& audio);
};

}  // namespace sfxgen
