#include "sfx_recipes.h"
#include "sound_layers.h"

namespace sfxgen {
namespace {

using E = Envelope;

// One bone knocking on another: a dry, woody click with a short hollow ring.
Signal boneClack(SynthContext& c, int) {
    const double f = c.noise.range(900, 2100);
    const float level = c.noise.range(0.4f, 1.0f);
    Signal out = partials(c, {{f, 1.0, 0.03}, {f * 2.3, 0.5, 0.02}}, 0.05, 0.0003);
    mixInto(out, noiseBand(c, FilterMode::band, E::constant(f * 1.5), 3.0, E::strike(0.0005, 0.012),
                           0.02));
    scale(out, level);
    return out;
}

// A splinter of glass: two high partials that die at once.
Signal glassShard(SynthContext& c, int) {
    const double f = c.noise.range(3000, 9000);
    const double decay = c.noise.range(0.05, 0.2);
    Signal out = partials(c, {{f, 1.0, decay}, {f * c.noise.range(1.3f, 1.7f), 0.6, decay * 0.7}},
                          decay, 0.0003);
    scale(out, c.noise.range(0.2f, 0.5f));
    return out;
}

// A stone landing: a low knock with a burst of grit.
Signal stoneKnock(SynthContext& c, int) {
    const double f = c.noise.range(200, 500);
    const double len = c.noise.range(0.04, 0.08);
    Signal out = tone(c, Wave::sine, E({{0, f}, {len, f * 0.7}}), E::strike(0.001, len), len);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(c.noise.range(800, 1600)), 1.5,
                      E::strike(0.001, 0.03), 0.03),
            0, 0.8f);
    scale(out, c.noise.range(0.3f, 0.8f));
    return out;
}

}  // namespace

// A skeleton falls apart: its bones rattle, then clatter into a pile, the skull last.
Signal makeDeathSkeleton(SynthContext& c) {
    const double len = 1.1;
    Signal out = scatter(c, 18, 0.55, 1.0, boneClack);
    mixInto(out, scatter(c, 16, 0.4, 1.8, boneClack), samplesFor(0.55, c.sampleRate), 0.8f);
    Signal skull = tone(c, Wave::sine, E({{0, 320}, {0.06, 210}}), E::strike(0.001, 0.07), 0.08);
    mixInto(skull, partials(c, {{540, 0.5, 0.08}, {1230, 0.3, 0.05}}, 0.08));
    mixInto(out, skull, samplesFor(0.72, c.sampleRate), 0.9f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// A zombie's last groan: a low, rasping voice sliding from "oo" to "ah" and down.
Signal makeDeathZombie(SynthContext& c) {
    const double len = 1.3;
    VoicePath groan;
    groan.pitchHz = E({{0, 112}, {0.3, 100}, {1.2, 64}});
    groan.f1 = E({{0, 430}, {0.5, 680}, {1.2, 500}});
    groan.f2 = E({{0, 880}, {0.5, 1120}, {1.2, 800}});
    groan.f3 = E::constant(2400);
    groan.amplitude = E({{0, 0}, {0.12, 1, 0.7}, {0.8, 0.8}, {len, 0, 0.7}});
    groan.vibratoHz = 6.0;
    groan.vibratoDepth = 0.02;
    groan.jitter = 0.06;
    groan.breath = 0.35;
    Signal out = voice(c, groan, len);
    saturate(out, 1.8f);
    return out;
}

// A girl's cry: a high voice that wails up, trembles and breaks down.
Signal makeDeathGirl(SynthContext& c) {
    VoicePath cry;
    cry.pitchHz = E({{0, 480}, {0.12, 620, 0.6}, {0.5, 560}, {0.9, 330}});
    cry.f1 = E::constant(850);
    cry.f2 = E({{0, 1400}, {0.9, 1200}});
    cry.f3 = E::constant(2900);
    cry.amplitude = E({{0, 0}, {0.04, 1}, {0.55, 0.8}, {0.9, 0, 0.6}});
    cry.vibratoHz = 6.5;
    cry.vibratoDepth = 0.025;
    cry.jitter = 0.015;
    cry.breath = 0.25;
    return withReverb(c, voice(c, cry, 0.9), 0.7f, 0.4f, 0.2f, 0.15);
}

// The hero's death: a grunt as the blow lands, the body hitting the ground and a dark tone
// sinking away under it.
Signal makeDeathHero(SynthContext& c) {
    const double len = 1.4;
    VoicePath grunt;
    grunt.pitchHz = E({{0, 190}, {0.25, 118}});
    grunt.f1 = E::constant(600);
    grunt.f2 = E::constant(1000);
    grunt.f3 = E::constant(2500);
    grunt.amplitude = E::strike(0.012, 0.35, 0.6);
    grunt.jitter = 0.03;
    grunt.breath = 0.3;
    Signal out = voice(c, grunt, 0.36);
    saturate(out, 1.5f);
    Signal fall = tone(c, Wave::sine, E({{0, 110}, {0.2, 45}}), E::strike(0.002, 0.3), 0.3);
    mixInto(fall, noiseBand(c, FilterMode::low, E::constant(500), 0.7, E::strike(0.002, 0.2), 0.2),
            0, 0.7f);
    mixInto(out, fall, samplesFor(0.33, c.sampleRate), 0.9f);
    Signal sink = tone(c, Wave::saw, E({{0, 330}, {1.2, 82, 0.7}}),
                       E({{0, 0}, {0.3, 0.4, 0.7}, {1.35, 0, 0.8}}), 1.35);
    filter(sink, c, FilterMode::low, E({{0, 1400}, {1.2, 300}}), 0.9);
    mixInto(out, sink, samplesFor(0.05, c.sampleRate), 0.8f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// A crystal shatters: the crack of the blow, then shards raining down, thick at first.
Signal makeCrystalCrash(SynthContext& c) {
    const double len = 1.2;
    Signal out = partials(c, {{1900, 0.8, 0.4}, {3010, 0.6, 0.35}, {4420, 0.4, 0.3}}, 0.45);
    mixInto(out,
            noiseBand(c, FilterMode::high, E::constant(3000), 0.7, E::strike(0.001, 0.6, 0.3), 0.6),
            0, 0.8f);
    mixInto(out, scatter(c, 45, 1.0, 2.0, glassShard), samplesFor(0.01, c.sampleRate));
    out = withReverb(c, out, 0.7f, 0.2f, 0.2f, 0.1);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {len - 0.15, 1}, {len, 0}}));
    return out;
}

// A crypt collapses: a crack, a deep boom and a rumble with stones tumbling down.
Signal makeCryptCrash(SynthContext& c) {
    const double len = 1.4;
    Signal out = noiseBand(c, FilterMode::low, E::constant(180), 0.7,
                           E({{0, 0}, {0.01, 1}, {len, 0, 0.5}}), len);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(1200), 1.0, E::strike(0.001, 0.06), 0.08), 0,
            0.9f);
    mixInto(out, tone(c, Wave::sine, E({{0, 72}, {0.4, 40}}), E::strike(0.002, 0.45), 0.45));
    mixInto(out, scatter(c, 26, 1.1, 1.6, stoneKnock), samplesFor(0.05, c.sampleRate));
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {len - 0.2, 1}, {len, 0}}));
    return out;
}

}  // namespace sfxgen
