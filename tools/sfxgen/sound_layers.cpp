/*
 * Builds sounds sample by sample from oscillators, noise, filters and envelopes, and reshapes
 * finished signals. The generators start from a silent buffer of the requested length and read
 * their envelopes at each sample's time from the buffer's start; filter frequencies are refreshed
 * only every few samples. Random values come from the noise in the shared context, so adding,
 * removing or reordering draws changes the sounds made after them. Filters and phases start afresh
 * in each call, so nothing else carries over from one layer to the next.
 */
#include "sound_layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "filters.h"
#include "reverb.h"

namespace sfxgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double timeOf(std::size_t i, const SynthContext& ctx) {
    return static_cast<double>(i) / ctx.sampleRate;
}

// Cutoff sweeps are smooth enough when the filter is retuned every few samples; it saves
// most of the tan() calls.
constexpr std::size_t kRetuneInterval = 8;

}  // namespace

Signal silence(const SynthContext& ctx, double seconds) {
    return Signal(samplesFor(seconds, ctx.sampleRate), 0.0f);
}

Signal tone(SynthContext& ctx, Wave wave, const Envelope& frequencyHz, const Envelope& amplitude,
            double seconds) {
    Signal out = silence(ctx, seconds);
    Oscillator osc(ctx.sampleRate, wave);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i, ctx);
        out[i] = osc.next(frequencyHz.at(t)) * static_cast<float>(amplitude.at(t));
    }
    return out;
}

Signal fmTone(SynthContext& ctx, const Envelope& frequencyHz, double ratio, const Envelope& index,
              const Envelope& amplitude, double seconds) {
    Signal out = silence(ctx, seconds);
    double carrier = 0.0;
    double modulator = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i, ctx);
        const double f = frequencyHz.at(t);
        const double mod = Oscillator::sineOfPhase(modulator) * index.at(t);
        // Phases are counted in cycles while the index is in radians, hence the division: an index
        // of 1.5 pushes the carrier by up to about 0.24 of a cycle.
        out[i] =
            Oscillator::sineOfPhase(carrier + mod / kTwoPi) * static_cast<float>(amplitude.at(t));
        // Adding up small steps, rather than computing f * t, keeps the phase continuous while the
        // frequency moves. Dropping the whole cycles below keeps the phases small, so long sounds
        // lose no precision.
        carrier += f / ctx.sampleRate;
        modulator += f * ratio / ctx.sampleRate;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }
    return out;
}

Signal noiseBand(SynthContext& ctx, FilterMode mode, const Envelope& cutoffHz, double q,
                 const Envelope& amplitude, double seconds) {
    Signal out = silence(ctx, seconds);
    for (float& v : out) {
        v = ctx.noise.white();
    }
    filter(out, ctx, mode, cutoffHz, q);
    // Shaping comes after filtering, so the envelope also governs the filter's own ringing.
    applyEnvelope(out, ctx, amplitude);
    return out;
}

Signal partials(SynthContext& ctx, const std::vector<Partial>& parts, double seconds,
                double attackSeconds) {
    Signal out = silence(ctx, seconds);
    // At least one sample, so even a zero attack starts from silence instead of jumping to the
    // partial's random phase.
    const std::size_t attack = std::max<std::size_t>(1, samplesFor(attackSeconds, ctx.sampleRate));
    for (const Partial& p : parts) {
        // The limit sits just under half the sample rate, 21168 Hz at 44100. A skipped partial
        // draws no random phase, so the partials after it get different ones.
        if (p.frequencyHz >= ctx.sampleRate * 0.48) {
            continue;  // would alias
        }
        // Per-sample factor that loses 60 dB over the decay time.
        const double fall = std::exp(std::log(0.001) / (p.decaySeconds * ctx.sampleRate));
        double gain = p.amplitude;
        double phase = ctx.noise.uniform();  // random phase: partials do not all peak at once
        const double step = p.frequencyHz / ctx.sampleRate;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float ramp = i < attack ? static_cast<float>(i) / attack : 1.0f;
            out[i] += Oscillator::sineOfPhase(phase) * static_cast<float>(gain) * ramp;
            phase += step;
            gain *= fall;
        }
    }
    return out;
}

Signal pluck(SynthContext& ctx, double frequencyHz, double seconds, float brightness,
             float sustain) {
    Signal out = silence(ctx, seconds);
    // The loop delays by its line plus half a sample (the averaging damper) plus the fraction
    // that a first-order allpass adds, which keeps high notes in tune.
    const double loopDelay = ctx.sampleRate / frequencyHz - 0.5;
    // The line holds the whole samples of the delay and the allpass the rest. At 44100 Hz a 440 Hz
    // note needs 99.73 samples: length 99, fraction 0.73, coefficient about 0.16.
    auto length = static_cast<std::size_t>(std::max(2.0, std::floor(loopDelay)));
    double fraction = loopDelay - static_cast<double>(length);
    // A fraction near 0 would push the allpass coefficient towards 1, where its pole nears the
    // unit circle and it rings. Borrowing a sample from the line avoids that: a delay of 100.05
    // becomes 99 plus 1.05, with a coefficient of about -0.02. The line never gets shorter than
    // two samples.
    if (fraction < 0.1 && length > 2) {
        --length;
        fraction += 1.0;
    }
    const auto allpassCoeff = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
    std::vector<float> line(length);
    // The pick: noise, darkened for a soft pick.
    OnePole pick(ctx.sampleRate, 300.0 + 9000.0 * brightness);
    for (float& v : line) {
        // A softer pick has a lower cutoff, which removes more of the noise's energy, so the gain
        // rises from 1 at full brightness to 3 at zero.
        v = pick.lowpass(ctx.noise.white()) * (1.0f + 2.0f * (1.0f - brightness));
    }
    // Applied once per trip round the loop, from 0.990 to 0.9999. High notes make more trips per
    // second and so die away sooner at the same sustain.
    const float loss = 0.990f + 0.0099f * sustain;
    std::size_t pos = 0;
    float previous = 0.0f;
    float allpassIn = 0.0f;
    float allpassOut = 0.0f;
    for (float& v : out) {
        const float current = line[pos];
        v = current;
        // Averaging neighbouring samples wears down the high frequencies on each trip, so the
        // string grows duller as it rings.
        const float damped = 0.5f * (current + previous);
        previous = current;
        allpassOut = allpassCoeff * damped + allpassIn - allpassCoeff * allpassOut;
        allpassIn = damped;
        // The result goes back into the slot just read and is heard again `length` samples later.
        line[pos] = allpassOut * loss;
        if (++pos == length) {
            pos = 0;
        }
    }
    return out;
}

Signal voice(SynthContext& ctx, const VoicePath& path, double seconds) {
    Signal out = silence(ctx, seconds);
    Oscillator glottis(ctx.sampleRate, Wave::saw);
    SvFilter formant1(ctx.sampleRate);
    SvFilter formant2(ctx.sampleRate);
    SvFilter formant3(ctx.sampleRate);
    OnePole jitterSmooth(ctx.sampleRate, 20.0);
    double vibratoPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i, ctx);
        // This is true at i = 0, so the formants are tuned before they process their first sample.
        if (i % kRetuneInterval == 0) {
            formant1.set(path.f1.at(t), 6.0);
            formant2.set(path.f2.at(t), 8.0);
            formant3.set(path.f3.at(t), 10.0);
        }
        // Smoothing at 20 Hz turns the white noise into a slow drift but also shrinks it greatly,
        // which the factor of 8 offsets.
        const double wobble = jitterSmooth.lowpass(ctx.noise.white()) * path.jitter * 8.0;
        const double vibrato = std::sin(kTwoPi * vibratoPhase) * path.vibratoDepth;
        vibratoPhase += path.vibratoHz / ctx.sampleRate;
        const double pitch = path.pitchHz.at(t) * (1.0 + vibrato + wobble);
        // Breath is added before the formants, so it takes on the vowel's colour too. Both noise
        // draws happen even when jitter or breath is 0, so those settings do not shift the random
        // sequence.
        const float source =
            glottis.next(pitch) + ctx.noise.white() * static_cast<float>(path.breath);
        const float shaped = formant1.bandpass(source) * 1.0f + formant2.bandpass(source) * 0.6f +
                             formant3.bandpass(source) * 0.3f;
        out[i] = shaped * static_cast<float>(path.amplitude.at(t));
    }
    return out;
}

Signal scatter(SynthContext& ctx, int count, double spanSeconds, double clustering,
               const std::function<Signal(SynthContext&, int index)>& makeGrain) {
    Signal out = silence(ctx, spanSeconds);
    for (int i = 0; i < count; ++i) {
        // With a clustering of 2, a draw of 0.5 becomes 0.25, which places the grain a quarter of
        // the way into the span.
        const double u = std::pow(ctx.noise.uniform(), clustering);
        const std::size_t at = samplesFor(u * spanSeconds, ctx.sampleRate);
        // The position is drawn before the grain makes its own draws. A grain that starts late can
        // grow the result past `spanSeconds`, so a caller needing an exact length must resize it.
        mixInto(out, makeGrain(ctx, i), at);
    }
    return out;
}

void applyEnvelope(Signal& s, const SynthContext& ctx, const Envelope& amplitude) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] *= static_cast<float>(amplitude.at(timeOf(i, ctx)));
    }
}

void filter(Signal& s, const SynthContext& ctx, FilterMode mode, const Envelope& cutoffHz,
            double q) {
    SvFilter f(ctx.sampleRate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i % kRetuneInterval == 0) {
            f.set(cutoffHz.at(timeOf(i, ctx)), q);
        }
        const SvFilter::Outputs o = f.process(s[i]);
        // The filter yields all three responses at once, and the mode only picks which one
        // replaces the input sample.
        s[i] = mode == FilterMode::low ? o.low : mode == FilterMode::band ? o.band : o.high;
    }
}

void saturate(Signal& s, float amount) {
    const float peak = peakOf(s);
    // A silent signal has no peak to divide by and skips the scaling.
    if (peak > 0.0f) {
        scale(s, 1.0f / peak);
    }
    for (float& v : s) {
        v = drive(v, amount);
    }
}

void ringModulate(Signal& s, const SynthContext& ctx, const Envelope& frequencyHz, float depth) {
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float carrier = Oscillator::sineOfPhase(phase);
        // At depth 0 the signal is unchanged and at 1 it is fully multiplied by the sine. A depth
        // of 0.3 swings the gain between 0.4 and 1.0.
        s[i] *= (1.0f - depth) + depth * carrier;
        phase += frequencyHz.at(timeOf(i, ctx)) / ctx.sampleRate;
    }
}

Signal reversed(Signal s) {
    std::reverse(s.begin(), s.end());
    return s;
}

Signal withReverb(const SynthContext& ctx, const Signal& dry, float roomSize, float damping,
                  float wet, double tailSeconds) {
    Reverb room(ctx.sampleRate, {roomSize, damping});
    Signal out = dry;
    out.resize(dry.size() + samplesFor(tailSeconds, ctx.sampleRate), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float l = 0.0f;
        float r = 0.0f;
        // Past the end of the dry sound the room is fed zeros, so its echoes ring on through the
        // added tail.
        room.process(i < dry.size() ? dry[i] : 0.0f, l, r);
        // The dry sound stays at full level and the average of the two room channels is added on
        // top, so the sum can peak higher than the input.
        out[i] += wet * 0.5f * (l + r);
    }
    return out;
}

}  // namespace sfxgen
