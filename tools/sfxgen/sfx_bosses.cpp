#include "sfx_recipes.h"
#include "sound_layers.h"

namespace sfxgen {
namespace {

using E = Envelope;

// The core of every heavy blow: a deep sine that drops in pitch, struck hard.
Signal thump(SynthContext& c, double fromHz, double toHz, double length) {
    return tone(c, Wave::sine, E({{0, fromHz}, {length * 0.6, toHz, 0.5}}),
                E::strike(0.002, length, 0.5), length);
}

// Rubble thrown up by an impact.
Signal debris(SynthContext& c, int) {
    const double len = c.noise.range(0.03, 0.07);
    Signal out = noiseBand(c, FilterMode::band, E::constant(c.noise.range(500, 1800)), 1.5,
                           E::strike(0.001, len), len);
    scale(out, c.noise.range(0.2f, 0.6f));
    return out;
}

// A pop of burning wood or spitting fire.
Signal firePop(SynthContext& c, int) {
    const double len = c.noise.range(0.005, 0.02);
    Signal out = noiseBand(c, FilterMode::band, E::constant(c.noise.range(2000, 5000)), 2.0,
                           E::strike(0.0003, len), len);
    scale(out, c.noise.range(0.3f, 1.0f));
    return out;
}

// Ice cracking as it forms: a tiny click ringing high.
Signal iceCrackle(SynthContext& c, int) {
    const double len = c.noise.range(0.01, 0.03);
    Signal out = noiseBand(c, FilterMode::band, E::constant(c.noise.range(4000, 9500)), 15.0,
                           E::strike(0.0005, len), len);
    scale(out, c.noise.range(0.3f, 1.0f));
    return out;
}

Signal glassGrain(SynthContext& c, int) {
    const double f = c.noise.range(2500, 8000);
    Signal out = partials(c, {{f, 1.0, 0.12}, {f * 1.52, 0.5, 0.08}}, 0.12, 0.0003);
    scale(out, c.noise.range(0.2f, 0.5f));
    return out;
}

// A vowel sung by the demon: formants for "ah", "oh", "ee", "oo".
struct Vowel {
    double f1;
    double f2;
    double f3;
};
constexpr Vowel kAh{700, 1100, 2500};
constexpr Vowel kOh{450, 800, 2400};
constexpr Vowel kEe{300, 2200, 3000};
constexpr Vowel kOo{350, 700, 2300};

}  // namespace

// The first boss hit: a deep, overdriven thump with a crack on top.
Signal makeBoss1Hit(SynthContext& c) {
    const double len = 0.7;
    Signal out = thump(c, 95, 35, 0.55);
    mixInto(
        out,
        noiseBand(c, FilterMode::low, E({{0, 900}, {0.3, 200}}), 0.8, E::strike(0.002, 0.3), 0.3),
        0, 0.8f);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(1800), 1.0, E::strike(0.001, 0.04), 0.05), 0,
            0.6f);
    saturate(out, 3.0f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {0.5, 1}, {len, 0}}));
    return out;
}

// The axe boss's hit: a heavy metallic clang driven hard over a low thump.
Signal makeBoss2Hit(SynthContext& c) {
    const double len = 0.75;
    Signal out = partials(
        c,
        {{210, 1.0, 0.5}, {547, 0.8, 0.4}, {1011, 0.6, 0.35}, {1580, 0.4, 0.25}, {2390, 0.3, 0.2}},
        len);
    mixInto(out, thump(c, 80, 40, 0.4), 0, 1.2f);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(2500), 1.0, E::strike(0.0005, 0.03), 0.04));
    saturate(out, 2.0f);
    return out;
}

// A ground slam: a boom that shakes the floor, a rumble and rubble falling back.
Signal makeBoss2Jump(SynthContext& c) {
    const double len = 1.2;
    Signal out = thump(c, 70, 28, 1.0);
    mixInto(out,
            noiseBand(c, FilterMode::low, E::constant(200), 0.7, E::strike(0.005, 1.1, 0.6), len),
            0, 0.8f);
    mixInto(out, scatter(c, 16, 0.8, 1.8, debris), samplesFor(0.1, c.sampleRate));
    saturate(out, 2.2f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {1.0, 1}, {len, 0}}));
    return out;
}

// Axes thrown: heavy blades whumping round through the air, a scrape of steel as they leave.
Signal makeBoss2Axes(SynthContext& c) {
    const double len = 0.9;
    Signal out = noiseBand(c, FilterMode::band, E({{0, 600}, {0.8, 1000}}), 2.0,
                           E({{0, 0}, {0.12, 1}, {0.7, 0.8}, {len, 0, 0.6}}), len);
    ringModulate(out, c, E::constant(9), 0.85f);
    mixInto(out, noiseBand(c, FilterMode::low, E::constant(300), 0.7,
                           E({{0, 0}, {0.15, 0.6}, {len, 0, 0.6}}), len));
    mixInto(out, partials(c, {{1200, 0.4, 0.5}, {1870, 0.3, 0.4}, {2950, 0.2, 0.3}}, 0.5));
    return out;
}

// The third boss hit: stone crushing — a low blow with gravel crunching and a growl under it.
Signal makeBoss3Hit(SynthContext& c) {
    const double len = 0.7;
    Signal out = thump(c, 80, 35, 0.5);
    mixInto(out, noiseBand(c, FilterMode::band, E::constant(520), 1.2, E::strike(0.002, 0.3), 0.3),
            0, 0.8f);
    mixInto(out, scatter(c, 20, 0.3, 1.5, debris));
    Signal growl = tone(c, Wave::saw, E({{0, 58}, {0.4, 48}}), E::strike(0.01, 0.4), 0.4);
    filter(growl, c, FilterMode::low, E::constant(320), 0.9);
    mixInto(out, growl, 0, 0.7f);
    saturate(out, 2.5f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {0.5, 1}, {len, 0}}));
    return out;
}

// Frost spreading: ice crackling as it forms, a cold hiss and a glassy shimmer.
Signal makeBoss4Frost(SynthContext& c) {
    const double len = 1.2;
    Signal out = scatter(c, 70, 1.1, 0.8, iceCrackle);
    mixInto(out, noiseBand(c, FilterMode::high, E::constant(6000), 0.7,
                           E({{0, 0}, {0.3, 0.3}, {len, 0, 0.6}}), len));
    mixInto(out, partials(c, {{3520, 0.2, 0.9}, {4186, 0.15, 0.8}, {5274, 0.1, 0.7}}, 0.9, 0.2),
            samplesFor(0.1, c.sampleRate));
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {1.05, 1}, {len, 0}}));
    return out;
}

// The ice boss's hit: a thump with ice shattering and a cold ring after it.
Signal makeBoss4Hit(SynthContext& c) {
    const double len = 0.8;
    Signal out = thump(c, 85, 40, 0.45);
    mixInto(out, scatter(c, 20, 0.5, 2.0, glassGrain), samplesFor(0.01, c.sampleRate));
    mixInto(out, partials(c, {{1760, 0.3, 0.6}, {2637, 0.2, 0.5}}, 0.6));
    saturate(out, 1.8f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// The fire boss's hit: a thump wrapped in a roar of flame that spits and crackles.
Signal makeBoss5Hit(SynthContext& c) {
    const double len = 0.8;
    Signal out = thump(c, 80, 38, 0.45);
    mixInto(out,
            noiseBand(c, FilterMode::band, E({{0, 400}, {0.1, 1200}, {0.7, 300}}), 0.8,
                      E({{0, 0}, {0.01, 1}, {0.7, 0, 0.5}}), 0.7),
            0, 0.8f);
    mixInto(out, scatter(c, 25, 0.6, 1.2, firePop));
    saturate(out, 3.0f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {0.65, 1}, {len, 0}}));
    return out;
}

// The demon's hand: a huge palm rushing down and slamming the ground.
Signal makeBoss6Hand(SynthContext& c) {
    const double len = 1.2;
    const double impact = 0.18;
    Signal out = noiseBand(c, FilterMode::band, E({{0, 200}, {impact, 800, 0.7}}), 1.0,
                           E({{0, 0}, {impact, 0.5, 2.0}, {impact + 0.02, 0}}), impact + 0.02);
    Signal slam = thump(c, 60, 25, 0.9);
    mixInto(slam, noiseBand(c, FilterMode::low, E::constant(400), 0.7, E::strike(0.002, 0.6), 0.6),
            0, 0.8f);
    mixInto(slam, scatter(c, 14, 0.7, 1.8, debris), samplesFor(0.05, c.sampleRate));
    mixInto(out, slam, samplesFor(impact, c.sampleRate), 1.2f);
    saturate(out, 3.5f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    applyEnvelope(out, c, E({{0, 1}, {1.0, 1}, {len, 0}}));
    return out;
}

// A fireball conjured: a roar that rises and spreads, a growl of fire and spitting embers.
Signal makeBoss6Fire(SynthContext& c) {
    const double len = 1.0;
    const E amp({{0, 0}, {0.15, 1, 1.5}, {len, 0, 0.6}});
    Signal out =
        noiseBand(c, FilterMode::band, E({{0, 300}, {0.25, 1800}, {len, 600}}), 1.0, amp, len);
    Signal growl = tone(c, Wave::saw, E({{0, 70}, {0.3, 90}, {len, 60}}), amp, len);
    filter(growl, c, FilterMode::low, E::constant(600), 0.9);
    mixInto(out, growl, 0, 0.6f);
    mixInto(out, scatter(c, 30, 0.9, 1.0, firePop), samplesFor(0.05, c.sampleRate), 0.7f);
    saturate(out, 2.5f);
    out.resize(samplesFor(len, c.sampleRate), 0.0f);
    return out;
}

// The demon's death: a roar that rises once more and then falls into the depths, doubled by a
// ring-modulated growl and a rumble.
Signal makeBoss6Death(SynthContext& c) {
    const double len = 1.5;
    VoicePath roar;
    roar.pitchHz = E({{0, 95}, {0.3, 112}, {1.45, 38}});
    roar.f1 = E({{0, 500}, {0.4, 720}, {1.4, 400}});
    roar.f2 = E({{0, 1000}, {0.4, 1250}, {1.4, 700}});
    roar.f3 = E::constant(2300);
    roar.amplitude = E({{0, 0}, {0.1, 1}, {1.0, 0.7}, {len, 0, 0.7}});
    roar.jitter = 0.08;
    roar.breath = 0.4;
    Signal out = voice(c, roar, len);
    ringModulate(out, c, E::constant(60), 0.4f);
    mixInto(out, tone(c, Wave::sine, E({{0, 45}, {len, 30}}),
                      E({{0, 0}, {0.1, 0.6}, {len, 0, 0.7}}), len));
    mixInto(out, noiseBand(c, FilterMode::low, E::constant(250), 0.7,
                           E({{0, 0}, {0.2, 0.3}, {len, 0, 0.6}}), len));
    saturate(out, 3.0f);
    applyEnvelope(out, c, E({{0, 1}, {1.3, 1}, {len, 0}}));
    return out;
}

// The demon calling down meteors: an incantation of four syllables in a deep voice, doubled
// an octave below and thrown round the hall.
Signal makeBoss6MeteorVoice(SynthContext& c) {
    const Vowel syllables[] = {kAh, kOh, kEe, kOo, kAh};
    std::vector<Envelope::Point> f1;
    std::vector<Envelope::Point> f2;
    std::vector<Envelope::Point> f3;
    std::vector<Envelope::Point> amp = {{0, 0}};
    const double syllable = 0.25;
    for (int i = 0; i < 5; ++i) {
        const double start = i * syllable;
        f1.push_back({start + 0.05, syllables[i].f1});
        f2.push_back({start + 0.05, syllables[i].f2});
        f3.push_back({start + 0.05, syllables[i].f3});
        amp.push_back({start + 0.04, 1.0});
        amp.push_back({start + syllable - 0.03, 0.75});
        amp.push_back({start + syllable, 0.35});
    }
    amp.push_back({5 * syllable + 0.1, 0.0, 0.6});
    VoicePath chant;
    chant.pitchHz = E({{0, 88}, {0.5, 96}, {0.75, 82}, {1.25, 78}});
    chant.f1 = E(f1);
    chant.f2 = E(f2);
    chant.f3 = E(f3);
    chant.amplitude = E(amp);
    chant.vibratoHz = 5.0;
    chant.vibratoDepth = 0.01;
    chant.jitter = 0.03;
    chant.breath = 0.2;
    const double len = 5 * syllable + 0.1;
    Signal out = voice(c, chant, len);
    VoicePath under = chant;
    under.pitchHz = E({{0, 44}, {0.5, 48}, {0.75, 41}, {1.25, 39}});
    mixInto(out, voice(c, under, len), 0, 0.7f);
    ringModulate(out, c, E::constant(45), 0.3f);
    saturate(out, 1.6f);
    out = withReverb(c, out, 0.85f, 0.3f, 0.3f, 0.1);
    applyEnvelope(out, c, E({{0, 1}, {len - 0.05, 1}, {len + 0.1, 0}}));
    return out;
}

// The demon's hit: a crushing impact with an unearthly, ring-modulated clangour.
Signal makeBoss6Hit(SynthContext& c) {
    const double len = 0.8;
    Signal out = thump(c, 75, 30, 0.55);
    Signal clang = partials(c, {{180, 0.6, 0.5}, {455, 0.5, 0.4}, {760, 0.4, 0.3}}, len);
    ringModulate(clang, c, E::constant(73), 1.0f);
    mixInto(out, clang);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(2000), 1.0, E::strike(0.001, 0.04), 0.05), 0,
            0.6f);
    saturate(out, 3.0f);
    applyEnvelope(out, c, E({{0, 1}, {0.6, 1}, {len, 0}}));
    return out;
}

}  // namespace sfxgen
