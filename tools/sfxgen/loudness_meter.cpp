/*
 * Converts between linear amplitude and decibels, and measures the peak, RMS and edge levels of
 * decoded audio on that scale.
 */
#include "sfxgen/loudness_meter.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

double LoudnessMeter::toDb(double amplitude) {
    if (amplitude <= 0.0) {
        return kSilenceDb;
    }
    // The floor also catches tiny non-zero values: an amplitude of 1e-7 would be -140 dB and reads
    // as -120.
    return std::max(kSilenceDb, 20.0 * std::log10(amplitude));
}

double LoudnessMeter::fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

Loudness LoudnessMeter::measure(const PcmAudio& audio) {
    double peak = 0.0;
    double sumSquares = 0.0;
    for (float s : audio.samples) {
        const double v = s;
        peak = std::max(peak, std::abs(v));
        sumSquares += v * v;
    }
    Loudness result;
    result.peakDb = toDb(peak);
    // With no samples the mean would be 0 / 0, which is NaN.
    result.rmsDb = audio.samples.empty()
                       ? kSilenceDb
                       : toDb(std::sqrt(sumSquares / static_cast<double>(audio.samples.size())));
    return result;
}

double LoudnessMeter::edgeDb(const PcmAudio& audio) {
    const std::size_t frames = audio.frames();
    if (frames == 0) {
        return kSilenceDb;
    }
    double edge = 0.0;
    // Channels are interleaved, so this is an index into samples: 100 stereo frames put the last
    // one at 198.
    const std::size_t lastFrame = (frames - 1) * static_cast<std::size_t>(audio.channels);
    for (int c = 0; c < audio.channels; ++c) {
        edge = std::max(edge, static_cast<double>(std::abs(audio.samples[c])));
        edge = std::max(edge, static_cast<double>(std::abs(audio.samples[lastFrame + c])));
    }
    return toDb(edge);
}

}  // namespace sfxgen
