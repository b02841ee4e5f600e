/*
 * Produces one sample per call from a running phase. Sine is read from an interpolated table; saw
 * and square start from the plain shape and have their jumps smoothed by polyBlep. The phase then
 * advances by the current frequency, so a change of pitch makes no jump in the wave.
 */
#include "oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sfxgen {
namespace {

constexpr int kTableSize = 4096;

// The extra last entry lets position 4095.5 interpolate between 4095 and 4096 without wrapping.
const std::array<float, kTableSize + 1>& sineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
        }
        return t;
    }();
    return table;
}

}  // namespace

float Oscillator::sineOfPhase(double phase) {
    const auto& table = sineTable();
    const double wrapped = phase - std::floor(phase);
    const double pos = wrapped * kTableSize;
    const int index = static_cast<int>(pos);
    const auto frac = static_cast<float>(pos - index);
    return table[index] + (table[index + 1] - table[index]) * frac;
}

// Correction for a jump at phase 0, zero beyond dt on either side. It is -1 just after the jump,
// so a saw at t = 0 gives -1 - (-1) = 0.
float Oscillator::polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

float Oscillator::next(double frequencyHz) {
    // The cap at 0.5 keeps the two polyBlep windows from overlapping.
    const double dt = std::min(0.5, std::abs(frequencyHz) * invRate_);
    const double t = phase_;
    float out = 0.0f;
    switch (wave_) {
        case Wave::sine:
            out = sineOfPhase(t);
            break;
        case Wave::saw:
            out = static_cast<float>(2.0 * t - 1.0) - polyBlep(t, dt);
            break;
        case Wave::square: {
            out = t < 0.5 ? 1.0f : -1.0f;
            out += polyBlep(t, dt);
            // The falling edge sits at 0.5; half a cycle's shift moves it to 0, where polyBlep
            // expects it.
            double shifted = t + 0.5;
            if (shifted >= 1.0) {
                shifted -= 1.0;
            }
            out -= polyBlep(shifted, dt);
            break;
        }
    }
    phase_ += frequencyHz * invRate_;
    phase_ -= std::floor(phase_);
    return out;
}

}  // namespace sfxgen
