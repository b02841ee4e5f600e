/*
 * Works out the gains that level a group of sounds and applies gain and peak rounding to a stereo
 * music loop in place.
 */
#include "level_normalizer.h"

#include <algorithm>
#include <cmath>

#include "sfxgen/loudness_meter.h"

namespace sfxgen {
namespace {

using sfxgen::LoudnessMeter;

// Peaks are rounded off from here up to the ceiling.
constexpr double kKneeDb = -8.0;

float softLimit(float x, float knee, float ceiling) {
    const float magnitude = std::abs(x);
    if (magnitude <= knee) {
        return x;
    }
    const float room = ceiling - knee;
    const float limited = knee + room * std::tanh((magnitude - knee) / room);
    return x < 0.0f ? -limited : limited;
}

}  // namespace

std::vector<float> LevelNormalizer::groupGains(const std::vector<const Signal*>& group,
                                               double targetRmsDb) {
    std::vector<double> rmsDb;
    std::vector<double> peakDb;
    double level = targetRmsDb;
    for (const Signal* s : group) {
        rmsDb.push_back(LoudnessMeter::toDb(rmsOf(*s)));
        peakDb.push_back(LoudnessMeter::toDb(peakOf(*s)));
        // A sound at -20 dB RMS with a -3 dB peak can reach -18 dB, so it holds the group's level
        // to -13 dB at most.
        const double loudestPossible = rmsDb.back() + (kPeakCeilingDb - peakDb.back());
        level = std::min(level, loudestPossible + kGroupToleranceDb - 1.0);
    }
    std::vector<float> gains;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const double gainDb = std::min(level - rmsDb[i], kPeakCeilingDb - peakDb[i]);
        gains.push_back(static_cast<float>(LoudnessMeter::fromDb(gainDb)));
    }
    return gains;
}

void LevelNormalizer::masterLoop(StereoSignal& loop, double targetRmsDb) {
    const double rms = std::sqrt(
        0.5 * (rmsOf(loop.left) * rmsOf(loop.left) + rmsOf(loop.right) * rmsOf(loop.right)));
    // A silent loop would divide by zero below.
    if (rms <= 0.0) {
        return;
    }
    const auto gain = static_cast<float>(LoudnessMeter::fromDb(targetRmsDb) / rms);
    const auto knee = static_cast<float>(LoudnessMeter::fromDb(kKneeDb));
    const auto ceiling = static_cast<float>(LoudnessMeter::fromDb(kMusicCeilingDb));
    for (Signal* channel : {&loop.left, &loop.right}) {
        for (float& v : *channel) {
            v = softLimit(v * gain, knee, ceiling);
        }
    }
}

}  // namespace sfxgen
