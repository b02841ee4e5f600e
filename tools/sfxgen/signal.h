#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

// A mono run of float samples at the sample rate of whatever made it.
using Signal = std::vector<float>;

// Two channels of equal length.
struct StereoSignal {
    Signal left;
    Signal right;
};

// Adds `src` scaled by `gain` into `dst` from `offset` on, growing `dst` when needed.
void mixInto(Signal& dst, const Signal& src, std::size_t offset = 0, float gain = 1.0f);

// Like mixInto, but positions past the end of `dst` wrap around to its start, so a note that
// rings over the end of a loop is heard again at its beginning.
void mixWrapped(Signal& dst, const Signal& src, std::size_t offset, float gain = 1.0f);

void scale(Signal& s, float gain);
float peakOf(const Signal& s);
double rmsOf(const Signal& s);

// Short linear ramps at both ends so that a sound starts and stops at zero.
void fadeEdges(Signal& s, int sampleRate, double fadeInSeconds, double fadeOutSeconds);

std::size_t samplesFor(double seconds, int sampleRate);

}  // namespace sfxgen
