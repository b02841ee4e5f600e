#include <algorithm>
#include <vector>

#include "sfx_recipes.h"
#include "sound_layers.h"

namespace sfxgen {
namespace {

using E = Envelope;

// A small ping of thin metal at `hz`, partials stretched the way a coin's are.
Signal metalPing(SynthContext& c, double hz, double decay) {
    return partials(
        c, {{hz, 0.9, decay}, {hz * 2.76, 0.35, decay * 0.6}, {hz * 5.4, 0.2, decay * 0.3}}, decay,
        0.0005);
}

// A chime: an FM tone whose brightness fades as it rings.
Signal chime(SynthContext& c, double hz, double ratio, double length) {
    return fmTone(c, E::constant(hz), ratio, E({{0, 1.5}, {length, 0.1, 0.5}}),
                  E::strike(0.002, length, 0.4), length);
}

// One bubble in a liquid: a short sine that chirps upward as it pops.
Signal bubble(SynthContext& c, int) {
    const double f = c.noise.range(350, 800);
    const double len = c.noise.range(0.03, 0.06);
    Signal out = tone(c, Wave::sine, E({{0, f}, {len, f * 1.8, 0.5}}), E::strike(0.003, len), len);
    scale(out, c.noise.range(0.4f, 1.0f));
    return out;
}

// A key on the ring touching the others.
Signal keyPing(SynthContext& c, int) {
    const double f = c.noise.range(2500, 4500);
    Signal out =
        partials(c, {{f, 1.0, 0.12}, {f * 1.47, 0.6, 0.08}, {f * 2.09, 0.4, 0.06}}, 0.12, 0.0003);
    scale(out, c.noise.range(0.5f, 1.0f));
    return out;
}

}  // namespace

// A soul caught: a bright shimmering chime, high notes stacked in quick succession.
Signal makeSoul(SynthContext& c) {
    const double len = 0.75;
    Signal out = silence(c, len);
    const double notes[] = {1318.5, 1975.5, 2637.0, 1661.2};
    for (int i = 0; i < 4; ++i) {
        mixInto(out, chime(c, notes[i], 3.01, 0.5), samplesFor(0.05 * i, c.sampleRate), 0.6f);
    }
    ringModulate(out, c, E::constant(14), 0.3f);
    out = withReverb(c, out, 0.8f, 0.2f, 0.35f, 0.1);
    out.resize(samplesFor(len + 0.1, c.sampleRate), 0.0f);
    return out;
}

// A coin: two quick metallic pings, the second a fourth higher.
Signal makeCoin(SynthContext& c) {
    Signal out = metalPing(c, 987.8, 0.25);
    mixInto(out, metalPing(c, 1318.5, 0.45), samplesFor(0.075, c.sampleRate));
    return out;
}

// A potion drunk: bubbles rising in the flask, two gulps and a small sparkle of its magic.
Signal makePotion(SynthContext& c) {
    const double len = 0.8;
    Signal out = scatter(c, 10, 0.6, 1.0, bubble);
    for (double at : {0.0, 0.3}) {
        Signal gulp = tone(c, Wave::sine, E({{0, 170}, {0.12, 240}}), E::strike(0.01, 0.12), 0.13);
        mixInto(gulp,
                noiseBand(c, FilterMode::band, E::constant(320), 4.0, E::strike(0.01, 0.1), 0.12),
                0, 0.6f);
        mixInto(out, gulp, samplesFor(at, c.sampleRate), 0.9f);
    }
    mixInto(out, partials(c, {{1800, 0.15, 0.3}, {2700, 0.1, 0.25}}, 0.3),
            samplesFor(0.45, c.sampleRate));
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// A key taken: a little jingle of a key ring shaken.
Signal makeKey(SynthContext& c) {
    Signal out = scatter(c, 7, 0.3, 1.0, keyPing);
    mixInto(out, noiseBand(c, FilterMode::band, E::constant(6000), 1.0,
                           E({{0, 0}, {0.05, 0.15}, {0.3, 0, 0.6}}), 0.3));
    out.resize(samplesFor(0.45, c.sampleRate), 0.0f);
    return out;
}

// A checkpoint reached: a rising magical arpeggio in A major with a shimmer behind it.
Signal makeCheckpoint(SynthContext& c) {
    const double notes[] = {440.0, 554.4, 659.3, 880.0, 1108.7, 1318.5};
    Signal out = silence(c, 1.0);
    for (int i = 0; i < 6; ++i) {
        mixInto(out, chime(c, notes[i], 2.0, 0.55), samplesFor(0.075 * i, c.sampleRate), 0.5f);
    }
    mixInto(out, noiseBand(c, FilterMode::band, E({{0, 3000}, {0.6, 7000}}), 2.0,
                           E({{0, 0}, {0.45, 0.15, 1.5}, {0.9, 0, 0.6}}), 0.9));
    out = withReverb(c, out, 0.85f, 0.25f, 0.35f, 0.3);
    applyEnvelope(out, c, E({{0, 1}, {1.1, 1}, {1.3, 0}}));
    out.resize(samplesFor(1.3, c.sampleRate), 0.0f);
    return out;
}

// A bell rung: a struck bronze bell, its partials set at the classic inharmonic ratios (hum,
// prime, minor third, fifth, nominal and above), the lowest ringing longest.
Signal makeBell(SynthContext& c) {
    const double f = 392.0;
    const double len = 1.5;
    Signal out = partials(c,
                          {{f * 0.5, 0.5, 1.4},
                           {f * 1.0, 0.8, 1.2},
                           {f * 1.183, 0.6, 1.0},
                           {f * 1.506, 0.4, 0.8},
                           {f * 2.0, 0.7, 0.9},
                           {f * 2.514, 0.3, 0.6},
                           {f * 2.662, 0.3, 0.5},
                           {f * 3.011, 0.25, 0.45},
                           {f * 4.166, 0.2, 0.35},
                           {f * 5.433, 0.15, 0.25},
                           {f * 6.796, 0.1, 0.2}},
                          len);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(2500), 1.0, E::strike(0.0005, 0.015), 0.02),
            0, 0.5f);
    applyEnvelope(out, c, E({{0, 1}, {1.2, 1}, {len, 0}}));
    return out;
}

// A stone lever thrown: it grinds in its socket, then clunks home.
Signal makeLever(SynthContext& c) {
    const double len = 0.55;
    Signal out = noiseBand(c, FilterMode::band, E::constant(700), 1.5,
                           E({{0, 0}, {0.03, 0.5}, {0.22, 0.4}, {0.25, 0}}), len);
    ringModulate(out, c, E::constant(40), 0.5f);
    Signal clunk = tone(c, Wave::sine, E({{0, 140}, {0.1, 90}}), E::strike(0.002, 0.2), 0.25);
    mixInto(clunk, partials(c, {{310, 0.6, 0.12}, {720, 0.4, 0.08}, {1180, 0.25, 0.05}}, 0.2));
    mixInto(clunk,
            noiseBand(c, FilterMode::low, E::constant(1500), 0.7, E::strike(0.001, 0.05), 0.06));
    mixInto(out, clunk, samplesFor(0.24, c.sampleRate));
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// The exit opening: a heavy door's hinge creaking — stick-slip pulses whose rate is the pitch
// of the creak, ringing in the wood — over a rumble of stone, and a thud as it stops.
Signal makeOpenDoor(SynthContext& c) {
    const double len = 1.5;
    const double creakEnd = 1.25;
    Signal pulses = silence(c, len);
    const E rate({{0, 55}, {0.4, 120}, {0.8, 150}, {1.0, 95}, {creakEnd, 60}});
    const E loudness({{0, 0}, {0.1, 1}, {0.9, 0.8}, {creakEnd, 0}});
    double t = 0.01;
    while (t < creakEnd) {
        pulses[samplesFor(t, c.sampleRate)] =
            static_cast<float>(loudness.at(t)) * c.noise.range(0.6f, 1.0f);
        t += (1.0 / rate.at(t)) * c.noise.range(0.9f, 1.1f);
    }
    // Soften the pulses so they drive the wood's resonances rather than click.
    filter(pulses, c, FilterMode::low, E::constant(2500), 0.7);
    Signal out = silence(c, len);
    const double modes[][2] = {{520, 1.0}, {1250, 0.6}, {2300, 0.3}};
    for (const auto& mode : modes) {
        Signal ring = pulses;
        filter(ring, c, FilterMode::band, E({{0, mode[0]}, {creakEnd, mode[0] * 1.08}}), 9.0);
        mixInto(out, ring, 0, static_cast<float>(mode[1]));
    }
    mixInto(out,
            noiseBand(c, FilterMode::low, E::constant(140), 0.7,
                      E({{0, 0}, {0.3, 0.25, 0.7}, {1.2, 0.2}, {len, 0}}), len),
            0, 0.6f);
    mixInto(out, tone(c, Wave::sine, E({{0, 80}, {0.2, 50}}), E::strike(0.002, 0.22), 0.22),
            samplesFor(creakEnd, c.sampleRate), 0.5f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// A summoning: a reversed swell — a sound that grows out of nothing towards the moment the
// creature appears, with a pop as it does.
Signal makeSpawn(SynthContext& c) {
    const double len = 1.0;
    const double at = 0.9;
    const E swell({{0, 0}, {at, 1, 3.0}, {at + 0.02, 0}});
    Signal out = tone(c, Wave::saw, E({{0, 110}, {at, 220, 2.0}}), swell, len);
    filter(out, c, FilterMode::low, E({{0, 300}, {at, 3000, 2.0}}), 1.0);
    mixInto(out, noiseBand(c, FilterMode::band, E({{0, 500}, {at, 4000, 2.0}}), 2.0, swell, len), 0,
            0.7f);
    // A chime with its reverb played backwards: the tail arrives before the strike.
    Signal glint = withReverb(c, chime(c, 880.0, 1.41, 0.3), 0.88f, 0.2f, 0.8f, 0.5);
    Signal ghost = reversed(glint);
    mixInto(out, ghost,
            samplesFor(at, c.sampleRate) - std::min(ghost.size(), samplesFor(at, c.sampleRate)),
            0.4f);
    mixInto(out, tone(c, Wave::sine, E({{0, 600}, {0.08, 200}}), E::strike(0.002, 0.08), 0.09),
            samplesFor(at, c.sampleRate), 0.5f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// The hero's jump: a short airy puff with a small lift in it.
Signal makePlayerJump(SynthContext& c) {
    const double len = 0.16;
    Signal out = noiseBand(c, FilterMode::band, E({{0, 900}, {0.1, 2200}}), 1.2,
                           E({{0, 0}, {0.015, 1}, {0.14, 0, 0.6}}), len);
    mixInto(out, tone(c, Wave::sine, E({{0, 220}, {0.06, 330}}), E::strike(0.005, 0.06), 0.07), 0,
            0.3f);
    return out;
}

// The hero landing: a soft thud of boots with a touch of grit.
Signal makePlayerGrounded(SynthContext& c) {
    const double len = 0.16;
    Signal out = tone(c, Wave::sine, E({{0, 95}, {0.1, 50}}), E::strike(0.003, 0.12), len);
    mixInto(out, noiseBand(c, FilterMode::low, E::constant(350), 0.7, E::strike(0.002, 0.09), len),
            0, 0.7f);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(2500), 1.0, E::strike(0.002, 0.03), len), 0,
            0.15f);
    return out;
}

}  // namespace sfxgen
