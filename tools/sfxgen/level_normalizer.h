#pragma once

#include <vector>

#include "signal.h"

namespace sfxgen {

// Sets the levels of finished sounds.
class LevelNormalizer {
public:
    // No sound may peak above this, so that the resampling and mixing of the game do not clip.
    static constexpr double kPeakCeilingDb = -1.0;
    // The rule the set keeps: no sound's RMS more than this far from its group's median.
    static constexpr double kGroupToleranceDb = 6.0;

    // Linear gains that bring every sound of one group to `targetRmsDb`. A sound whose peaks
    // would pass the ceiling gets as close as the ceiling lets it, and the whole group is
    // lowered as far as needed to keep every sound at least a decibel inside the tolerance.
    static std::vector<float> groupGains(const std::vector<const Signal*>& group,
                                         double targetRmsDb);

    // Lossy encoding overshoots the peaks it was given by a decibel or two; music keeps this
    // much headroom so that the decoded loop does not clip.
    static constexpr double kMusicCeilingDb = -4.0;

    // Brings a music loop to `targetRmsDb` and rounds its peaks off softly below the music
    // ceiling. The rounding looks at one sample at a time, so the loop stays seamless.
    static void masterLoop(StereoSignal& loop, double targetRmsDb);
};

}  // namespace sfxgen
