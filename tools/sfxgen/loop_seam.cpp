#include "sfxgen/loop_seam.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sfxgen {

LoopSeam LoopSeam::measure(const PcmAudio& audio) {
    LoopSeam seam;
    const std::size_t frames = audio.frames();
    const auto channels = static_cast<std::size_t>(audio.channels);
    if (frames < 2) {
        return seam;
    }
    const std::size_t window = std::min<std::size_t>(kWindowFrames, frames / 2);
    auto at = [&](std::size_t frame, std::size_t c) {
        return static_cast<double>(audio.samples[frame * channels + c]);
    };
    // A percentile rather than the largest step: one odd sample right at the seam (the very
    // click this looks for) must not count as the neighbourhood's normal.
    std::vector<double> steps;
    for (std::size_t c = 0; c < channels; ++c) {
        seam.jump = std::max(seam.jump, std::abs(at(frames - 1, c) - at(0, c)));
        for (std::size_t i = 0; i + 1 < window; ++i) {
            steps.push_back(std::abs(at(i + 1, c) - at(i, c)));
            const std::size_t tail = frames - window + i;
            steps.push_back(std::abs(at(tail + 1, c) - at(tail, c)));
        }
    }
    if (!steps.empty()) {
        const auto rank = static_cast<std::ptrdiff_t>(steps.size() * 9 / 10);
        std::nth_element(steps.begin(), steps.begin() + rank, steps.end());
        seam.typicalStep = steps[static_cast<std::size_t>(rank)];
    }
    seam.clicks = seam.jump > kInaudibleJump && seam.jump > kMaxStepsAtOnce * seam.typicalStep;
    return seam;
}

}  // namespace sfxgen
