#include <cmath>
#include <vector>

#include "sfx_recipes.h"
#include "sound_layers.h"

namespace sfxgen {
namespace {

using E = Envelope;

// Air torn by a blade: noise through a band that sweeps with the blade's speed (the pitch of
// the whoosh), swelling in and falling away. A narrow band on top gives it a whistle.
Signal whoosh(SynthContext& c, double length, double peakAt, const E& centreHz, double gain) {
    const E amp({{0, 0}, {peakAt, 1, 2.2}, {length, 0, 0.7}});
    Signal out = noiseBand(c, FilterMode::band, centreHz, 1.6, amp, length);
    mixInto(out, noiseBand(c, FilterMode::band, centreHz, 8.0, amp, length), 0, 1.2f);
    // Air has no sparkle: what lies well above the band is taken off.
    std::vector<Envelope::Point> above;
    for (double t = 0.0; t <= length + 1e-9; t += length / 16.0) {
        above.push_back({t, centreHz.at(t) * 2.5});
    }
    filter(out, c, FilterMode::low, E(above), 0.7);
    scale(out, static_cast<float>(gain));
    return out;
}

}  // namespace

// A blade meeting flesh: a thump that drops in pitch, a crack of bright noise and a wet slap.
Signal makeHit(SynthContext& c) {
    const double len = 0.28;
    Signal out =
        tone(c, Wave::sine, E({{0, 190}, {0.09, 55, 0.4}}), E::strike(0.002, 0.22, 0.4), len);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(2800), 1.2, E::strike(0.001, 0.035), len), 0,
            0.7f);
    mixInto(out,
            noiseBand(c, FilterMode::low, E({{0, 1600}, {0.1, 300}}), 0.7,
                      E::strike(0.003, 0.12, 0.5), len),
            0, 0.9f);
    saturate(out, 1.6f);
    return out;
}

// The succubus's whip: a rising lash, then the crack of its tip and a slap on the hero.
Signal makeHitSuccubus(SynthContext& c) {
    const double len = 0.32;
    Signal out = noiseBand(c, FilterMode::band, E({{0, 500}, {0.12, 3200, 2.0}}), 1.5,
                           E({{0, 0}, {0.12, 1.0, 1.6}, {0.13, 0}}), len);
    Signal crack =
        noiseBand(c, FilterMode::high, E::constant(2200), 0.8, E::strike(0.0005, 0.03), 0.05);
    mixInto(crack, tone(c, Wave::sine, E({{0, 3400}, {0.02, 2200}}), E::strike(0.0005, 0.02), 0.03),
            0, 0.5f);
    mixInto(out, crack, samplesFor(0.12, c.sampleRate));
    Signal slap =
        noiseBand(c, FilterMode::low, E::constant(1100), 0.8, E::strike(0.002, 0.14), 0.16);
    mixInto(slap, tone(c, Wave::sine, E({{0, 160}, {0.1, 80}}), E::strike(0.002, 0.12), 0.14), 0,
            0.8f);
    mixInto(out, slap, samplesFor(0.125, c.sampleRate), 1.2f);
    return out;
}

// A dog's yelp as it bites: a short voiced bark that jumps up and falls, and a second, smaller
// yip after it, over the snap of the jaws.
Signal makeDogHit(SynthContext& c) {
    const double len = 0.42;
    VoicePath bark;
    bark.pitchHz = E({{0, 520}, {0.04, 800, 0.6}, {0.16, 430}, {0.22, 380}});
    bark.f1 = E({{0, 700}, {0.1, 950}});
    bark.f2 = E::constant(1650);
    bark.f3 = E::constant(2900);
    bark.amplitude = E({{0, 0}, {0.01, 1}, {0.08, 0.8}, {0.22, 0, 0.5}});
    bark.jitter = 0.03;
    bark.breath = 0.25;
    Signal out = voice(c, bark, len);
    VoicePath yip = bark;
    yip.pitchHz = E({{0, 470}, {0.03, 620}, {0.12, 320}});
    yip.amplitude = E({{0, 0}, {0.008, 1}, {0.12, 0, 0.5}});
    mixInto(out, voice(c, yip, 0.15), samplesFor(0.25, c.sampleRate), 0.6f);
    mixInto(out,
            noiseBand(c, FilterMode::low, E::constant(1300), 0.8, E::strike(0.001, 0.05), 0.06), 0,
            0.7f);
    saturate(out, 1.4f);
    return out;
}

// A blade on a shield: the clank of a thick metal plate, inharmonic partials over a dull thunk.
Signal makeShield(SynthContext& c) {
    const double len = 0.6;
    Signal out = partials(c,
                          {{520, 1.0, 0.25},
                           {1340, 0.7, 0.35},
                           {2210, 0.6, 0.3},
                           {3180, 0.45, 0.22},
                           {4530, 0.3, 0.18},
                           {5870, 0.2, 0.12}},
                          len);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(3000), 1.0, E::strike(0.0005, 0.02), len), 0,
            0.9f);
    mixInto(out, tone(c, Wave::sine, E({{0, 170}, {0.06, 110}}), E::strike(0.001, 0.07), len), 0,
            0.6f);
    return out;
}

// A crystal struck: a glassy tink, high partials with two that beat against each other.
Signal makeCrystalHit(SynthContext& c) {
    Signal out = partials(c,
                          {{2637, 1.0, 0.5},
                           {2651, 0.8, 0.45},
                           {4190, 0.6, 0.35},
                           {5930, 0.45, 0.3},
                           {7460, 0.3, 0.25},
                           {9050, 0.2, 0.2}},
                          0.55);
    mixInto(out,
            noiseBand(c, FilterMode::high, E::constant(6000), 0.7, E::strike(0.0005, 0.008), 0.02),
            0, 0.8f);
    return withReverb(c, out, 0.7f, 0.2f, 0.25f, 0.15);
}

// A crypt struck: a stony knock, low thud and a gritty crunch.
Signal makeCryptHit(SynthContext& c) {
    const double len = 0.36;
    Signal out = tone(c, Wave::sine, E({{0, 130}, {0.12, 60}}), E::strike(0.002, 0.16), len);
    Signal crunch =
        noiseBand(c, FilterMode::band, E::constant(950), 1.5, E::strike(0.002, 0.1), len);
    // Grit: the crunch breaks up into grains as stone does.
    for (float& v : crunch) {
        v *= c.noise.uniform() < 0.35f ? 1.6f : 0.2f;
    }
    mixInto(out, crunch, 0, 0.9f);
    mixInto(out, partials(c, {{740, 0.4, 0.08}, {1130, 0.3, 0.06}}, len), 0, 0.8f);
    return out;
}

// The first combo swing: a quick rising whoosh.
Signal makeSwing1(SynthContext& c) {
    return whoosh(c, 0.22, 0.09, E({{0, 500}, {0.09, 2600, 0.7}, {0.22, 1500}}), 1.0);
}

// The second swing, a backhand: the sweep falls instead.
Signal makeSwing2(SynthContext& c) {
    Signal out = whoosh(c, 0.2, 0.07, E({{0, 3400}, {0.07, 2600}, {0.2, 900, 0.7}}), 1.0);
    mixInto(out, whoosh(c, 0.12, 0.05, E({{0, 1200}, {0.12, 4000}}), 0.4),
            samplesFor(0.03, c.sampleRate));
    return out;
}

// The combo's finisher: a longer, heavier sweep up and down with a body of low air and the
// ring of the blade at the end of it.
Signal makeSwing3(SynthContext& c) {
    const double len = 0.4;
    Signal out = whoosh(c, len, 0.16, E({{0, 350}, {0.16, 2200, 0.7}, {len, 700}}), 1.0);
    mixInto(out,
            noiseBand(c, FilterMode::low, E::constant(600), 0.7,
                      E({{0, 0}, {0.15, 1, 2.0}, {len, 0, 0.6}}), len),
            0, 0.7f);
    mixInto(out, partials(c, {{3100, 0.12, 0.2}, {4700, 0.08, 0.15}}, 0.22),
            samplesFor(0.15, c.sampleRate));
    return out;
}

// An enemy's swing: a low, dull sweep that flutters like a heavy weapon turning.
Signal makeEnemySwing(SynthContext& c) {
    const double len = 0.32;
    Signal out = noiseBand(c, FilterMode::band, E({{0, 250}, {0.14, 1300, 0.7}, {len, 600}}), 0.7,
                           E({{0, 0}, {0.14, 1, 2.0}, {len, 0, 0.6}}), len);
    ringModulate(out, c, E::constant(32), 0.6f);
    return out;
}

// The blink dash: a zap that shoots up in pitch with a bright rush of air and a short tail.
Signal makeBlink(SynthContext& c) {
    const double len = 0.3;
    Signal out = fmTone(c, E({{0, 300}, {0.18, 2400, 0.6}}), 1.5, E({{0, 2.0}, {0.2, 0.3}}),
                        E::strike(0.004, 0.26, 0.6), len);
    mixInto(out,
            noiseBand(c, FilterMode::band, E({{0, 1500}, {0.2, 7000, 0.7}}), 1.2,
                      E({{0, 0}, {0.06, 1, 1.5}, {0.25, 0, 0.6}}), len),
            0, 0.8f);
    return withReverb(c, out, 0.75f, 0.3f, 0.3f, 0.15);
}

// The ultimate shuriken: a metallic ring as it leaves the hand and the whirr of its blades
// spinning away.
Signal makeUltimate(SynthContext& c) {
    const double len = 0.8;
    Signal whirr = noiseBand(c, FilterMode::band, E({{0, 1800}, {len, 2700}}), 3.0,
                             E({{0, 0}, {0.1, 1}, {0.5, 0.9}, {len, 0, 0.7}}), len);
    ringModulate(whirr, c, E({{0, 18}, {len, 12}}), 0.85f);
    Signal out =
        partials(c, {{2200, 0.5, 0.4}, {3470, 0.4, 0.3}, {5130, 0.3, 0.25}, {6800, 0.2, 0.2}}, len);
    mixInto(out, whirr, 0, 1.0f);
    return out;
}

// An archer's shot: the bow string's twang and the arrow hissing off.
Signal makeBow(SynthContext& c) {
    const double len = 0.45;
    Signal out = pluck(c, 98.0, len, 0.85f, 0.5f);
    applyEnvelope(out, c, E({{0, 1}, {len, 0, 0.5}}));
    saturate(out, 1.8f);
    mixInto(out, tone(c, Wave::sine, E({{0, 1300}, {0.04, 300}}), E::strike(0.001, 0.04), 0.05), 0,
            0.4f);
    mixInto(out,
            noiseBand(c, FilterMode::high, E::constant(3000), 0.8,
                      E({{0, 0}, {0.05, 0.5, 1.5}, {0.2, 0, 0.6}}), 0.2),
            samplesFor(0.02, c.sampleRate));
    return out;
}

// The harpy's screech (the shaman's cast shares it): a shrill, rasping cry that climbs and
// then sags.
Signal makeHarpyAttack(SynthContext& c) {
    const double len = 0.5;
    VoicePath cry;
    cry.pitchHz = E({{0, 700}, {0.08, 1400, 0.5}, {0.35, 900}, {len, 600}});
    cry.f1 = E::constant(950);
    cry.f2 = E({{0, 2200}, {0.2, 2600}});
    cry.f3 = E::constant(3300);
    cry.amplitude = E({{0, 0}, {0.02, 1}, {0.3, 0.8}, {len, 0, 0.6}});
    cry.vibratoHz = 28.0;
    cry.vibratoDepth = 0.06;
    cry.jitter = 0.05;
    cry.breath = 0.4;
    Signal out = voice(c, cry, len);
    saturate(out, 2.5f);
    mixInto(out, noiseBand(c, FilterMode::high, E::constant(4000), 0.7,
                           E({{0, 0}, {0.05, 0.3}, {len, 0, 0.5}}), len));
    return out;
}

// An arrow striking home: the dry thock of the head biting in and a short wooden buzz of the
// shaft. Short and soft at the top: a fight with archers hears it again and again.
Signal makeArrowHit(SynthContext& c) {
    const double len = 0.22;
    Signal out = tone(c, Wave::sine, E({{0, 420}, {0.05, 180}}), E::strike(0.001, 0.06), len);
    mixInto(out,
            noiseBand(c, FilterMode::band, E::constant(1800), 2.0, E::strike(0.0005, 0.025), len),
            0, 0.6f);
    Signal buzz = tone(c, Wave::saw, E::constant(150), E::strike(0.002, 0.12, 0.5), len);
    ringModulate(buzz, c, E::constant(38), 0.7f);
    mixInto(out, buzz, samplesFor(0.01, c.sampleRate), 0.35f);
    filter(out, c, FilterMode::low, E::constant(5000), 0.7);
    return out;
}

// The monk's fireball bursting: a soft low puff of flame and a brief crackle of embers, round
// rather than sharp.
Signal makeFireballHit(SynthContext& c) {
    const double len = 0.42;
    Signal out = noiseBand(c, FilterMode::low, E({{0, 1400}, {0.3, 350}}), 0.7,
                           E({{0, 0}, {0.015, 1, 1.5}, {len, 0, 0.5}}), len);
    mixInto(out, tone(c, Wave::sine, E({{0, 140}, {0.15, 70}}), E::strike(0.003, 0.18), len), 0,
            0.7f);
    Signal crackle =
        noiseBand(c, FilterMode::band, E::constant(3200), 1.2, E({{0, 0.6}, {0.3, 0, 0.6}}), 0.3);
    for (float& v : crackle) {
        v *= c.noise.uniform() < 0.06f ? 1.8f : 0.05f;
    }
    mixInto(out, crackle, samplesFor(0.02, c.sampleRate), 0.5f);
    return out;
}

// The harpy's orb bursting: a hollow glassy pop with a falling shimmer, darker than the
// crystal's tink.
Signal makeOrbHit(SynthContext& c) {
    const double len = 0.36;
    Signal out = tone(c, Wave::sine, E({{0, 900}, {0.08, 320, 0.5}}), E::strike(0.001, 0.1), len);
    mixInto(out, partials(c, {{1250, 0.35, 0.18}, {1870, 0.25, 0.14}, {2640, 0.15, 0.1}}, len), 0,
            0.6f);
    mixInto(out,
            noiseBand(c, FilterMode::band, E({{0, 2400}, {0.2, 900}}), 1.5, E::strike(0.001, 0.08),
                      len),
            0, 0.4f);
    return out;
}

}  // namespace sfxgen
