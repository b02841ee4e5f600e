#pragma once

#include <functional>
#include <vector>

#include "envelope.h"
#include "oscillator.h"
#include "signal.h"
#include "synth_context.h"

namespace sfxgen {

// The layers the effect recipes are stacked from. Each returns a mono signal of the asked
// length; frequencies and amplitudes that move over time are Envelopes.

enum class FilterMode { low, band, high };

Signal silence(const SynthContext& ctx, double seconds);

Signal tone(SynthContext& ctx, Wave wave, const Envelope& frequencyHz, const Envelope& amplitude,
            double seconds);

// Two-operator FM: a sine carrier whose phase a sine modulator at `ratio` times its frequency
// pushes by `index`. Non-integer ratios give the clangorous spectra of metal and bells.
Signal fmTone(SynthContext& ctx, const Envelope& frequencyHz, double ratio, const Envelope& index,
              const Envelope& amplitude, double seconds);

// White noise through a swept state-variable filter: whooshes, hiss, rumble.
Signal noiseBand(SynthContext& ctx, FilterMode mode, const Envelope& cutoffHz, double q,
                 const Envelope& amplitude, double seconds);

// Exponentially decaying sine partials: struck metal, glass, bells and stone.
struct Partial {
    double frequencyHz;
    double amplitude;
    double decaySeconds;  // time to fall by 60 dB
};
Signal partials(SynthContext& ctx, const std::vector<Partial>& parts, double seconds,
                double attackSeconds = 0.001);

// Karplus-Strong plucked string; `brightness` 0..1 is the pick's hardness, `sustain` 0..1 how
// long the string rings.
Signal pluck(SynthContext& ctx, double frequencyHz, double seconds, float brightness,
             float sustain);

// A voice: a buzzing glottal source shaped by three formant resonances that may move (a vowel
// gliding into another), with jitter and breath so it does not sound like a machine.
struct VoicePath {
    Envelope pitchHz;
    Envelope f1;
    Envelope f2;
    Envelope f3;
    Envelope amplitude;
    double vibratoHz = 5.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
    double jitter = 0.01;       // random pitch wobble, fraction of the pitch
    double breath = 0.1;        // noise mixed into the source
};
Signal voice(SynthContext& ctx, const VoicePath& path, double seconds);

// Scatters `count` short grains made by `makeGrain` over `spanSeconds`; `clustering` above 1
// crowds them towards the start (debris settling), below 1 towards the end.
Signal scatter(SynthContext& ctx, int count, double spanSeconds, double clustering,
               const std::function<Signal(SynthContext&, int index)>& makeGrain);

// In-place processing.
void applyEnvelope(Signal& s, const SynthContext& ctx, const Envelope& amplitude);
void filter(Signal& s, const SynthContext& ctx, FilterMode mode, const Envelope& cutoffHz,
            double q);
// Brings the peak to full scale, then drives it into a soft clipper: the same `amount` gives the
// same grit whatever the signal's level was.
void saturate(Signal& s, float amount);
void ringModulate(Signal& s, const SynthContext& ctx, const Envelope& frequencyHz, float depth);
Signal reversed(Signal s);
// Adds a room to the sound (the signal grows by `tailSeconds`).
Signal withReverb(const SynthContext& ctx, const Signal& dry, float roomSize, float damping,
                  float wet, double tailSeconds);

}  // namespace sfxgen
