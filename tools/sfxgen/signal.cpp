/*
 * Works on whole float buffers: mixing, scaling, measuring and fading them, with times in seconds
 * turned into sample counts by one rounding rule. One mixer grows its destination to fit the
 * source, while the other keeps the length fixed and wraps.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

void mixInto(Signal& dst, const Signal& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) {
        dst.resize(offset + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[offset + i] += src[i] * gain;
    }
}

void mixWrapped(Signal& dst, const Signal& src, std::size_t offset, float gain) {
    const std::size_t n = dst.size();
    if (n == 0) {
        return;
    }
    // Stepping from here handles a source longer than the loop: with n = 4 and offset 6 it starts
    // at 2 and goes round as often as needed.
    std::size_t pos = offset % n;
    for (float v : src) {
        dst[pos] += v * gain;
        if (++pos == n) {
            pos = 0;
        }
    }
}

void scale(Signal& s, float gain) {
    for (float& v : s) {
        v *= gain;
    }
}

float peakOf(const Signal& s) {
    float peak = 0.0f;
    for (float v : s) {
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

double rmsOf(const Signal& s) {
    if (s.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float v : s) {
        sum += static_cast<double>(v) * v;
    }
    return std::sqrt(sum / static_cast<double>(s.size()));
}

void fadeEdges(Signal& s, int sampleRate, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = s.size();
    const std::size_t in = std::min(n, samplesFor(fadeInSeconds, sampleRate));
    const std::size_t out = std::min(n, samplesFor(fadeOutSeconds, sampleRate));
    for (std::size_t i = 0; i < in; ++i) {
        // With in = 4 the gains are 0, 0.25, 0.5 and 0.75; a zero-length fade skips the loop and
        // its division.
        s[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

std::size_t samplesFor(double seconds, int sampleRate) {
    // Negative times become 0 before the unsigned cast.
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * sampleRate)));
}

}  // namespace sfxgen
