#pragma once

namespace sfxgen {

enum class Wave { sine, saw, square };

// Phase-accumulating oscillator; the frequency may change at every sample (sweeps, vibrato).
// Saw and square are band-limited with polyBLEP corrections so high notes do not alias.
class Oscillator {
public:
    Oscillator(int sampleRate, Wave wave, double startPhase = 0.0)
        : invRate_(1.0 / sampleRate), wave_(wave), phase_(startPhase) {}

    float next(double frequencyHz);

    // sin(2*pi*phase) from a table: the hot path of every partial and FM operator.
    static float sineOfPhase(double phase);

private:
    static float polyBlep(double t, double dt);

    double invRate_;
    Wave wave_;
    double phase_;
};

}  // namespace sfxgen
