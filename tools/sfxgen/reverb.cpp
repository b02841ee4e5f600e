/*
 * Runs two feedback delay effects one sample at a time. The reverb feeds a scaled mono input to
 * parallel combs, sums them and smears the sum through allpasses in series, once per side; the
 * echo is a single delay line with a lowpass in its loop. Both keep their state between calls, so
 * samples must arrive in order.
 */
#include "reverb.h"

#include <cmath>
#include <numbers>

namespace sfxgen {
namespace {

// Mutually prime delay lengths at 44.1 kHz (the classic Freeverb tunings); scaled to the rate.
constexpr int kCombTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTunings[] = {556, 441, 341, 225};
// Extra delay for the right side, in samples at 44.1 kHz, which keeps the two sides from sounding
// identical.
constexpr int kStereoSpread = 23;
constexpr float kAllpassFeedback = 0.5f;
constexpr float kInputGain = 0.015f;

// Keeps delay times equal across rates: 1116 becomes 1215 at 48000 Hz. The minimum of 1 matters
// because the delay lines read a slot before checking the length.
std::size_t scaledLength(int tuning, int sampleRate) {
    return static_cast<std::size_t>(std::max(1L, std::lround(tuning * sampleRate / 44100.0)));
}

}  // namespace

Reverb::Reverb(int sampleRate, Settings settings) : settings_(settings) {
    for (int t : kCombTunings) {
        combsLeft_.push_back({std::vector<float>(scaledLength(t, sampleRate), 0.0f)});
        combsRight_.push_back(
            {std::vector<float>(scaledLength(t + kStereoSpread, sampleRate), 0.0f)});
    }
    for (int t : kAllpassTunings) {
        allpassLeft_.push_back({std::vector<float>(scaledLength(t, sampleRate), 0.0f)});
        allpassRight_.push_back(
            {std::vector<float>(scaledLength(t + kStereoSpread, sampleRate), 0.0f)});
    }
}

float Reverb::runComb(Comb& c, float in) {
    const float out = c.buffer[c.pos];
    // One-pole lowpass inside the loop: with damping 0.3, 0.7 of the delayed sample joins 0.3 of
    // the old state, so highs die away sooner than lows.
    c.store = out * (1.0f - settings_.damping) + c.store * settings_.damping;
    c.buffer[c.pos] = in + c.store * settings_.roomSize;
    if (++c.pos == c.buffer.size()) {
        c.pos = 0;
    }
    return out;
}

float Reverb::runAllpass(Allpass& a, float in) {
    // Read before overwriting: this slot holds what was stored one buffer length ago.
    const float delayed = a.buffer[a.pos];
    const float out = delayed - in;
    a.buffer[a.pos] = in + delayed * kAllpassFeedback;
    if (++a.pos == a.buffer.size()) {
        a.pos = 0;
    }
    return out;
}

void Reverb::process(float in, float& left, float& right) {
    const float x = in * kInputGain;
    float l = 0.0f;
    float r = 0.0f;
    for (std::size_t i = 0; i < combsLeft_.size(); ++i) {
        l += runComb(combsLeft_[i], x);
        r += runComb(combsRight_[i], x);
    }
    for (std::size_t i = 0; i < allpassLeft_.size(); ++i) {
        l = runAllpass(allpassLeft_[i], l);
        r = runAllpass(allpassRight_[i], r);
    }
    left = l;
    right = r;
}

// A higher toneHz brings toneCoeff_ closer to 1 and keeps repeats brighter; 3000 Hz at a rate of
// 44100 gives about 0.35.
Echo::Echo(int sampleRate, double delaySeconds, float feedback, double toneHz)
    : buffer_(static_cast<std::size_t>(std::max(1L, std::lround(delaySeconds * sampleRate))), 0.0f),
      feedback_(feedback),
      toneCoeff_(
          static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * toneHz / sampleRate))) {}

float Echo::process(float in) {
    const float delayed = buffer_[pos_];
    // The filter acts on the feedback alone, so the first echo returns unfiltered and later
    // repeats get darker.
    toneState_ += toneCoeff_ * (delayed - toneState_);
    buffer_[pos_] = in + toneState_ * feedback_;
    if (++pos_ == buffer_.size()) {
        pos_ = 0;
    }
    return delayed;
}

}  // namespace sfxgen
