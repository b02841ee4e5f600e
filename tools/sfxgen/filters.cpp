/*
 * Implements the filters and the saturation curve; SvFilter needs set() before process(), since
 * its initial coefficients leave low and band silent.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

void SvFilter::set(double cutoffHz, double q) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it.
    const double nyquistSafe = std::clamp(cutoffHz, 10.0, sampleRate_ * 0.49);
    g_ = static_cast<float>(std::tan(std::numbers::pi * nyquistSafe / sampleRate_));
    k_ = static_cast<float>(1.0 / std::max(0.05, q));
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

SvFilter::Outputs SvFilter::process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

OnePole::OnePole(int sampleRate, double cutoffHz) : sampleRate_(sampleRate) {
    set(cutoffHz);
}

void OnePole::set(double cutoffHz) {
    coeff_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate_));
}

float drive(float x, float amount) {
    // Dividing by tanh(amount) maps an input of 1 to exactly 1; amount must not be zero.
    return std::tanh(x * amount) / std::tanh(amount);
}

}  // namespace sfxgen
