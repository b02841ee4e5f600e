/*
 * Steps a note's envelope one sample per call: next() follows attack and decay while the index is
 * below the gate, then fades from the level held there over the release samples.
 */
#include "adsr.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {
namespace {

// The factors multiply to 0.001, which is -60 dB, over the whole time: for 1000 samples each is
// about 0.9931.
double fallPerSample(double t60Seconds, int sampleRate) {
    return std::exp(std::log(0.001) / std::max(1.0, t60Seconds * sampleRate));
}

}  // namespace

Adsr::Adsr(int sampleRate, double attack, double decay, double sustain, double gateSeconds,
           double release)
    : attack_(static_cast<std::size_t>(std::max(1.0, attack * sampleRate))),
      gate_(static_cast<std::size_t>(std::max(1.0, gateSeconds * sampleRate))),
      releaseSamples_(static_cast<std::size_t>(std::max(1.0, release * sampleRate))),
      sustain_(sustain),
      decayMul_(fallPerSample(decay, sampleRate)),
      releaseMul_(fallPerSample(release, sampleRate)) {}

float Adsr::next() {
    if (index_ < gate_) {
        if (index_ < attack_) {
            level_ = static_cast<double>(index_) / static_cast<double>(attack_);
        } else {
            decayPart_ *= decayMul_;
            level_ = sustain_ + (1.0 - sustain_) * decayPart_;
        }
        // Updated during the attack too, so a gate shorter than the attack releases from the level
        // reached.
        levelAtGate_ = level_;
    } else {
        releasePart_ *= releaseMul_;
        // The last 0.1% is faded to zero so the note's end is silent, not a step.
        level_ = levelAtGate_ * std::max(0.0, releasePart_ - 0.001) / 0.999;
    }
    ++index_;
    return static_cast<float>(level_);
}

}  // namespace sfxgen
