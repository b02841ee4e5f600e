#pragma once

#include <cstddef>

namespace sfxgen {

// Per-sample note envelope for the music instruments, cheap enough for thousands of notes:
// a linear attack, then exponential decay to the sustain level while the key is held, then an
// exponential release. Decay and release times are the times to fall by 60 dB.
class Adsr {
public:
    Adsr(int sampleRate, double attack, double decay, double sustain, double gateSeconds,
         double release);

    float next();
    // Samples until the release has died away: the length a note needs to render.
    std::size_t lengthSamples() const { return gate_ + releaseSamples_; }

private:
    std::size_t index_ = 0;
    std::size_t attack_;
    std::size_t gate_;
    std::size_t releaseSamples_;
    double sustain_;
    double decayMul_;
    double releaseMul_;
    double decayPart_ = 1.0;
    double releasePart_ = 1.0;
    double level_ = 0.0;
    double levelAtGate_ = 0.0;
};

}  // namespace sfxgen
