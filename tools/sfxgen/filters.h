#pragma once

namespace sfxgen {

// State-variable filter in the trapezoidal (topology-preserving) form: stays stable while its
// cutoff sweeps at audio rate, which every whoosh and wah here relies on.
class SvFilter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    explicit SvFilter(int sampleRate) : sampleRate_(sampleRate) {}

    // q: 0.5 is broad, 10 and above rings.
    void set(double cutoffHz, double q);
    Outputs process(float x);

    float lowpass(float x) { return process(x).low; }
    float bandpass(float x) { return process(x).band; }
    float highpass(float x) { return process(x).high; }

private:
    int sampleRate_;
    float g_ = 0.0f;
    float k_ = 2.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

// One-pole smoothing filter: tone darkening and DC blocking.
class OnePole {
public:
    OnePole(int sampleRate, double cutoffHz);
    void set(double cutoffHz);
    float lowpass(float x) {
        state_ += coeff_ * (x - state_);
        return state_;
    }
    float highpass(float x) { return x - lowpass(x); }

private:
    int sampleRate_;
    float coeff_ = 0.0f;
    float state_ = 0.0f;
};

// Saturation: `amount` above 1 pushes into the curve, which adds the harmonics that make
// low sounds heavy; the output stays within -1..1.
float drive(float x, float amount);

}  // namespace sfxgen
