/*
 * Synthesises single notes: play() converts the MIDI number to hertz and hands over to one voice
 * function, which returns a finished Signal. Sustained voices size their output from an Adsr built
 * with the gate and step that envelope once per sample. Struck voices and drums set their own
 * length, and several ignore the gate or the pitch. Many voices draw start phases or noise from
 * the generator in the shared SynthContext, so the order in which notes are rendered affects the
 * exact samples.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "adsr.h"
#include "filters.h"
#include "music_theory.h"
#include "oscillator.h"
#include "sound_layers.h"

namespace sfxgen {
namespace {

// Samples between filter updates in the sweeping voices. Each update computes a tangent, so doing
// it per sample would be costly; at 22050 Hz, 16 samples last about 0.7 ms, short enough for a
// smooth sweep.
constexpr std::size_t kRetune = 16;

// Frequency ratio for an interval in hundredths of a semitone. At 440 Hz, cents(8) gives about 442
// Hz, which beats roughly twice a second against the plain note.
double cents(double c) {
    return std::pow(2.0, c / 1200.0);
}

// Slow vibrato that fades in after the note has settled, as a player would do it.
double vibrato(double t, double rateHz, double depth, double delay) {
    if (t < delay) {
        return 1.0;
    }
    // The depth grows from zero, so the pitch does not jump at `delay` even though the sine has
    // been running since the note began. A depth of 0.004 bends the pitch by at most 0.4 percent,
    // about 7 cents.
    const double fadeIn = std::min(1.0, (t - delay) / 0.4);
    return 1.0 + depth * fadeIn * Oscillator::sineOfPhase(t * rateHz);
}

// Three saws tuned 9 cents flat, true and 8 cents sharp beat slowly against each other, over a
// sine an octave below. The random start phases keep the saws from lining up in the same way on
// every note.
Signal pad(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.6, 1.5, 0.8, gate, 1.4);
    Signal out(env.lengthSamples());
    Oscillator a(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator b(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator d(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator sub(c.sampleRate, Wave::sine);
    SvFilter lp(c.sampleRate);
    // The cutoff follows the note so that low notes stay dark: 220 Hz gives 1160 Hz, which the
    // slow sweep moves between 870 and 1450. The cap takes over for notes above about 1333 Hz.
    const double base = std::min(4500.0, hz * 3.0 + 500.0);
    const double lfoPhase = c.noise.uniform();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        // True at sample 0 as well, so the filter has its coefficients before the first sample
        // passes through it.
        if (i % kRetune == 0) {
            lp.set(base * (1.0 + 0.25 * Oscillator::sineOfPhase(lfoPhase + t * 0.23)), 0.8);
        }
        const float raw =
            a.next(hz * cents(-9)) + b.next(hz) + d.next(hz * cents(8)) + 0.6f * sub.next(hz * 0.5);
        out[i] = lp.lowpass(raw) * env.next() * vel * 0.28f;
    }
    return out;
}

Signal strings(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.16, 1.2, 0.85, gate, 0.6);
    Signal out(env.lengthSamples());
    Oscillator a(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator b(c.sampleRate, Wave::saw, c.noise.uniform());
    SvFilter lp(c.sampleRate);
    lp.set(std::min(5000.0, hz * 5.0 + 800.0), 0.7);
    // Thins out the lowest part of the sound after the lowpass, leaving that range to other
    // voices.
    OnePole body(c.sampleRate, 180.0);
    // A rate drawn for each note keeps the vibratos of a chord from moving in step.
    const double rate = 5.0 + c.noise.uniform();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        const double f = hz * vibrato(t, rate, 0.004, 0.25);
        const float raw = a.next(f * cents(-6)) + b.next(f * cents(6));
        out[i] = body.highpass(lp.lowpass(raw)) * env.next() * vel * 0.3f;
    }
    return out;
}

// Two saws and a little noise feed three bandpass filters side by side. The filter frequencies
// stay fixed while the note changes, as the resonances of a mouth do, so the vowel holds across
// the range.
Signal choir(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.35, 1.5, 0.9, gate, 0.9);
    Signal out(env.lengthSamples());
    Oscillator a(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator b(c.sampleRate, Wave::saw, c.noise.uniform());
    SvFilter f1(c.sampleRate);
    SvFilter f2(c.sampleRate);
    SvFilter f3(c.sampleRate);
    f1.set(650.0, 5.0);  // an open "ah"
    f2.set(1080.0, 7.0);
    f3.set(2650.0, 9.0);
    const double rate = 4.8 + c.noise.uniform() * 0.6;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        const double f = hz * vibrato(t, rate, 0.006, 0.2);
        // Draws from the shared generator on each sample, so the length of this note also shifts
        // the random values later notes receive.
        const float src = a.next(f) + b.next(f * cents(11)) + 0.15f * c.noise.white();
        const float shaped = f1.bandpass(src) + 0.55f * f2.bandpass(src) + 0.3f * f3.bandpass(src);
        out[i] = shaped * env.next() * vel * 0.55f;
    }
    return out;
}

Signal organ(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.02, 0.3, 1.0, gate, 0.3);
    Signal out(env.lengthSamples());
    // Drawbars: 16', 8', 4', 2 2/3', 2', 1 3/5'.
    constexpr double ratios[] = {0.5, 1.0, 2.0, 3.0, 4.0, 5.0};
    constexpr float levels[] = {0.5f, 1.0f, 0.55f, 0.35f, 0.3f, 0.12f};
    double phases[6] = {};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        float sum = 0.0f;
        for (int k = 0; k < 6; ++k) {
            // Leaves out partials too close to half the sample rate, which would fold back as
            // false tones. At 22050 Hz the limit is about 9922 Hz, so a 2093 Hz note keeps its
            // ratio of 4 (8372 Hz) but loses 5 (10465 Hz).
            if (hz * ratios[k] < c.sampleRate * 0.45) {
                sum += levels[k] * Oscillator::sineOfPhase(phases[k]);
            }
            phases[k] += hz * ratios[k] / c.sampleRate;
        }
        const float tremolo = 1.0f + 0.08f * Oscillator::sineOfPhase(t * 5.7);
        out[i] = sum * tremolo * env.next() * vel * 0.22f;
    }
    return out;
}

Signal flute(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.07, 0.4, 0.85, gate, 0.18);
    Signal out(env.lengthSamples());
    SvFilter breath(c.sampleRate);
    // Centres the breath noise on the second harmonic, so the air follows the note instead of
    // sounding as a separate hiss.
    breath.set(hz * 2.0, 2.0);
    double phase = 0.0;
    const double rate = 4.8 + c.noise.uniform() * 0.8;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        const double f = hz * vibrato(t, rate, 0.006, 0.18);
        const float body = Oscillator::sineOfPhase(phase) +
                           0.18f * Oscillator::sineOfPhase(2 * phase) +
                           0.06f * Oscillator::sineOfPhase(3 * phase);
        // Phase is summed from the momentary frequency. Computing it as f * t would make the
        // vibrato's bend grow with time. The harmonics use multiples of this one phase and so stay
        // locked to it.
        phase += f / c.sampleRate;
        const float air = breath.bandpass(c.noise.white()) * 0.35f;
        out[i] = (body + air) * env.next() * vel * 0.4f;
    }
    return out;
}

Signal brass(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.035, 0.6, 0.8, gate, 0.2);
    Signal out(env.lengthSamples());
    Oscillator a(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator b(c.sampleRate, Wave::saw, c.noise.uniform());
    SvFilter lp(c.sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        if (i % kRetune == 0) {
            // The "blat" of a brass attack: the tone opens up then settles.
            const double open = t < 0.06 ? t / 0.06 : std::max(0.55, 1.0 - (t - 0.06) * 1.5);
            lp.set(hz * (1.2 + 4.5 * open * vel), 1.1);
        }
        const double f = hz * vibrato(t, 5.5, 0.005, 0.3);
        out[i] = lp.lowpass(a.next(f) + b.next(f * cents(7))) * env.next() * vel * 0.32f;
    }
    return out;
}

Signal bass(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.005, 0.5, 0.6, gate, 0.12);
    Signal out(env.lengthSamples());
    Oscillator saw(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator sub(c.sampleRate, Wave::sine);
    SvFilter lp(c.sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        if (i % kRetune == 0) {
            // The cutoff snaps shut like a plucked string's brightness: for 55 Hz at full velocity
            // it starts at 1010 Hz, is near 476 after 0.1 s and settles at 110. The sine added
            // below bypasses the filter and keeps the fundamental steady.
            lp.set(hz * 2.0 + 900.0 * std::exp(-t * 9.0) * vel, 1.3);
        }
        out[i] = (lp.lowpass(saw.next(hz)) * 0.7f + sub.next(hz) * 0.6f) * env.next() * vel * 0.55f;
    }
    return out;
}

Signal distortedBass(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.003, 0.4, 0.7, gate, 0.1);
    Signal out(env.lengthSamples());
    Oscillator saw(c.sampleRate, Wave::saw, c.noise.uniform());
    Oscillator square(c.sampleRate, Wave::square, c.noise.uniform());
    Oscillator sub(c.sampleRate, Wave::sine);
    SvFilter lp(c.sampleRate);
    lp.set(1300.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float raw = saw.next(hz) + 0.6f * square.next(hz * cents(10));
        // The lowpass must come after the saturation, because it tames the harmonics that the
        // saturation creates. The sine joins later, undistorted, so the bottom stays firm.
        const float grit = lp.lowpass(drive(raw * 0.7f, 4.0f));
        out[i] = (grit * 0.55f + sub.next(hz) * 0.5f) * env.next() * vel * 0.55f;
    }
    return out;
}

Signal subBass(SynthContext& c, double hz, double gate, float vel) {
    Adsr env(c.sampleRate, 0.01, 0.6, 0.8, gate, 0.25);
    Signal out(env.lengthSamples());
    double phase = 0.0;
    for (float& v : out) {
        // The quiet second harmonic helps the pitch to be heard where the fundamental is too low
        // for small speakers.
        v = (Oscillator::sineOfPhase(phase) + 0.22f * Oscillator::sineOfPhase(2 * phase)) *
            env.next() * vel * 0.6f;
        phase += hz / c.sampleRate;
    }
    return out;
}

Signal plucked(SynthContext& c, double hz, double gate, float vel, float brightness, float sustain,
               double ring) {
    Signal out = pluck(c, hz, gate + ring, brightness, sustain);
    // A finger, not a plectrum: a couple of milliseconds of attack take the click off.
    Adsr damp(c.sampleRate, 0.002, 60.0, 1.0, gate + ring * 0.3, ring * 0.7);
    // Taking the smaller length means the string is only ever shortened, never padded with
    // silence.
    out.resize(std::min(out.size(), damp.lengthSamples()));
    for (float& v : out) {
        v *= damp.next() * vel * 0.55f;
    }
    return out;
}

// Frequency modulation with one modulator: `index` sets how bright the strike is and fades faster
// than the loudness where indexDecay is short, so the tone ends close to a pure sine. A `ratio`
// that is not whole gives inharmonic partials; 3.5 on 440 Hz adds 1100 and 1980 Hz among others.
// Both indexDecay and t60 must be above zero.
Signal fmStruck(SynthContext& c, double hz, float vel, double ratio, double index,
                double indexDecay, double t60) {
    const double seconds = t60;
    Signal out = silence(c, seconds);
    double carrier = 0.0;
    double modulator = 0.0;
    // Multiplying by this on each sample brings the amplitude down to a thousandth, or -60 dB,
    // after t60 seconds, which is where the signal ends.
    const double fall = std::exp(std::log(0.001) / (t60 * c.sampleRate));
    const double indexFall = std::exp(-1.0 / (indexDecay * c.sampleRate));
    double amp = vel * 0.5;
    double idx = index;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Fades in over 40 samples, since starting at full level would click.
        const float ramp = i < 40 ? static_cast<float>(i) / 40.0f : 1.0f;
        const double mod = Oscillator::sineOfPhase(modulator) * idx;
        // The index is in radians while sineOfPhase counts in cycles, hence the division by two
        // pi.
        out[i] = Oscillator::sineOfPhase(carrier + mod / (2.0 * std::numbers::pi)) *
                 static_cast<float>(amp) * ramp;
        carrier += hz / c.sampleRate;
        modulator += hz * ratio / c.sampleRate;
        amp *= fall;
        idx *= indexFall;
    }
    return out;
}

Signal electricPiano(SynthContext& c, double hz, double gate, float vel) {
    // Velocity raises the modulation index as well as the level, so harder notes are also
    // brighter. The length is capped at 4 s however long the key is held.
    Signal out = fmStruck(c, hz, vel, 1.0, 1.6 * vel, 0.5, std::min(4.0, gate + 1.2));
    Signal tine = fmStruck(c, hz * 2.0, vel, 7.0, 0.6, 0.05, 0.4);
    mixInto(out, tine, 0, 0.12f);
    // Letting go of the key dampens the note.
    Adsr key(c.sampleRate, 0.0005, 60.0, 1.0, gate, 0.35);
    // Cuts to the key's envelope after the tine is mixed in, so both layers are damped together.
    // With a gate of 0.5 s the tone is rendered for 1.7 s but ends at 0.85.
    out.resize(std::min(out.size(), key.lengthSamples()));
    for (float& v : out) {
        v *= key.next();
    }
    return out;
}

// In `shape` the frequencyHz field holds a ratio to the note, not hertz, and becomes a real
// frequency here. The marimba's 3.93 on a 440 Hz note becomes about 1729 Hz. The slowest partial
// to decay sets the length of the signal.
Signal struckPartials(SynthContext& c, double hz, float vel, const std::vector<Partial>& shape) {
    std::vector<Partial> parts;
    double longest = 0.0;
    for (const Partial& p : shape) {
        parts.push_back({hz * p.frequencyHz, p.amplitude * vel * 0.45, p.decaySeconds});
        longest = std::max(longest, p.decaySeconds);
    }
    return partials(c, parts, longest, 0.0015);
}

Signal kick(SynthContext& c, float vel) {
    Signal out = silence(c, 0.45);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        // The pitch drops from 166 Hz towards 46 and is near 90 after 35 ms; this fast fall is
        // what makes the sine sound like a beater's blow.
        const double f = 46.0 + 120.0 * std::exp(-t / 0.035);
        const double amp = std::exp(-t * 9.0) * std::min(1.0, t / 0.001);
        out[i] = static_cast<float>(Oscillator::sineOfPhase(phase) * amp);
        phase += f / c.sampleRate;
    }
    Signal click = noiseBand(c, FilterMode::band, Envelope::constant(3200), 1.0,
                             Envelope::strike(0.0005, 0.006), 0.01);
    mixInto(out, click, 0, 0.35f);
    // Scaling after the mix keeps the balance between click and body the same at each velocity.
    scale(out, vel * 0.9f);
    return out;
}

Signal snare(SynthContext& c, float vel) {
    // Two short tones stand for the drum's head and the high noise below for its wires; the noise
    // lasts longer, so the tail is mostly rattle.
    Signal out = partials(c, {{185, 0.6, 0.14}, {330, 0.35, 0.1}}, 0.3, 0.0008);
    Signal rattle = noiseBand(c, FilterMode::high, Envelope::constant(1400), 0.7,
                              Envelope::strike(0.001, 0.22, 0.45), 0.3);
    mixInto(out, rattle, 0, 0.75f);
    scale(out, vel * 0.6f);
    return out;
}

Signal hat(SynthContext& c, float vel) {
    // Sets both the decay and the length of the signal, so the noise reaches zero just as the
    // buffer ends.
    const double length = 0.05;
    Signal out = noiseBand(c, FilterMode::high, Envelope::constant(7500), 0.8,
                           Envelope::strike(0.0008, length, 0.4), length);
    scale(out, vel * 0.35f);
    return out;
}

Signal shaker(SynthContext& c, float vel) {
    // The level swells for 18 ms, slowly at first, then dies away by 90 ms. Without that swell it
    // would sound struck, not shaken.
    Signal out = noiseBand(c, FilterMode::band, Envelope::constant(6500), 1.4,
                           Envelope({{0, 0}, {0.018, 1, 2.0}, {0.09, 0, 0.6}}), 0.1);
    scale(out, vel * 0.4f);
    return out;
}

// A sine whose pitch starts at 1 + bend times the note and relaxes to it with a time constant of
// 50 ms. With a bend of 0.6, an 80 Hz note starts at 128 Hz and is near 98 after 50 ms. `noise` is
// the level of the thud, whose cutoff follows the pitch.
Signal pitchedDrum(SynthContext& c, double hz, float vel, double bend, double t60, float noise) {
    Signal out = silence(c, t60);
    double phase = 0.0;
    const double fall = std::exp(std::log(0.001) / (t60 * c.sampleRate));
    double amp = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c.sampleRate;
        const double f = hz * (1.0 + bend * std::exp(-t / 0.05));
        const float ramp = i < 30 ? static_cast<float>(i) / 30.0f : 1.0f;
        out[i] = Oscillator::sineOfPhase(phase) * static_cast<float>(amp) * ramp;
        phase += f / c.sampleRate;
        amp *= fall;
    }
    Signal thud = noiseBand(c, FilterMode::low, Envelope::constant(hz * 6.0), 0.7,
                            Envelope::strike(0.001, 0.12), 0.14);
    mixInto(out, thud, 0, noise);
    scale(out, vel * 0.8f);
    return out;
}

Signal crash(SynthContext& c, float vel) {
    Signal out = noiseBand(c, FilterMode::high, Envelope::constant(3800), 0.6,
                           Envelope::strike(0.001, 1.8, 0.3), 1.8);
    Signal metal =
        tone(c, Wave::square, Envelope::constant(587), Envelope::strike(0.001, 1.2, 0.3), 1.2);
    // Ring modulation replaces each harmonic with sums and differences: 587 against 845 Hz gives
    // 258 and 1432, which share no simple ratio and so sound metallic. It has to come before the
    // highpass, which then removes the low products.
    ringModulate(metal, c, Envelope::constant(845), 1.0f);
    filter(metal, c, FilterMode::high, Envelope::constant(2500), 0.7);
    mixInto(out, metal, 0, 0.25f);
    scale(out, vel * 0.3f);
    return out;
}

}  // namespace

// `gate` is in seconds and has no effect on the bell, celesta, marimba, anvil or the drums, which
// ring for their own time. Kick, snare, hat, shaker and crash ignore `midi` too.
Signal InstrumentBank::play(SynthContext& c, Instrument instrument, int midi, double gate,
                            float vel) {
    const double hz = midiToHz(midi);
    switch (instrument) {
        case Instrument::pad:
            return pad(c, hz, gate, vel);
        case Instrument::strings:
            return strings(c, hz, gate, vel);
        case Instrument::choir:
            return choir(c, hz, gate, vel);
        case Instrument::organ:
            return organ(c, hz, gate, vel);
        case Instrument::flute:
            return flute(c, hz, gate, vel);
        case Instrument::brass:
            return brass(c, hz, gate, vel);
        case Instrument::bass:
            return bass(c, hz, gate, vel);
        case Instrument::distortedBass:
            return distortedBass(c, hz, gate, vel);
        case Instrument::subBass:
            return subBass(c, hz, gate, vel);
        case Instrument::harp:
            return plucked(c, hz, gate, vel, 0.4f, 0.9f, 1.6);
        case Instrument::pizzicato:
            // Shortening the gate and using a small ring keeps the note clipped: a gate of 0.5 s
            // gives 0.15 + 0.35 = 0.5 s in all, against 2.1 s for the harp.
            return plucked(c, hz, gate * 0.3, vel, 0.35f, 0.2f, 0.35);
        case Instrument::bell:
            return fmStruck(c, hz, vel, 3.5, 2.4, 0.6, 2.6);
        case Instrument::celesta:
            return struckPartials(c, hz, vel,
                                  {{1.0, 1.0, 1.3}, {4.0, 0.25, 0.35}, {9.8, 0.06, 0.12}});
        case Instrument::electricPiano:
            return electricPiano(c, hz, gate, vel);
        case Instrument::marimba:
            return struckPartials(c, hz, vel,
                                  {{1.0, 1.0, 0.7}, {3.93, 0.3, 0.18}, {9.2, 0.08, 0.05}});
        case Instrument::anvil:
            return struckPartials(
                c, hz, vel,
                {{1.0, 0.8, 0.5}, {2.76, 0.6, 0.35}, {5.4, 0.4, 0.2}, {8.93, 0.2, 0.1}});
        case Instrument::kick:
            return kick(c, vel);
        case Instrument::snare:
            return snare(c, vel);
        case Instrument::hat:
            return hat(c, vel);
        case Instrument::shaker:
            return shaker(c, vel);
        case Instrument::tom:
            // Tom, taiko and timpani share one model. The taiko has the strongest bend and thud,
            // while the timpani bends by only 4 percent and rings longest, so its pitch is heard
            // clearly.
            return pitchedDrum(c, hz, vel, 0.5, 0.5, 0.4f);
        case Instrument::taiko:
            return pitchedDrum(c, hz, vel, 0.6, 1.1, 1.0f);
        case Instrument::timpani:
            return pitchedDrum(c, hz, vel, 0.04, 1.6, 0.5f);
        case Instrument::crash:
            return crash(c, vel);
    }
    // Reached only by a value outside the cases above, which yields an empty signal. With no
    // default label, compilers can warn when a new instrument has no case.
    return {};
}

}  // namespace sfxgen
